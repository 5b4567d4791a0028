#pragma once

#include <QtGlobal>

#include "rechenweg/bild/Bild.h"

class Bildstift;

// A strip as bars, one a whole, from `oben` down: each cut into its fine
// parts with a strong line after every group, the coloured runs filled,
// a negative strip left of 0 with its minus mark.
namespace Balkenmaler {

void zeichne(const Bildstift& stift, const Rechenweg::Streifen& s, qreal oben);

}  // namespace Balkenmaler
