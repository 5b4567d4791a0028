#include "ui/gemeinsam/Kreismaler.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/gemeinsam/Bildstift.h"
#include "ui/gemeinsam/Skalenmaler.h"

using namespace Rechenweg;
using Bildmass::zahl;

namespace Kreismaler {

void zeichne(const Bildstift& stift, const Streifen& s, qreal oben) {
    const Bildplan& plan = stift.plan();
    QPainter& maler = stift.maler();
    const Bildmaler::Farben& farben = stift.farben();
    const qreal h = plan.zeilenhoehe();
    const Gross ganze = std::max<Gross>(1, s.ganze);
    const std::vector<Bildplan::Lauf> liste = Bildplan::laeufe(s);
    const qreal d = h;
    for (Gross j = 0; j < ganze; ++j) {
        const Gross k = plan.ganzesDesStreifens(s, j);
        // At the end of its room nearer to 0.
        const qreal links =
            s.wert.z < 0 ? plan.ganzesLinks(k) + plan.ganzesBreite() - d : plan.ganzesLinks(k);
        const QRectF kreis(links, oben, d, d);
        QPainterPath scheibe;
        scheibe.addEllipse(kreis);
        maler.fillPath(scheibe, farben.papier);
        const auto winkel = [](double anteil) { return 90.0 - anteil * 360.0; };
        for (const Bildplan::Lauf& lauf : liste) {
            const double a = std::max(lauf.anfang, zahl(j)) - zahl(j);
            const double b = std::min(lauf.ende, zahl(j + 1)) - zahl(j);
            if (b <= a) continue;
            QPainterPath sektor;
            sektor.moveTo(kreis.center());
            sektor.arcTo(kreis, winkel(a), -(b - a) * 360.0);
            sektor.closeSubpath();
            stift.fuelle(sektor, lauf.farbe);
        }
        if (s.teileJeGanzes > 1) {
            const Gross gruppe = std::max<Gross>(1, s.gruppe);
            for (Gross t = 0; t < s.teileJeGanzes; ++t) {
                const double bogen = winkel(zahl(t) / zahl(s.teileJeGanzes)) * M_PI / 180;
                const QPointF rand =
                    kreis.center() + QPointF(std::cos(bogen), -std::sin(bogen)) * d / 2;
                maler.setPen(t % gruppe == 0 ? QPen(farben.tinte, plan.stark())
                                             : QPen(stift.feineTinte(), plan.fein()));
                maler.drawLine(kreis.center(), rand);
            }
        }
        maler.setPen(QPen(farben.tinte, plan.stark()));
        maler.setBrush(Qt::NoBrush);
        maler.drawEllipse(kreis);
    }
    Skalenmaler::zeichneMinus(stift, s, oben + h / 2);
}

}  // namespace Kreismaler
