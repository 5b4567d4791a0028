#include "ui/gemeinsam/Markenmaler.h"

#include <QPainter>

#include "ui/gemeinsam/Bildstift.h"
#include "ui/gemeinsam/Skalenmaler.h"

using namespace Rechenweg;
using Bildmass::zahl;

namespace Markenmaler {

void zeichne(const Bildstift& stift) {
    const Bildplan& plan = stift.plan();
    const Bild& bild = plan.bild();
    QPainter& maler = stift.maler();
    const QColor& tinte = stift.farben().tinte;
    const qreal e = plan.e();
    const qreal linie = plan.markenLinie();
    maler.setPen(QPen(tinte, plan.stark() * 0.8));
    maler.drawLine(QPointF(plan.links(), linie), QPointF(plan.rechts(), linie));
    const Gross schritt = Bildmass::zahlenSchritt(plan.ganze());
    for (Gross g = -bild.ganzeLinks; g <= bild.ganzeRechts; ++g) {
        if (g % schritt != 0 && g != -bild.ganzeLinks && g != bild.ganzeRechts) continue;
        const qreal px = plan.x(zahl(g));
        maler.setPen(QPen(tinte, g == 0 ? plan.stark() : plan.stark() * 0.6));
        maler.drawLine(QPointF(px, linie - e * 0.3), QPointF(px, linie + e * 0.3));
    }
    Skalenmaler::zeichneZahlen(stift, linie + e * 0.4);
    const std::vector<int>& ebenen = plan.ebenen();
    for (std::size_t i = 0; i < bild.marken.size(); ++i) {
        const Marke& marke = bild.marken[i];
        const QPointF punkt(plan.x(zahl(marke.wert)), linie);
        const qreal r = marke.betont ? e * 0.26 : e * 0.16;
        const QColor farbe = marke.betont ? Bildmaler::fuellung(Bildfarbe::Ergebnis) : tinte;
        maler.setPen(QPen(tinte, plan.fein()));
        maler.setBrush(farbe);
        maler.drawEllipse(punkt, r, r);
        maler.setBrush(Qt::NoBrush);
        const QRectF platz = plan.markentext(i);
        if (ebenen[i] > 0) {
            maler.setPen(QPen(stift.feineTinte(), plan.fein()));
            maler.drawLine(punkt - QPointF(0, r), QPointF(punkt.x(), platz.bottom()));
        }
        QFont schrift = maler.font();
        schrift.setBold(marke.betont);
        maler.setFont(schrift);
        maler.setPen(tinte);
        stift.schreibe(platz, Qt::AlignHCenter | Qt::AlignBottom,
                       QString::fromStdString(marke.beschriftung));
        schrift.setBold(false);
        maler.setFont(schrift);
    }
}

}  // namespace Markenmaler
