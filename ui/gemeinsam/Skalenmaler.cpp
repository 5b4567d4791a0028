#include "ui/gemeinsam/Skalenmaler.h"

#include <QPainter>
#include <algorithm>

#include "ui/gemeinsam/Bildstift.h"
#include "ui/gemeinsam/Zahlzeichen.h"

using namespace Rechenweg;
using Bildmass::zahl;

namespace Skalenmaler {

void zeichneZahlen(const Bildstift& stift, qreal oben) {
    const Bildplan& plan = stift.plan();
    const Bild& bild = plan.bild();
    const qreal e = plan.e();
    const Gross schritt = Bildmass::zahlenSchritt(plan.ganze());
    stift.maler().setPen(stift.farben().tinte);
    for (Gross g = -bild.ganzeLinks; g <= bild.ganzeRechts; ++g) {
        if (g % schritt != 0 && g != -bild.ganzeLinks && g != bild.ganzeRechts) continue;
        const qreal px = plan.x(zahl(g));
        const QString text = zahlMitMinuszeichen(g);
        const qreal breite = plan.masse().horizontalAdvance(text) + e * 0.2;
        stift.schreibe(QRectF(px - breite / 2, oben, breite, e), Qt::AlignCenter, text);
    }
}

void zeichneNullachse(const Bildstift& stift) {
    const Bildplan& plan = stift.plan();
    const qreal px = plan.x(0);
    stift.maler().setPen(QPen(stift.farben().tinte, plan.stark()));
    stift.maler().drawLine(QPointF(px, plan.zeilen().front() - plan.e() * 0.3),
                           QPointF(px, plan.zeilen().back() + plan.zeilenhoehe() + plan.e() * 0.2));
}

void zeichneBeschriftung(const Bildstift& stift, const Streifen& s, qreal oben, qreal h) {
    if (s.beschriftung.empty()) return;
    const Bildplan& plan = stift.plan();
    const QRectF platz(plan.innen().left(), oben, plan.beschriftungsbreite() - plan.e() * 0.4, h);
    stift.maler().setPen(stift.farben().tinte);
    stift.schreibe(platz, Qt::AlignLeft | Qt::AlignVCenter,
                   plan.masse().elidedText(QString::fromStdString(s.beschriftung), Qt::ElideRight,
                                           platz.width()));
}

void zeichneMinus(const Bildstift& stift, const Streifen& s, qreal mitte) {
    if (s.wert.z >= 0) return;
    const Bildplan& plan = stift.plan();
    const qreal e = plan.e();
    const qreal ende =
        plan.ganzesLinks(plan.ganzesDesStreifens(s, std::max<Gross>(1, s.ganze) - 1));
    const qreal laenge = e * 0.7;
    const QPointF a(ende - e * 0.3 - laenge, mitte);
    stift.maler().setPen(QPen(stift.farben().tinte, e * 0.18, Qt::SolidLine, Qt::FlatCap));
    stift.maler().drawLine(a, a + QPointF(laenge, 0));
}

}  // namespace Skalenmaler
