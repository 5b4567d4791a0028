#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rechenweg/loesung/Wert.h"
#include "rechenweg/schreibweise/Schulterm.h"

namespace Rechenweg::Randnotiz {

// What the margin note needs to see of a part read in school notation.

const Schulknoten& knotenVon(const Schulterm& term, std::int32_t i);

std::int32_t ohneKlammer(const Schulterm& term, std::int32_t i);

std::optional<Wert> knotenwert(const Schulterm& term, std::int32_t i);

// One written number: a whole number, a fraction, a mixed number, or a
// whole number over a whole number with a bar between brackets, "(−3)/4";
// a minus and brackets around it are taken in.
struct Zahlform {
    Schulknotenart art = Schulknotenart::Zahl;  // Zahl, Bruch or Gemischt
    Gross zaehler = 0;  // as written, without its sign; a mixed number's improper numerator
    Gross nenner = 1;   // as written, without its sign
    bool negativ = false;
    bool minusInnen = false;  // a minus on the numerator or denominator, not in front
};
std::optional<Zahlform> zahlform(const Schulterm& term, std::int32_t i);

// A fraction with its numerator and denominator multiplied or divided by
// one number, as "(3 · 5)/(4 · 5)" or "(12 : 4)/(16 : 4)"; the minus may
// stand in front or on the numerator's first number.
struct Erweiterungsform {
    Zahlform bruch;  // the fraction before, 3/4 or 12/16
    Gross zahl = 1;
    bool geteilt = false;
    Zahlform ergebnis;  // the fraction it gives, 15/20 or 3/4
};
std::optional<Erweiterungsform> erweiterungsform(const Schulterm& term, std::int32_t i);

// The same nodes in the same order, brackets included.
bool gleichGeschrieben(const Schulterm& a, std::int32_t i, const Schulterm& b, std::int32_t j);

// The written term with every minus gathered in front of its sum's
// operand and the brackets left out: "a + (−b)" and "a − b" read alike, as do
// "(−3)/4" and "−3/4".
std::string ohneVorzeichenform(const Schulterm& term, std::int32_t i);

bool istStrichrechnung(Schulknotenart art);
bool istPunktrechnung(Schulknotenart art);

// The operands of a chain of one level ("+"/"−" or "·"/":"), left to right,
// brackets not crossed; gegen: the operand stands after "−" or ":".
struct Glied {
    std::int32_t knoten = -1;
    bool gegen = false;
};
std::vector<Glied> kette(const Schulterm& term, std::int32_t i);

}  // namespace Rechenweg::Randnotiz
