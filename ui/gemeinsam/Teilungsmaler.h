#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <functional>

#include "rechenweg/bild/Bild.h"

class QPainter;

// Draws the shares of a dividend shared out by a whole number over the bar
// that the picture's painter has drawn: a strong line at the end of every
// share, a bracket over each share numbered where there is room, the first
// bracket in the result's colour.
namespace Teilungsmaler {

// Where the dividend's bar lies and how a label is written there.
struct Lage {
    std::function<qreal(double)> x;  // the point of a value, in wholes from 0
    qreal oben = 0;                  // the top of the bar
    qreal hoehe = 0;                 // its height
    qreal e = 0;                     // the height of a line of text
    QColor tinte;
    QColor markiert;  // the colour of the marked share
    std::function<void(const QRectF&, int, const QString&)> schreibe;
};

void zeichne(QPainter& maler, const Rechenweg::Teilung& teilung, const Lage& lage);

}  // namespace Teilungsmaler
