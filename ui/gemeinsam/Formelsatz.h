#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "rechenweg/loesung/Element.h"

class QPainter;

// One thing to draw: a text at its baseline, a fraction bar, or a delimiter
// stretched to the height of what it encloses.
struct Zug {
    enum class Art { Text, Strich, KlammerAuf, KlammerZu, Betrag };
    Art art = Art::Text;
    QRectF ort;          // the ink box; for a text the line box of its font
    QPointF grundlinie;  // where a text starts
    QString text;
};

// A laid-out piece of a row. Coordinates are relative to its left end on the
// mathematical axis (the height of fraction bars and of the minus sign):
// it reaches `hoch` above and `tief` below that axis.
struct Kasten {
    qreal breite = 0;
    qreal hoch = 0;
    qreal tief = 0;
    std::vector<Zug> zuege;

    void verschiebe(qreal dx, qreal dy);
    void haengeAn(Kasten anderer, qreal abstand);
};

// Lays out written rows the way they stand in an exercise book: fractions
// stacked and centred over their bar, mixed numbers as whole part beside a
// fraction, parentheses as tall as their content.
class Formelsatz {
public:
    explicit Formelsatz(const QFont& schrift);

    Kasten setze(const Rechenweg::Zeile& zeile) const;
    Kasten text(const QString& text) const;
    Kasten bruch(Kasten zaehler, Kasten nenner) const;

    // Draws the pieces in `schrift`, moved by `versatz`.
    static void zeichne(QPainter& maler, const std::vector<Zug>& zuege, const QFont& schrift,
                        QPointF versatz);

private:
    Kasten element(const Rechenweg::Element& element) const;
    Kasten begrenzer(Zug::Art art) const;
    qreal abstandZwischen(const Rechenweg::Zeile& zeile, std::size_t links) const;

    QFontMetricsF metrik_;
    qreal achse_;          // height of the axis above the baseline
    qreal strich_;         // thickness of a fraction bar
    qreal luecke_;         // between bar and numerator or denominator
    qreal ueberstand_;     // of the bar beyond the wider of the two
    qreal leer_;           // a blank
    qreal rechenAbstand_;  // on both sides of an operator
};
