#include "lernstand/Verlauf.h"

#include <algorithm>

namespace Lernstand {

std::vector<Eintrag> verlauf(std::span<const Eintrag> eintraege, std::string_view profil) {
    std::vector<Eintrag> eigene;
    for (const Eintrag& eintrag : eintraege)
        if (eintrag.profil == profil) eigene.push_back(eintrag);
    std::stable_sort(eigene.begin(), eigene.end(),
                     [](const Eintrag& a, const Eintrag& b) { return a.zeit < b.zeit; });
    return eigene;
}

}  // namespace Lernstand
