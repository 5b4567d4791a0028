#pragma once

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "Fenster.h"

// The dark pixels a widget draws inside `bereich` (widget coordinates):
// text in the window's dark text colours on a light field.
struct Tinte {
    static constexpr int Schwelle = 160;

    QImage bild;
    QRect bereich;
    int links = -1;  // first and last column with ink, -1 without ink
    int rechts = -1;
    int dunkelste = 255;  // lightness of the darkest pixel

    Tinte(QWidget& widget, const QRect& r) : bild(widget.grab().toImage()), bereich(r) {
        for (int x = r.left(); x <= r.right(); ++x) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const int hell = QColor(bild.pixel(x, y)).lightness();
                dunkelste = std::min(dunkelste, hell);
                if (hell < Schwelle) {
                    if (links < 0) links = x;
                    rechts = x;
                }
            }
        }
    }

    // How many rows hold ink in the columns von..bis.
    [[nodiscard]] int zeilenMitTinte(int von, int bis) const {
        int zeilen = 0;
        for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
            for (int x = von; x <= bis; ++x) {
                if (QColor(bild.pixel(x, y)).lightness() < Schwelle) {
                    ++zeilen;
                    break;
                }
            }
        }
        return zeilen;
    }
};

// A left click where a person would click `button`: at `punkt` inside it,
// delivered to the window, after checking that no other widget lies on top.
inline bool klicke(Fenster& f, QPushButton* button, QPoint punkt) {
    const QPoint imFenster = button->mapTo(&f.form, punkt);
    if (QApplication::widgetAt(f.form.mapToGlobal(imFenster)) != button) return false;
    QTest::mouseClick(f.form.windowHandle(), Qt::LeftButton, {}, imFenster);
    return true;
}

// The arrow buttons are clicked near their outer edges, away from the "="
// glyph between them.
inline bool klickePfeil(Fenster& f, const QString& pfeil) {
    const bool rechts = pfeil == QLatin1String("->");
    auto* button =
        f.kind<QPushButton>(rechts ? QStringLiteral("bNachRechts") : QStringLiteral("bNachLinks"));
    return klicke(f, button, QPoint(button->width() / 2, rechts ? 4 : button->height() - 5));
}

// Runs steps of the form "feld=text" (typed key by key) or "->", "<-"
// (the arrow button clicked).
inline bool fuehreAus(Fenster& f, const QStringList& schritte) {
    for (const QString& schritt : schritte) {
        const qsizetype gleich = schritt.indexOf(QLatin1Char('='));
        if (gleich < 0) {
            if (!klickePfeil(f, schritt)) return false;
        } else {
            tippe(f.kind(schritt.left(gleich)), schritt.mid(gleich + 1));
        }
    }
    return true;
}
