#pragma once

#include <QFontMetricsF>
#include <QRectF>

#include "rechenweg/bild/Bild.h"

class QPaintDevice;

// The picture as drawn on `geraet`: on a printer or PDF, a strip whose part
// lines would lie closer than twice their width is drawn as the screen draws
// one past its limit, proportional without part lines, and the note says
// what a part is: "zu viele Teile zum Zeichnen: 1 Teil = 1/57". On screen
// the picture itself.
namespace Druckbild {

Rechenweg::Bild fuerGeraet(const Rechenweg::Bild& bild, const QRectF& rechteck,
                           const QFontMetricsF& masse, const QPaintDevice* geraet);

}  // namespace Druckbild
