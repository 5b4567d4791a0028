#pragma once

#include <QtGlobal>

#include "rechenweg/bild/Bild.h"

class Bildstift;

// What the strips of a picture share along their common scale, whatever
// their form.
namespace Skalenmaler {

// The whole numbers under the scale from `oben` down, at most about a dozen.
void zeichneZahlen(const Bildstift& stift, qreal oben);

// The strong line at 0 down through all strips, where the scale reaches
// left of 0.
void zeichneNullachse(const Bildstift& stift);

// The strip's label in the column left of the scale.
void zeichneBeschriftung(const Bildstift& stift, const Rechenweg::Streifen& s, qreal oben, qreal h);

// The minus mark left of a negative strip, at the height `mitte`.
void zeichneMinus(const Bildstift& stift, const Rechenweg::Streifen& s, qreal mitte);

}  // namespace Skalenmaler
