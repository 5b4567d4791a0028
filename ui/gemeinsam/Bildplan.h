#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "rechenweg/bild/Bild.h"

// Numbers of a picture as the painters compute with them.
namespace Bildmass {

inline double zahl(Rechenweg::Gross g) { return static_cast<double>(g); }
inline double zahl(const Rechenweg::Bruch& b) { return b.n == 0 ? 0.0 : zahl(b.z) / zahl(b.n); }

// Whole numbers at most about a dozen times along the scale: every 1, 2,
// 5, 10, 20, 50 … wholes.
Rechenweg::Gross zahlenSchritt(Rechenweg::Gross ganze);

}  // namespace Bildmass

// Where a quantity's bar (Bildart::Groesse) and its texts lie.
struct Groessenlage {
    QRectF balken;  // max(teile, markiert) parts long
    qreal teilBreite = 0;
    qreal ganzesEnde = 0;    // the x where the whole ends
    qreal markiertEnde = 0;  // the x where the marked parts end
    // The brackets over the marked parts and under the whole; below 0 for
    // none.
    qreal klammerOben = -1;
    qreal klammerUnten = -1;
    QRectF markiertText;
    QRectF ganzesText;
    // One part's value in each part where it fits there, else once in a
    // line of its own below the bar: "1 Teil = 5 €".
    QString teilText;
    std::vector<QRectF> teilTexte;
    bool teilInTeilen = false;
};

// Where everything of one picture goes inside its rectangle: the strips on
// their common scale, the area model, the line of marks and the texts
// below. All sizes derive from `e`, the height of a line of text.
class Bildplan {
public:
    Bildplan(const Rechenweg::Bild& bild, const QRectF& rechteck, const QFontMetricsF& masse);

    const Rechenweg::Bild& bild() const { return bild_; }
    const QFontMetricsF& masse() const { return masse_; }
    qreal e() const { return e_; }
    const QRectF& innen() const { return innen_; }
    qreal hoehe() const { return hoehe_; }

    // The width of the column of strip labels left of the scale.
    qreal beschriftungsbreite() const { return beschriftung_; }
    // The wholes of the scale and its two ends.
    Rechenweg::Gross ganze() const { return ganze_; }
    qreal links() const { return links_; }
    qreal rechts() const { return rechts_; }
    qreal ganzesBreite() const { return ganzesBreite_; }

    // The top of each strip, in the order of the picture's strips.
    const std::vector<qreal>& zeilen() const { return zeilen_; }
    qreal zeilenhoehe() const;
    qreal kreisDurchmesser() const { return std::min(ganzesBreite_ * 0.92, e_ * 3.4); }
    // The top of the whole numbers under the strips; below 0 for none.
    qreal zahlenZeile() const { return zahlen_; }
    const QRectF& flaeche() const { return flaeche_; }
    // The line of the marks, below 0 for none, and the level of each mark's
    // label above it.
    qreal markenLinie() const { return markenLinie_; }
    const std::vector<int>& ebenen() const { return ebenen_; }
    // The room of mark i's label above the line.
    QRectF markentext(std::size_t i) const;
    const Groessenlage& groessenlage() const { return groesse_; }
    const QRectF& satz() const { return satz_; }
    const QRectF& hinweis() const { return hinweis_; }

    qreal fein() const { return e_ * 0.055; }
    qreal stark() const { return e_ * 0.15; }

    // The left end of whole `k` of the scale, counted from its left end.
    qreal ganzesLinks(Rechenweg::Gross k) const;
    // The point of the value `v` (in wholes) on the scale; between two
    // bars a whole number lies in the middle of the gap.
    qreal x(double v) const;
    // Whole `j` of a strip, counted from 0 outwards, as a whole of the scale.
    Rechenweg::Gross ganzesDesStreifens(const Rechenweg::Streifen& s, Rechenweg::Gross j) const;
    // The part of a whole between the fractions a and b of it (0 ≤ a ≤ b ≤
    // 1), from 0 outwards.
    QRectF teilstueck(const Rechenweg::Streifen& s, Rechenweg::Gross k, double a, double b,
                      qreal oben, qreal h) const;

    struct Lauf {
        double anfang;  // in wholes from 0 outwards
        double ende;
        Rechenweg::Bildfarbe farbe;
    };
    // The coloured runs count parts of 1/wert.n of a whole, also where the
    // strip is proportional and draws no part lines.
    static std::vector<Lauf> laeufe(const Rechenweg::Streifen& s);

    // On paper every line prints at its full width, where the screen shows
    // a line thinner than a pixel faint: part lines closer than twice their
    // width make the bar a solid block there.
    bool zuDichtAufPapier(const Rechenweg::Streifen& s) const;

private:
    // The room of a text wrapped into the picture's width from `y` down.
    QRectF textUnter(qreal y, const std::string& text) const;
    // Labels of the marks over the line, each on the lowest level where it
    // runs into no label placed before it.
    void legeMarkenAn();
    // The quantity's bar and texts from `y` down; returns the y below them.
    qreal legeGroesseAn(qreal y);
    // A text of the width it needs, centred on `mitte`, moved inside the
    // picture.
    QRectF mittig(const QString& text, qreal mitte, qreal y) const;

    const Rechenweg::Bild& bild_;
    const QFontMetricsF& masse_;
    qreal e_;
    QRectF innen_;
    bool hatStreifen_ = false;
    qreal beschriftung_ = 0;
    Rechenweg::Gross ganze_ = 1;
    qreal links_ = 0;
    qreal rechts_ = 0;
    qreal luecke_ = 0;
    qreal ganzesBreite_ = 0;
    std::vector<qreal> zeilen_;
    qreal zahlen_ = -1;
    QRectF flaeche_;
    std::vector<int> ebenen_;
    qreal markenLinie_ = -1;
    Groessenlage groesse_;
    QRectF satz_;
    QRectF hinweis_;
    qreal hoehe_ = 0;
};
