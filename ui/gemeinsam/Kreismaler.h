#pragma once

#include <QtGlobal>

#include "rechenweg/bild/Bild.h"

class Bildstift;

// A strip as circles, one a whole, from `oben` down: each cut into sectors
// clockwise from the top as on a clock face, the coloured runs filled, a
// negative strip left of 0 with its minus mark.
namespace Kreismaler {

void zeichne(const Bildstift& stift, const Rechenweg::Streifen& s, qreal oben);

}  // namespace Kreismaler
