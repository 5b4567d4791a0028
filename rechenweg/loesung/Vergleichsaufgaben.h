#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loesung.h"

// Comparing two fractions and ordering up to six (Panel::Vergleichen,
// Panel::Ordnen).
namespace Rechenweg {

void loeseVergleichen(Loesung& loesung, MeinParserXY_Math::TermEngine& engine);
void loeseOrdnen(Loesung& loesung, MeinParserXY_Math::TermEngine& engine);

// The task's fractions by place as the worker read them, sign in front and
// denominator > 0, as typed (4/6 stays 4/6; -2 3/4 is -11/4); none for an
// empty place of Ordnen. Empty when a field cannot be read or a denominator
// is 0.
std::vector<std::optional<Bruch>> vergleichsbrueche(const Aufgabe& aufgabe,
                                                    MeinParserXY_Math::TermEngine& engine);

// "Vergleiche 1/3 und 1/4", "Ordne 1/2, -2 3/4, 3/4" from the field texts.
std::string vergleichsaufgabeAlsText(const Loesung& loesung);

// The result in the school's form: "1/3 > 1/4", "-2 3/4 < 1/4 = 2/8 < 1/2";
// empty without a result.
Zeile vergleichsergebnisZeile(const Loesung& loesung);

}  // namespace Rechenweg
