#include "ui/gemeinsam/Sprungmaler.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/gemeinsam/Bildstift.h"

using namespace Rechenweg;
using Bildmass::zahl;

namespace Sprungmaler {

void zeichne(const Bildstift& stift) {
    const Bildplan& plan = stift.plan();
    QPainter& maler = stift.maler();
    const qreal e = plan.e();
    const Messung& m = plan.bild().messung;
    const double sprung = zahl(m.sprung);
    if (sprung == 0) return;
    const qreal grund = plan.zeilen().front() - e * 0.1;
    const QColor farbe = Bildmaler::fuellung(Bildfarbe::Zweiter).darker(140);
    const auto weg = [&](qreal a, qreal b) {
        const qreal hoch = std::min(e * 1.5, std::max(e * 0.5, std::fabs(b - a) * 0.6));
        QPainterPath pfad(QPointF(a, grund));
        pfad.cubicTo(QPointF(a, grund - hoch), QPointF(b, grund - hoch), QPointF(b, grund));
        return std::pair{pfad, hoch};
    };
    const Gross spruenge = std::min<Gross>(m.ganzeSpruenge, 1000);
    for (Gross i = 0; i < spruenge; ++i) {
        const qreal a = plan.x(zahl(i) * sprung);
        const qreal b = plan.x(zahl(i + 1) * sprung);
        const auto [pfad, hoch] = weg(a, b);
        maler.setPen(QPen(farbe, plan.stark()));
        maler.drawPath(pfad);
        const qreal spitze = e * 0.25;
        maler.drawLine(QPointF(b, grund), QPointF(b - spitze, grund - spitze));
        maler.drawLine(QPointF(b, grund), QPointF(b + spitze * 0.4, grund - spitze));
        const QString text = QString::number(static_cast<qlonglong>(i + 1));
        if (b - a >= plan.masse().horizontalAdvance(text) + e * 0.3) {
            maler.setPen(stift.farben().tinte);
            stift.schreibe(QRectF(a, grund - hoch * 0.75 - e, b - a, e), Qt::AlignCenter, text);
        }
    }
    if (m.rest.z == 0) return;
    const double von = zahl(spruenge) * sprung;
    const qreal a = plan.x(von);
    const qreal ende = plan.x(von + zahl(m.rest) * sprung);
    const auto [pfad, hoch] = weg(a, std::min(plan.x(von + sprung), plan.rechts()));
    maler.setPen(QPen(stift.feineTinte(), plan.fein() * 2, Qt::DotLine));
    maler.drawPath(pfad);
    maler.save();
    maler.setClipRect(QRectF(QPointF(a - e, grund - hoch - e), QPointF(ende, grund)),
                      Qt::IntersectClip);
    maler.setPen(QPen(farbe, plan.stark()));
    maler.drawPath(pfad);
    maler.restore();
    maler.setPen(QPen(farbe, plan.stark()));
    maler.drawLine(QPointF(ende, grund - hoch * 0.9), QPointF(ende, grund));
}

}  // namespace Sprungmaler
