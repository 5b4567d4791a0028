#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/bewertung/Bruchvergleich.h"

namespace Rechenweg {

// Panel::Ordnen: the pupil's line against the task's fractions by place.
Bewertung bewerteOrdnen(const Loesung& loesung,
                        const std::vector<std::optional<Vergleichsbruch>>& brueche,
                        std::string_view zeile);

}  // namespace Rechenweg
