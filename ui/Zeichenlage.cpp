/*
 * Computes the x position at which a given character of a line edit starts, in the coordinates of
 * the field's parent. The style supplies the text's left edge and the font metrics the width
 * before the character.
 */
#include "ui/Zeichenlage.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

// QLineEdit keeps this fixed gap between its contents rectangle (inside the
// frame and the text margins) and the first character.
constexpr int ZeilenRand = 2;

// Describes the field to the style as a sunken line edit, since frame width and inner rectangle
// depend on the style in use.
int TextAnfang(const QLineEdit& feld) {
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

}  // namespace

int ZeichenLinks(const QLineEdit& feld, int zeichen) {
    const QString text = feld.text();
    // Characters count from 1, and smaller values are treated as 1. Positions past the end advance
    // by spaces: character 5 of "12" lies two characters and two spaces in.
    const int davor = std::max(zeichen - 1, 0);
    const int imText = std::min(davor, static_cast<int>(text.size()));
    const QFontMetrics metrik(feld.font());
    const int breite = metrik.horizontalAdvance(text.left(imText)) +
                       (davor - imText) * metrik.horizontalAdvance(QLatin1Char(' '));
    return feld.x() + TextAnfang(feld) + breite;
}
