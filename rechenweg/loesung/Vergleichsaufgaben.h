#pragma once

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loesung.h"

// Comparing two fractions and ordering up to six (Panel::Vergleichen,
// Panel::Ordnen).
namespace Rechenweg {

void loeseVergleichen(Loesung& loesung, MeinParserXY_Math::TermEngine& engine);
void loeseOrdnen(Loesung& loesung, MeinParserXY_Math::TermEngine& engine);

// "Vergleiche 1/3 und 1/4", "Ordne 1/2, -2 3/4, 3/4" from the field texts.
std::string vergleichsaufgabeAlsText(const Loesung& loesung);

// The result in the school's form: "1/3 > 1/4", "-2 3/4 < 1/4 = 2/8 < 1/2";
// empty without a result.
Zeile vergleichsergebnisZeile(const Loesung& loesung);

}  // namespace Rechenweg
