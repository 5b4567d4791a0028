#pragma once

#include <optional>

#include "rechenweg/bild/Bildinhalt.h"
#include "rechenweg/bild/Bildwerte.h"

namespace Rechenweg {

// A positive dividend shared out into `anteile` (2 to maxTeileBalken) equal
// parts, the first of them marked: "ein Viertel von 2/3 ist 1/6".
Bild teilbild(const Zeilenwert& dividend, Gross anteile, Bildform form);

// A term row that is only a positive value divided by a whole number from
// 2 to maxTeileBalken, written with ":" or stacked: "2/3 : 4", (2/3)/4.
struct GanzzahligeTeilung {
    Zeilenwert dividend;
    Gross anteile = 2;
};
std::optional<GanzzahligeTeilung> ganzzahligeTeilung(const Zeile& zeile);

}  // namespace Rechenweg
