#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "lernstand/Eintrag.h"

namespace Lernstand {

// Calls tu(label) once for each mistake the entry shows: those of the
// answer, then those of the path's steps that the answer does not show.
// A mistake on two lines of a path counts once for the entry.
template <typename Tu>
void jedesFehlerbild(const Eintrag& eintrag, Tu&& tu) {
    for (const std::string& bild : eintrag.fehlerbilder) tu(bild);
    for (auto it = eintrag.wegfehler.begin(); it != eintrag.wegfehler.end(); ++it) {
        const std::string& bild = it->fehlerbild;
        const bool schonDa =
            std::find(eintrag.fehlerbilder.begin(), eintrag.fehlerbilder.end(), bild) !=
                eintrag.fehlerbilder.end() ||
            std::any_of(eintrag.wegfehler.begin(), it,
                        [&bild](const Wegfehler& w) { return w.fehlerbild == bild; });
        if (!schonDa) tu(bild);
    }
}

// Whether the answer or a step of the path shows the mistake.
inline bool zeigt(const Eintrag& eintrag, std::string_view fehlerbild) {
    return std::find(eintrag.fehlerbilder.begin(), eintrag.fehlerbilder.end(), fehlerbild) !=
               eintrag.fehlerbilder.end() ||
           std::any_of(eintrag.wegfehler.begin(), eintrag.wegfehler.end(),
                       [fehlerbild](const Wegfehler& w) { return w.fehlerbild == fehlerbild; });
}

}  // namespace Lernstand
