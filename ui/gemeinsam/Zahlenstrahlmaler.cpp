#include "ui/gemeinsam/Zahlenstrahlmaler.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/gemeinsam/Bildstift.h"
#include "ui/gemeinsam/Skalenmaler.h"

using namespace Rechenweg;
using Bildmass::zahl;

namespace {

void zeichneWert(const Bildstift& stift, const Streifen& s, qreal linie) {
    const Bildplan& plan = stift.plan();
    QPainter& maler = stift.maler();
    const QColor& tinte = stift.farben().tinte;
    const qreal e = plan.e();
    const QPointF punkt(plan.x(zahl(s.wert)), linie);
    maler.setPen(QPen(tinte, plan.fein()));
    maler.setBrush(tinte);
    maler.drawEllipse(punkt, e * 0.16, e * 0.16);
    maler.setBrush(Qt::NoBrush);
    if (s.wert.z < 0) {
        maler.setPen(QPen(tinte, e * 0.2, Qt::SolidLine, Qt::FlatCap));
        maler.drawLine(punkt + QPointF(-e * 0.45, -e * 0.8), punkt + QPointF(e * 0.45, -e * 0.8));
    }
}

}  // namespace

namespace Zahlenstrahlmaler {

void zeichne(const Bildstift& stift, const Streifen& s, qreal oben) {
    const Bildplan& plan = stift.plan();
    const Bild& bild = plan.bild();
    QPainter& maler = stift.maler();
    const QColor& tinte = stift.farben().tinte;
    const qreal e = plan.e();
    const qreal linie = oben + e * 0.8;
    const qreal band = e * 0.55;
    for (const Bildplan::Lauf& lauf : Bildplan::laeufe(s)) {
        const double vorzeichen = s.wert.z < 0 ? -1 : 1;
        const qreal a = plan.x(vorzeichen * lauf.anfang);
        const qreal b = plan.x(vorzeichen * lauf.ende);
        stift.fuelle(QRectF(std::min(a, b), linie - band / 2, std::fabs(b - a), band), lauf.farbe);
    }
    maler.setPen(QPen(tinte, plan.stark() * 0.8));
    maler.drawLine(QPointF(plan.links(), linie), QPointF(plan.rechts(), linie));
    // The wholes, longer than the ticks of the parts.
    maler.setPen(QPen(tinte, plan.stark()));
    for (Gross g = -bild.ganzeLinks; g <= bild.ganzeRechts; ++g)
        maler.drawLine(QPointF(plan.x(zahl(g)), linie - e * 0.45),
                       QPointF(plan.x(zahl(g)), linie + e * 0.45));
    const Gross ganze = std::max<Gross>(1, s.ganze);
    if (s.teileJeGanzes > 1) {
        const Gross gruppe = std::max<Gross>(1, s.gruppe);
        const double vorzeichen = s.wert.z < 0 ? -1 : 1;
        for (Gross t = 1; t < ganze * s.teileJeGanzes; ++t) {
            if (t % s.teileJeGanzes == 0) continue;
            const qreal px = plan.x(vorzeichen * zahl(t) / zahl(s.teileJeGanzes));
            const qreal laenge = t % gruppe == 0 ? e * 0.3 : e * 0.18;
            maler.setPen(t % gruppe == 0 ? QPen(tinte, plan.stark() * 0.7)
                                         : QPen(stift.feineTinte(), plan.fein()));
            maler.drawLine(QPointF(px, linie - laenge), QPointF(px, linie + laenge));
        }
    }
    zeichneWert(stift, s, linie);
    Skalenmaler::zeichneZahlen(stift, linie + e * 0.5);
}

}  // namespace Zahlenstrahlmaler
