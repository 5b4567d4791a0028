#include "ui/gemeinsam/Bildstift.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include "ui/gemeinsam/Farbmischung.h"
#include "ui/gemeinsam/Schraffur.h"

Bildstift::Bildstift(QPainter& maler, const Bildplan& plan, const Bildmaler::Farben& farben,
                     Bildmaler::Beschriftung beschriftung)
    : maler_(maler),
      plan_(plan),
      farben_(farben),
      alsLinien_(beschriftung == Bildmaler::Beschriftung::AlsLinien) {}

QColor Bildstift::feineTinte() const { return gemischt(farben_.tinte, farben_.papier, 0.45); }

void Bildstift::fuelle(const QPainterPath& gebiet, Rechenweg::Bildfarbe farbe) const {
    Schraffur::fuelle(maler_, gebiet, farbe, plan_.e());
}

void Bildstift::fuelle(const QRectF& rechteck, Rechenweg::Bildfarbe farbe) const {
    Schraffur::fuelle(maler_, rechteck, farbe, plan_.e());
}

void Bildstift::schreibe(const QRectF& r, int ausrichtung, const QString& text) const {
    if (!alsLinien_) {
        maler_.drawText(r, ausrichtung, text);
        return;
    }
    QFont schrift = maler_.font();
    const QPaintDevice* geraet = maler_.device();
    if (schrift.pointSizeF() > 0 && geraet != nullptr)
        schrift.setPixelSize(qRound(schrift.pointSizeF() * geraet->logicalDpiY() / 72.0));
    const QFontMetricsF masse(schrift);
    const qreal breite = masse.horizontalAdvance(text);
    qreal x = r.left();
    if (ausrichtung & Qt::AlignHCenter) x = r.center().x() - breite / 2;
    if (ausrichtung & Qt::AlignRight) x = r.right() - breite;
    qreal y = r.center().y() + (masse.ascent() - masse.descent()) / 2;
    if (ausrichtung & Qt::AlignBottom) y = r.bottom() - masse.descent();
    if (ausrichtung & Qt::AlignTop) y = r.top() + masse.ascent();
    QPainterPath umrisse;
    umrisse.addText(QPointF(x, y), schrift, text);
    maler_.fillPath(umrisse, maler_.pen().color());
}
