#include "ui/gemeinsam/Schraffur.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <cmath>
#include <vector>

#include "ui/gemeinsam/Bildfarben.h"

namespace {

using Rechenweg::Bildfarbe;

// The direction of the hatching of each colour, in degrees from the
// horizontal.
std::vector<qreal> schraffurWinkel(Bildfarbe farbe) {
    switch (farbe) {
        case Bildfarbe::Erster:
            return {45};
        case Bildfarbe::Zweiter:
            return {135};
        case Bildfarbe::Ergebnis:
            return {0};
        case Bildfarbe::Schueler:
            return {90};
    }
    return {};
}

}  // namespace

namespace Schraffur {

void fuelle(QPainter& maler, const QPainterPath& gebiet, Bildfarbe farbe, qreal e) {
    const QColor grund = Bildmaler::fuellung(farbe);
    maler.save();
    maler.setPen(Qt::NoPen);
    maler.fillPath(gebiet, grund);
    maler.setClipPath(gebiet, Qt::IntersectClip);
    maler.setPen(QPen(grund.darker(190), e * 0.07));
    const QRectF r = gebiet.boundingRect();
    const qreal abstand = e * 0.32;
    const QPointF mitte = r.center();
    const qreal radius = std::hypot(r.width(), r.height()) / 2 + abstand;
    for (const qreal winkel : schraffurWinkel(farbe)) {
        const qreal bogen = winkel * M_PI / 180;
        const QPointF laengs(std::cos(bogen), -std::sin(bogen));
        const QPointF quer(-laengs.y(), laengs.x());
        for (qreal d = -radius; d <= radius; d += abstand) {
            const QPointF punkt = mitte + quer * d;
            maler.drawLine(punkt - laengs * radius, punkt + laengs * radius);
        }
    }
    maler.restore();
}

void fuelle(QPainter& maler, const QRectF& rechteck, Bildfarbe farbe, qreal e) {
    QPainterPath gebiet;
    gebiet.addRect(rechteck);
    fuelle(maler, gebiet, farbe, e);
}

}  // namespace Schraffur
