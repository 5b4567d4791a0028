#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rechenweg/loesung/Element.h"

namespace Rechenweg {

// One answer field read as the pupil typed it: empty, or one whole number
// from -2147483648 to 2147483648 with blanks around it and an optional sign
// ("+", "-" or "−").
struct Antwortfeld {
    bool leer = true;
    Gross wert = 0;
    std::string fehler;         // empty when the field could be read
    std::int32_t position = 0;  // 1-based character of the fault, 0 for none
};

// The text is UTF-8; a fault names the field ("Zähler") and the character.
Antwortfeld liesAntwortfeld(std::string_view text, const std::string& feldname);

}  // namespace Rechenweg
