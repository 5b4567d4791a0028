#include "blatt/Uebungsvorgabe.h"

#include <algorithm>

namespace Blatt {

bool istGueltig(const Uebungsvorgabe& v) {
    if (v.blattnummer < KleinsteBlattnummer || v.blattnummer > GroessteBlattnummer) return false;
    if (v.stufe < 1 || v.stufe > 3) return false;
    if (v.anzahl < KleinsteAnzahl || v.anzahl > GroessteAnzahl) return false;
    if (v.arten.empty()) return false;
    for (std::size_t i = 0; i < v.arten.size(); ++i)
        if (std::find(v.arten.begin() + static_cast<std::ptrdiff_t>(i) + 1, v.arten.end(),
                      v.arten[i]) != v.arten.end())
            return false;
    return true;
}

}  // namespace Blatt
