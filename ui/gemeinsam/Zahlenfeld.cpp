#include "ui/gemeinsam/Zahlenfeld.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "ui/gemeinsam/Farbmischung.h"

namespace {
// QLineEdit's gap between its contents rectangle and the text.
constexpr int ZeilenRand = 2;
}  // namespace

Zahlenfeld::Zahlenfeld(QWidget* parent) : Eingabezeile(parent) {
    // What the user types is his own input, never a stale result.
    connect(this, &QLineEdit::textEdited, this, [this] { setVeraltet(false); });
}

QRect Zahlenfeld::textRechteck() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins())
        .adjusted(ZeilenRand, 0, -ZeilenRand, 0);
}

// The test QLineEdit makes before it scrolls.
bool Zahlenfeld::passt(const QFont& schrift) const {
    const QFontMetrics metrik(schrift);
    const int breite = std::max(0, -metrik.minLeftBearing()) + metrik.horizontalAdvance(text()) +
                       1 + std::max(0, -metrik.minRightBearing());
    return breite <= textRechteck().width();
}

QFont Zahlenfeld::zeichenSchrift() const {
    QFont schrift = font();
    if (hasFocus() || passt(schrift)) {
        return schrift;
    }
    for (int pixel = QFontInfo(schrift).pixelSize() - 1; pixel >= MindestPixel; --pixel) {
        schrift.setPixelSize(pixel);
        if (passt(schrift)) {
            break;
        }
    }
    return schrift;
}

void Zahlenfeld::setVeraltet(bool veraltet) {
    if (veraltet == veraltet_) {
        return;
    }
    veraltet_ = veraltet;
    if (veraltet) {
        frischeFarben_ = palette();
        QPalette grau = frischeFarben_;
        grau.setBrush(QPalette::Active, QPalette::Text,
                      frischeFarben_.brush(QPalette::Disabled, QPalette::Text));
        grau.setBrush(QPalette::Inactive, QPalette::Text,
                      frischeFarben_.brush(QPalette::Disabled, QPalette::Text));
        setPalette(grau);
        setAccessibleDescription(QStringLiteral("veraltet"));
    } else {
        setPalette(frischeFarben_);
        setAccessibleDescription(beschreibung_);
    }
}

void Zahlenfeld::setzeBeschreibung(const QString& beschreibung) {
    beschreibung_ = beschreibung;
    if (!veraltet_) setAccessibleDescription(beschreibung_);
}

// A text that fits, or a field with the focus, is QLineEdit's to draw; a
// text too wide is drawn here from its first character in the smaller font.
void Zahlenfeld::paintEvent(QPaintEvent* event) {
    if (hasFocus() || passt(font())) {
        QLineEdit::paintEvent(event);
    } else {
        zeichneZuBreitenText();
    }
    if (!hasFocus()) zeichneRahmen();
}

void Zahlenfeld::zeichneZuBreitenText() {
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect zeile = textRechteck();
    painter.setClipRect(zeile.adjusted(-ZeilenRand, 0, ZeilenRand, 0));

    const QFont schrift = zeichenSchrift();
    const QFontMetrics metrik(schrift);
    painter.setFont(schrift);
    painter.setPen(palette().text().color());
    const int links = zeile.left() + std::max(0, -metrik.minLeftBearing());
    const int oben = zeile.top() + (zeile.height() - metrik.height() + 1) / 2;
    painter.drawText(QPoint(links, oben + metrik.ascent()), text());
}

// Half way between the text and the field's ground, so that it stands out
// from the window around in a light palette as in a dark one, where the
// style's frame nearly vanishes.
void Zahlenfeld::zeichneRahmen() {
    if (!hasFrame()) return;
    QPainter painter(this);
    painter.setPen(gemischt(palette().color(QPalette::Text), palette().color(QPalette::Base), 0.5));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void setzeVeraltet(std::initializer_list<Zahlenfeld*> felder, bool veraltet) {
    for (Zahlenfeld* feld : felder) {
        feld->setVeraltet(veraltet);
    }
}
