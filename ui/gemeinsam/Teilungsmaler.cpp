#include "ui/gemeinsam/Teilungsmaler.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace Teilungsmaler {

void zeichne(QPainter& maler, const Rechenweg::Teilung& teilung, const Lage& lage) {
    if (teilung.anteile < 1 || teilung.anteil.n <= 0) return;
    const double anteil =
        static_cast<double>(teilung.anteil.z) / static_cast<double>(teilung.anteil.n);
    const qreal e = lage.e;
    const QFontMetricsF masse(maler.font(), maler.device());
    maler.save();
    for (Rechenweg::Gross i = 1; i <= teilung.anteile; ++i) {
        const qreal px = lage.x(static_cast<double>(i) * anteil);
        maler.setPen(QPen(lage.tinte, e * 0.2, Qt::SolidLine, Qt::FlatCap));
        maler.drawLine(QPointF(px, lage.oben - e * 0.15),
                       QPointF(px, lage.oben + lage.hoehe + e * 0.15));
    }
    const qreal klammer = lage.oben - e * 0.4;
    for (Rechenweg::Gross i = 0; i < teilung.anteile; ++i) {
        const qreal a = lage.x(static_cast<double>(i) * anteil) + e * 0.1;
        const qreal b = lage.x(static_cast<double>(i + 1) * anteil) - e * 0.1;
        if (b <= a) continue;
        const bool erster = i == 0;
        const QColor farbe = erster ? lage.markiert.darker(150) : lage.tinte;
        maler.setPen(QPen(farbe, erster ? e * 0.16 : e * 0.08, Qt::SolidLine, Qt::FlatCap));
        maler.drawLine(QPointF(a, klammer), QPointF(b, klammer));
        maler.drawLine(QPointF(a, klammer), QPointF(a, klammer + e * 0.25));
        maler.drawLine(QPointF(b, klammer), QPointF(b, klammer + e * 0.25));
        const QString nummer = QString::number(static_cast<qlonglong>(i + 1));
        if (b - a < masse.horizontalAdvance(nummer) + e * 0.2) continue;
        maler.setPen(lage.tinte);
        lage.schreibe(QRectF(a, klammer - e * 1.05, b - a, e), Qt::AlignCenter, nummer);
    }
    maler.restore();
}

}  // namespace Teilungsmaler
