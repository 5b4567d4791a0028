#include "ui/hauptfenster/Zeichenlage.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

// QLineEdit keeps this fixed gap between its contents rectangle (inside the
// frame and the text margins) and the first character.
constexpr int ZeilenRand = 2;

int textAnfang(const QLineEdit& feld) {
    QStyleOptionFrame option;
    option.initFrom(&feld);
    option.rect = feld.contentsRect();
    option.lineWidth = feld.hasFrame()
                           ? feld.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &feld)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (feld.isReadOnly()) {
        option.state |= QStyle::State_ReadOnly;
    }
    const QRect inhalt = feld.style()->subElementRect(QStyle::SE_LineEditContents, &option, &feld);
    return inhalt.left() + feld.textMargins().left() + ZeilenRand;
}

// How far the field has scrolled its text to the left. Qt keeps the offset
// private, so it is measured: the cursor boundary after the character p in
// the middle of the view is found with cursorPositionAt and compared with
// where that boundary lies in the unscrolled text.
int verschiebung(QLineEdit& feld, const QFontMetrics& metrik) {
    const QString text = feld.text();
    const QRect sichtbar = feld.contentsRect();
    if (metrik.horizontalAdvance(text) < sichtbar.width() - 2 * ZeilenRand) return 0;

    const int y = sichtbar.center().y();
    const int p = feld.cursorPositionAt(QPoint(sichtbar.center().x(), y));
    if (p >= text.size()) return 0;
    int links = sichtbar.left();
    int rechts = sichtbar.right();
    while (links < rechts) {  // first x whose nearest cursor position lies past p
        const int mitte = (links + rechts) / 2;
        if (feld.cursorPositionAt(QPoint(mitte, y)) > p) {
            rechts = mitte;
        } else {
            links = mitte + 1;
        }
    }
    const int ungescrollt = textAnfang(feld) + metrik.horizontalAdvance(text.left(p)) +
                            (metrik.horizontalAdvance(text.at(p)) + 1) / 2;
    return std::max(ungescrollt - links, 0);
}

}  // namespace

int zeichenLinks(QLineEdit& feld, int zeichen) {
    const QString text = feld.text();
    const int davor = std::max(zeichen - 1, 0);
    const int imText = std::min(davor, static_cast<int>(text.size()));
    const QFontMetrics metrik(feld.font());
    const int breite = metrik.horizontalAdvance(text.left(imText)) +
                       (davor - imText) * metrik.horizontalAdvance(QLatin1Char(' '));
    return feld.x() + textAnfang(feld) + breite - verschiebung(feld, metrik);
}
