#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Rechenweg::Schreibweise {

enum class Zeichenart {
    Zahl,        // digits
    Plus,        // "+"
    Minus,       // "-", "−", "–"
    Mal,         // "·", "×", "*", "⋅"
    Geteilt,     // ":", "÷"
    Strich,      // "/"
    Auf,         // "("
    Zu,          // ")"
    Kommazahl,   // "3,5" or "3.5": digits with a decimal comma or point
    Komma,       // a comma or point on its own
    Buchstaben,  // letters in a row, "x", "abc", "ä"
    Unbekannt,   // any other character
};

// One number, sign or unreadable piece of a part, with the characters it
// covers (0-based, end exclusive, counted as the pupil sees them) and its
// text as typed.
struct Zeichenstueck {
    Zeichenart art = Zeichenart::Unbekannt;
    std::string text;
    std::int32_t anfang = 0;
    std::int32_t ende = 0;
};

// The pieces of a part in order; blanks separate pieces and are dropped.
std::vector<Zeichenstueck> zerlegeTeil(std::string_view text);

}  // namespace Rechenweg::Schreibweise
