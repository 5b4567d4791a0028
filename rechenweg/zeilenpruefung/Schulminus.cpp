#include "rechenweg/zeilenpruefung/Schulminus.h"

namespace Rechenweg {

std::string mitSchulminus(std::string_view text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (const char c : text) {
        if (c == '-')
            ergebnis += "\xE2\x88\x92";
        else
            ergebnis += c;
    }
    return ergebnis;
}

}  // namespace Rechenweg
