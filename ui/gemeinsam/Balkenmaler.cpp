#include "ui/gemeinsam/Balkenmaler.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "ui/gemeinsam/Bildstift.h"
#include "ui/gemeinsam/Skalenmaler.h"

using namespace Rechenweg;
using Bildmass::zahl;

namespace Balkenmaler {

void zeichne(const Bildstift& stift, const Streifen& s, qreal oben) {
    const Bildplan& plan = stift.plan();
    QPainter& maler = stift.maler();
    const Bildmaler::Farben& farben = stift.farben();
    const qreal h = plan.zeilenhoehe();
    const qreal ganzesBreite = plan.ganzesBreite();
    const Gross ganze = std::max<Gross>(1, s.ganze);
    const std::vector<Bildplan::Lauf> liste = Bildplan::laeufe(s);
    for (Gross j = 0; j < ganze; ++j) {
        const Gross k = plan.ganzesDesStreifens(s, j);
        const QRectF kasten(plan.ganzesLinks(k), oben, ganzesBreite, h);
        maler.fillRect(kasten, farben.papier);
        for (const Bildplan::Lauf& lauf : liste) {
            const double a = std::max(lauf.anfang, zahl(j)) - zahl(j);
            const double b = std::min(lauf.ende, zahl(j + 1)) - zahl(j);
            if (b > a) stift.fuelle(plan.teilstueck(s, k, a, b, oben, h), lauf.farbe);
        }
        if (s.teileJeGanzes > 1) {
            const Gross gruppe = std::max<Gross>(1, s.gruppe);
            const QPen feinerStift(stift.feineTinte(), plan.fein());
            const QPen starkerStift(farben.tinte, plan.stark());
            for (Gross t = 1; t < s.teileJeGanzes; ++t) {
                const qreal px = kasten.left() + zahl(t) / zahl(s.teileJeGanzes) * ganzesBreite;
                const bool grenze = t % gruppe == 0;
                maler.setPen(grenze ? starkerStift : feinerStift);
                maler.drawLine(QPointF(px, oben), QPointF(px, oben + h));
            }
        }
        maler.setPen(QPen(farben.tinte, plan.stark()));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(kasten);
    }
    Skalenmaler::zeichneMinus(stift, s, oben + h / 2);
}

}  // namespace Balkenmaler
