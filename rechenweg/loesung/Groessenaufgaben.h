#pragma once

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loesung.h"

// Parts of quantities (Panel::TeilVonGroesse, Panel::GanzesAusTeil,
// Panel::AnteilVonGroesse).
namespace Rechenweg {

void loeseGroessenaufgabe(Loesung& loesung, MeinParserXY_Math::TermEngine& engine);

// "3/4 von 20 €", "15 € sind 3/4 des Ganzen", "15 € von 20 €" from the
// field texts.
std::string groessenaufgabeAlsText(const Loesung& loesung);

// The result in the school's form: "3/4 von 20 € = 15 €", "15 € von 20 € =
// 3/4"; empty without a result.
Zeile groessenergebnisZeile(const Loesung& loesung);

}  // namespace Rechenweg
