#include "ui/gemeinsam/Flaechenmaler.h"

#include <QPainter>
#include <algorithm>

#include "ui/gemeinsam/Bildstift.h"
#include "ui/gemeinsam/Zahlzeichen.h"

using namespace Rechenweg;
using Bildmass::zahl;

namespace Flaechenmaler {

void zeichne(const Bildstift& stift) {
    const Bildplan& plan = stift.plan();
    QPainter& maler = stift.maler();
    const qreal e = plan.e();
    const Flaechenmodell& f = plan.bild().flaeche;
    const QRectF q = plan.flaeche();
    const qreal spalte = q.width() / zahl(std::max<Gross>(1, f.spalten));
    const qreal zeile = q.height() / zahl(std::max<Gross>(1, f.zeilen));
    maler.fillRect(q, stift.farben().papier);
    const QRectF spalten(q.left(), q.top(), spalte * zahl(f.gefaerbteSpalten), q.height());
    const QRectF zeilen(q.left(), q.top(), q.width(), zeile * zahl(f.gefaerbteZeilen));
    if (!spalten.isEmpty()) stift.fuelle(spalten, Bildfarbe::Erster);
    if (!zeilen.isEmpty()) stift.fuelle(zeilen, Bildfarbe::Zweiter);
    const QRectF ueberlapp = spalten & zeilen;
    if (!ueberlapp.isEmpty()) stift.fuelle(ueberlapp, Bildfarbe::Ergebnis);
    maler.setPen(QPen(stift.feineTinte(), plan.fein() * 1.5));
    for (Gross i = 1; i < f.spalten; ++i)
        maler.drawLine(QPointF(q.left() + spalte * zahl(i), q.top()),
                       QPointF(q.left() + spalte * zahl(i), q.bottom()));
    for (Gross i = 1; i < f.zeilen; ++i)
        maler.drawLine(QPointF(q.left(), q.top() + zeile * zahl(i)),
                       QPointF(q.right(), q.top() + zeile * zahl(i)));
    maler.setPen(QPen(stift.farben().tinte, plan.stark()));
    maler.drawRect(q);
    // The factors: the coloured columns of all below, the coloured rows
    // of all to the right.
    const auto bruch = [](Gross z, Gross n) {
        return zahlMitMinuszeichen(z) + QLatin1Char('/') + zahlMitMinuszeichen(n);
    };
    stift.schreibe(QRectF(q.left(), q.bottom() + e * 0.2, std::max(spalten.width(), e * 2), e),
                   Qt::AlignCenter, bruch(f.gefaerbteSpalten, f.spalten));
    stift.schreibe(QRectF(q.right() + e * 0.4, q.top(), e * 4, std::max(zeilen.height(), e)),
                   Qt::AlignLeft | Qt::AlignVCenter, bruch(f.gefaerbteZeilen, f.zeilen));
}

}  // namespace Flaechenmaler
