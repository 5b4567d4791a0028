#pragma once

#include <optional>
#include <vector>

#include "rechenweg/loesung/Loesung.h"

// Fractions brought to one denominator so that their numerators compare.
namespace Rechenweg {

// The least common multiple of positive denominators; nothing when it grows
// beyond grenze.
std::optional<Gross> hauptnennerBis(const std::vector<Gross>& nenner, Gross grenze);

// The steps that find the Hauptnenner of positive denominators as the add
// panel finds it for two, taken over the different denominators one after
// the other. Returns the Hauptnenner.
Gross hauptnennerAllerSchritte(Loesung& loesung, const std::vector<Gross>& nenner);

// Each fraction (positive denominator dividing hauptnenner) expanded to the
// Hauptnenner: the Erweiterungszahl as the add panel finds it and the
// fraction expanded. Returns the expanded fractions in the same order.
std::vector<Bruch> erweitereAufHauptnenner(Loesung& loesung, const std::vector<Bruch>& brueche,
                                           Gross hauptnenner);

}  // namespace Rechenweg
