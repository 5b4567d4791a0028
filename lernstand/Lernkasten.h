#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lernstand/Eintrag.h"
#include "rechenweg/loesung/Aufgabe.h"

namespace Lernstand {

// A mistake the pupil still has to get rid of in one kind of task.
struct Kasteneintrag {
    Rechenweg::Panel panel = Rechenweg::Panel::Kuerzen;
    std::string fehlerbild;    // the fixed label, e.g. "Zähler und Nenner einzeln gerechnet"
    int kasten = 1;            // 1 to 5
    int anzahl = 0;            // how often it was made in this kind, in the whole history
    std::int64_t zuletzt = 0;  // time of the last entry that showed it
};

constexpr int Kaesten = 5;

// The boxes of the profile, one per pair of panel and mistake label, filled
// by going through the profile's entries in time order (entries of the
// same second in the order given; other profiles are ignored):
//   - an entry of the panel that shows the mistake puts the pair into box 1;
//   - an entry of the panel without it is a chance passed: the pair moves
//     up one box, and a chance passed in box 5 means it is mastered and
//     leaves the boxes, until the mistake shows again.
// So five answers in a row without the mistake master it. Returns the pairs
// still in a box, the lowest box first, within a box the most recent first.
std::vector<Kasteneintrag> lernkaesten(std::span<const Eintrag> eintraege, std::string_view profil);

}  // namespace Lernstand
