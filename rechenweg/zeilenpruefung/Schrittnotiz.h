#pragma once

#include <string>

#include "rechenweg/schreibweise/Schulterm.h"

namespace Rechenweg {

// What a pupil did from one part to the next of equal value, in the words
// a teacher writes in the margin: "erweitert mit 3", "auf den Hauptnenner 6
// gebracht", "Zähler addiert", "gekürzt durch 4", "Kehrwert des zweiten
// Bruchs", "über Kreuz gekürzt", "Punkt vor Strich", "in eine gemischte
// Zahl umgewandelt"; several operations in one step are named together
// ("erweitert und addiert"). Empty when the step fits none of them.
std::string schrittnotiz(const Schulterm& vorher, const Schulterm& nachher);

}  // namespace Rechenweg
