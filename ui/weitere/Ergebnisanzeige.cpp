#include "ui/weitere/Ergebnisanzeige.h"

#include <QFontInfo>
#include <QPainter>
#include <cmath>

#include "rechenweg/loesung/Zeilentext.h"
#include "ui/gemeinsam/Schriften.h"

namespace {
constexpr int Rand = 2;
constexpr int Grundpixel = 11;
constexpr Qt::Alignment GrundLage = Qt::AlignLeft | Qt::AlignVCenter;
}  // namespace

Ergebnisanzeige::Ergebnisanzeige(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Ergebnis"));
}

void Ergebnisanzeige::setzeSchriftpixel(int pixel) {
    pixel_ = pixel;
    updateGeometry();
    update();
}

void Ergebnisanzeige::zeige(const Rechenweg::Zeile& zeile) {
    zeile_ = zeile;
    grund_ = false;
    text_ = QString::fromStdString(Rechenweg::zeileAlsText(zeile));
    setAccessibleDescription(text_);
    update();
}

void Ergebnisanzeige::zeigeGrund(const QString& grund) {
    zeile_.clear();
    grund_ = true;
    text_ = grund;
    setAccessibleDescription(text_);
    update();
}

QColor Ergebnisanzeige::grundfarbe() const {
    // The main window's red; on a dark ground a lighter one that reads.
    return palette().color(QPalette::Window).lightness() < 128 ? QColor(255, 120, 120)
                                                               : QColor(Qt::red);
}

QRect Ergebnisanzeige::flaeche() const { return rect().adjusted(Rand, Rand, -Rand, -Rand); }

Kasten Ergebnisanzeige::gesetzt(const QFont& schrift) const {
    return Formelsatz(schrift).setze(zeile_);
}

bool Ergebnisanzeige::passt(const QFont& schrift) const {
    const QRect platz = flaeche();
    if (grund_) {
        const QRect noetig = QFontMetrics(schrift).boundingRect(
            platz, static_cast<int>(GrundLage) | Qt::TextWordWrap, text_);
        return noetig.width() <= platz.width() && noetig.height() <= platz.height();
    }
    const Kasten kasten = gesetzt(schrift);
    return kasten.breite <= platz.width() && kasten.hoch + kasten.tief <= platz.height();
}

QFont Ergebnisanzeige::zeichenSchrift() const {
    QFont schrift = Schrift::sansSerif(grund_ ? Grundpixel : pixel_);
    for (int pixel = QFontInfo(schrift).pixelSize(); pixel > MindestPixel && !passt(schrift);)
        schrift.setPixelSize(--pixel);
    return schrift;
}

QRectF Ergebnisanzeige::gezeichnet() const {
    const QFont schrift = zeichenSchrift();
    const QRect platz = flaeche();
    if (grund_)
        return QFontMetrics(schrift).boundingRect(
            platz, static_cast<int>(GrundLage) | Qt::TextWordWrap, text_);
    const Kasten kasten = gesetzt(schrift);
    const qreal oben = platz.top() + (platz.height() - (kasten.hoch + kasten.tief)) / 2;
    return {QPointF(platz.left(), oben), QSizeF(kasten.breite, kasten.hoch + kasten.tief)};
}

QSize Ergebnisanzeige::sizeHint() const {
    const Kasten probe = gesetzt(Schrift::sansSerif(pixel_));
    const int hoch = static_cast<int>(std::ceil(std::max(
        probe.hoch + probe.tief, QFontMetricsF(Schrift::sansSerif(pixel_)).height() * 2.4)));
    return {static_cast<int>(std::ceil(probe.breite)) + 2 * Rand, hoch + 2 * Rand};
}

QSize Ergebnisanzeige::minimumSizeHint() const { return {40, sizeHint().height()}; }

void Ergebnisanzeige::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const QFont schrift = zeichenSchrift();
    if (grund_) {
        maler.setFont(schrift);
        maler.setPen(grundfarbe());
        maler.drawText(flaeche(), static_cast<int>(GrundLage) | Qt::TextWordWrap, text_);
        return;
    }
    maler.setPen(palette().color(QPalette::WindowText));
    const Kasten kasten = gesetzt(schrift);
    const QRectF ort = gezeichnet();
    Formelsatz::zeichne(maler, kasten.zuege, schrift, QPointF(ort.left(), ort.top() + kasten.hoch));
}
