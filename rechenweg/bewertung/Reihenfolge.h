#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rechenweg/loesung/Element.h"
#include "rechenweg/loesung/Wert.h"

namespace Rechenweg {

// One number of a pupil's order line as written: "-2 3/4", "2/8", "3".
struct Reihenfolgeglied {
    std::string text;  // without the blanks around it
    Bruch bruch;       // sign in front, as written: 2/8 stays 2/8, -2 3/4 is -11/4
    Wert wert;         // the exact value
    bool gemischt = false;
};

// The order line read: the numbers and, between each two, -1, 0 or 1 for
// "<", "=" or ">". Without numbers the German message and the 1-based
// character it points at (0 for the whole field).
struct Reihenfolge {
    std::vector<Reihenfolgeglied> glieder;
    std::vector<int> zeichen;
    std::string fehler;
    std::int32_t position = 0;
};

// "<", "=" and ">" as -1, 0 and 1; 2 for any other character.
int vergleichszeichen(char32_t code);

// The German message for a sign a pupil knows from elsewhere ("≤", "≥",
// "≠") that has no place between two fractions; empty for any other.
std::string fremdesZeichen(char32_t code);

// Each piece between "<", "=" and ">" is read as the exercise book writes a
// number ("−3/4", "(-1/2)", "1 1/2"); a calculation, an empty piece or a
// sign such as "≤" is an error.
Reihenfolge leseReihenfolge(std::string_view zeile);

}  // namespace Rechenweg
