#pragma once

#include <QtGlobal>

#include "rechenweg/bild/Bild.h"

class Bildstift;

// A strip on the number line from `oben` down: the scale as a line with
// the whole numbers below, the strip as a coloured band on it with a tick
// at every part, and the point of its value, a clear minus mark above a
// negative one.
namespace Zahlenstrahlmaler {

void zeichne(const Bildstift& stift, const Rechenweg::Streifen& s, qreal oben);

}  // namespace Zahlenstrahlmaler
