#pragma once

#include <QColor>

#include "rechenweg/bild/Bild.h"

class QPalette;

namespace Bildmaler {

// The lines and text in the ink colour on the paper colour: on screen the
// palette's text and base colours, on paper black on white.
struct Farben {
    QColor tinte = Qt::black;
    QColor papier = Qt::white;
};
Farben farbenVon(const QPalette& palette);

// The fill of a colour of the picture, from the Okabe–Ito palette.
QColor fuellung(Rechenweg::Bildfarbe farbe);

}  // namespace Bildmaler
