#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include "ui/gemeinsam/Bildfarben.h"
#include "ui/gemeinsam/Bildmaler.h"
#include "ui/gemeinsam/Bildplan.h"

class QPainter;
class QPainterPath;

// What every painter of a picture form draws with: the painter, the plan of
// the picture, its ink and paper, and how its labels are written.
class Bildstift {
public:
    Bildstift(QPainter& maler, const Bildplan& plan, const Bildmaler::Farben& farben,
              Bildmaler::Beschriftung beschriftung);

    QPainter& maler() const { return maler_; }
    const Bildplan& plan() const { return plan_; }
    const Bildmaler::Farben& farben() const { return farben_; }
    // The ink of the thin lines of the fine parts, half way to the paper.
    QColor feineTinte() const;

    // The area in the colour with its hatching.
    void fuelle(const QPainterPath& gebiet, Rechenweg::Bildfarbe farbe) const;
    void fuelle(const QRectF& rechteck, Rechenweg::Bildfarbe farbe) const;

    // A label in the rectangle, aligned as by drawText(): as text, or as the
    // outlines of its letters in the pen's colour.
    void schreibe(const QRectF& r, int ausrichtung, const QString& text) const;

private:
    QPainter& maler_;
    const Bildplan& plan_;
    Bildmaler::Farben farben_;
    bool alsLinien_;
};
