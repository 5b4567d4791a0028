#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rechenweg/schreibweise/Schulterm.h"
#include "rechenweg/schreibweise/Zeichenleser.h"

namespace Rechenweg::Schreibweise {

// Why a part does not read: the sentence without its place, and the
// character (0-based in the part) it names.
struct Lesefehler {
    std::string satz;
    std::int32_t stelle = 0;
    bool zuGross = false;  // a number with more digits than the exact range holds
};

struct Gelesen {
    std::optional<Schulterm> term;
    Lesefehler fehler;  // when there is no term
};

// Reads the pieces of one part, at least one, as the book writes them:
//   summe     := produkt { ("+" | "−") produkt }
//   produkt   := vorzeichen { ("·" | ":" | "/") vorzeichen }
//   vorzeichen:= [ "−" ] faktor
//   faktor    := zahl zahl "/" zahl | zahl "/" zahl | zahl | "(" summe ")"
// The fraction bar between two whole numbers binds first; a minus before
// a mixed number goes to its whole number.
Gelesen leseTeil(const std::vector<Zeichenstueck>& stuecke);

}  // namespace Rechenweg::Schreibweise
