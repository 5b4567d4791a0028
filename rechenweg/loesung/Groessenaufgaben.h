#pragma once

#include <optional>
#include <string>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Groesse.h"
#include "rechenweg/loesung/Loesung.h"

// Parts of quantities (Panel::TeilVonGroesse, Panel::GanzesAusTeil,
// Panel::AnteilVonGroesse).
namespace Rechenweg {

void loeseGroessenaufgabe(Loesung& loesung, MeinParserXY_Math::TermEngine& engine);

// The task's values as the worker read them: the fraction (sign in front,
// denominator > 0, as typed) and the quantities given; the one asked for is
// empty (TeilVonGroesse: teil, GanzesAusTeil: ganzes, AnteilVonGroesse:
// anteil). None when a field cannot be read.
struct Groessenwerte {
    std::optional<Bruch> anteil;
    std::optional<Groesse> ganzes;
    std::optional<Groesse> teil;
};
std::optional<Groessenwerte> groessenwerte(const Aufgabe& aufgabe,
                                           MeinParserXY_Math::TermEngine& engine);

// "3/4 von 20 €", "15 € sind 3/4 des Ganzen", "15 € von 20 €" from the
// field texts.
std::string groessenaufgabeAlsText(const Loesung& loesung);

// The result in the school's form: "3/4 von 20 € = 15 €", "15 € von 20 € =
// 3/4"; empty without a result.
Zeile groessenergebnisZeile(const Loesung& loesung);

}  // namespace Rechenweg
