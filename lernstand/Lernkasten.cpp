#include "lernstand/Lernkasten.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "lernstand/Fehlerbilder.h"
#include "lernstand/Verlauf.h"

namespace Lernstand {

std::vector<Kasteneintrag> lernkaesten(std::span<const Eintrag> eintraege,
                                       std::string_view profil) {
    using Schluessel = std::pair<Rechenweg::Panel, std::string>;
    std::map<Schluessel, Kasteneintrag> paare;
    for (const Eintrag& eintrag : verlauf(eintraege, profil)) {
        const Rechenweg::Panel panel = eintrag.aufgabe.panel;
        jedesFehlerbild(eintrag, [&](const std::string& fehler) {
            Kasteneintrag& k = paare[{panel, fehler}];
            k.panel = panel;
            k.fehlerbild = fehler;
            ++k.anzahl;
            k.zuletzt = eintrag.zeit;
        });
        for (auto& [schluessel, k] : paare) {
            if (schluessel.first != panel) continue;
            const bool gezeigt = zeigt(eintrag, schluessel.second);
            // Past box 5 the pair is mastered; it stays so until the mistake shows.
            k.kasten = gezeigt ? 1 : std::min(k.kasten + 1, Kaesten + 1);
        }
    }
    std::vector<Kasteneintrag> aktiv;
    for (auto& [schluessel, k] : paare)
        if (k.kasten <= Kaesten) aktiv.push_back(std::move(k));
    std::stable_sort(aktiv.begin(), aktiv.end(),
                     [](const Kasteneintrag& a, const Kasteneintrag& b) {
                         return std::tuple(a.kasten, -a.zuletzt) < std::tuple(b.kasten, -b.zuletzt);
                     });
    return aktiv;
}

}  // namespace Lernstand
