#pragma once

#include <QtGlobal>

#include "rechenweg/bild/Bild.h"

class QPainter;
class QPainterPath;
class QRectF;

// An area of a picture in one of its colours, with the hatching of that
// colour drawn as lines so that it stays vector on paper and is told apart
// in greyscale: the first fraction "/", the second "\", the result
// horizontal, the pupil's value vertical. `e` is the height of a line of
// text, from which the spacing and width of the lines derive.
namespace Schraffur {

void fuelle(QPainter& maler, const QPainterPath& gebiet, Rechenweg::Bildfarbe farbe, qreal e);
void fuelle(QPainter& maler, const QRectF& rechteck, Rechenweg::Bildfarbe farbe, qreal e);

}  // namespace Schraffur
