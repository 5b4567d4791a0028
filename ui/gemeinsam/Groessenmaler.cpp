#include "ui/gemeinsam/Groessenmaler.h"

#include <QPainter>
#include <algorithm>

#include "ui/gemeinsam/Bildstift.h"

using namespace Rechenweg;
using Bildmass::zahl;

namespace {

// A bracket from a to b at the height y, its ends bent towards the bar.
void zeichneKlammer(const Bildstift& stift, qreal a, qreal b, qreal y, qreal richtung) {
    const qreal e = stift.plan().e();
    if (b - a < e * 0.2) return;
    QPainter& maler = stift.maler();
    maler.setPen(QPen(stift.farben().tinte, e * 0.08, Qt::SolidLine, Qt::FlatCap));
    const qreal spitze = y + richtung * e * 0.3;
    maler.drawLine(QPointF(a, spitze), QPointF(a, y));
    maler.drawLine(QPointF(a, y), QPointF(b, y));
    maler.drawLine(QPointF(b, y), QPointF(b, spitze));
}

}  // namespace

namespace Groessenmaler {

void zeichne(const Bildstift& stift) {
    const Bildplan& plan = stift.plan();
    const Groessenbalken& g = plan.bild().groesse;
    const Groessenlage& lage = plan.groessenlage();
    QPainter& maler = stift.maler();
    const Bildmaler::Farben& farben = stift.farben();
    const QRectF& balken = lage.balken;
    maler.fillRect(balken, farben.papier);
    const QRectF markiert(balken.left(), balken.top(), lage.markiertEnde - balken.left(),
                          balken.height());
    if (markiert.width() > 0) stift.fuelle(markiert, g.farbe);
    if (g.teilstriche) {
        maler.setPen(QPen(farben.tinte, plan.stark() * 0.6));
        const Gross teile = std::max(g.teile, g.markiert);
        for (Gross t = 1; t < teile; ++t) {
            const qreal px = balken.left() + lage.teilBreite * zahl(t);
            maler.drawLine(QPointF(px, balken.top()), QPointF(px, balken.bottom()));
        }
    }
    maler.setPen(QPen(farben.tinte, plan.stark()));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(balken);
    if (lage.ganzesEnde < balken.right() - plan.e() * 0.1) {
        maler.setPen(QPen(farben.tinte, plan.stark() * 2, Qt::SolidLine, Qt::FlatCap));
        maler.drawLine(QPointF(lage.ganzesEnde, balken.top() - plan.e() * 0.2),
                       QPointF(lage.ganzesEnde, balken.bottom() + plan.e() * 0.2));
    }
    if (lage.klammerOben >= 0)
        zeichneKlammer(stift, balken.left(), lage.markiertEnde, lage.klammerOben, 1);
    if (lage.klammerUnten >= 0)
        zeichneKlammer(stift, balken.left(), lage.ganzesEnde, lage.klammerUnten + plan.e() * 0.3,
                       -1);
    QFont schrift = maler.font();
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.setPen(farben.tinte);
    if (!g.markierterTeil.empty())
        stift.schreibe(lage.markiertText, Qt::AlignCenter,
                       QString::fromStdString(g.markierterTeil));
    schrift.setBold(false);
    maler.setFont(schrift);
    if (!g.ganzes.empty())
        stift.schreibe(lage.ganzesText, Qt::AlignCenter, QString::fromStdString(g.ganzes));
    for (const QRectF& platz : lage.teilTexte) {
        if (lage.teilInTeilen)
            maler.fillRect(platz.adjusted(0, plan.e() * 0.1, 0, 0), farben.papier);
        maler.setPen(farben.tinte);
        stift.schreibe(platz,
                       lage.teilInTeilen ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter,
                       lage.teilText);
    }
}

}  // namespace Groessenmaler
