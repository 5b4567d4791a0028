#include "ui/gemeinsam/Bildmaler.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "rechenweg/loesung/Zahltext.h"
#include "ui/gemeinsam/Teilungsmaler.h"
#include "ui/gemeinsam/Zahlzeichen.h"

namespace {

using namespace Rechenweg;

double zahl(Gross g) { return static_cast<double>(g); }
double zahl(const Bruch& b) { return b.n == 0 ? 0.0 : zahl(b.z) / zahl(b.n); }

QColor gemischt(const QColor& a, const QColor& b, qreal anteilB) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * anteilB,
                            a.greenF() + (b.greenF() - a.greenF()) * anteilB,
                            a.blueF() + (b.blueF() - a.blueF()) * anteilB);
}

// The direction of the hatching of each colour, in degrees from the
// horizontal: the first fraction "/", the second "\", the result
// horizontal, the pupil's value vertical.
std::vector<qreal> schraffurWinkel(Bildfarbe farbe) {
    switch (farbe) {
        case Bildfarbe::Erster:
            return {45};
        case Bildfarbe::Zweiter:
            return {135};
        case Bildfarbe::Ergebnis:
            return {0};
        case Bildfarbe::Schueler:
            return {90};
    }
    return {};
}

// The area in the colour, its hatching drawn as lines so that it stays
// vector on paper.
void fuelle(QPainter& maler, const QPainterPath& gebiet, Bildfarbe farbe, qreal e) {
    const QColor grund = Bildmaler::fuellung(farbe);
    maler.save();
    maler.setPen(Qt::NoPen);
    maler.fillPath(gebiet, grund);
    maler.setClipPath(gebiet, Qt::IntersectClip);
    maler.setPen(QPen(grund.darker(190), e * 0.07));
    const QRectF r = gebiet.boundingRect();
    const qreal abstand = e * 0.32;
    const QPointF mitte = r.center();
    const qreal radius = std::hypot(r.width(), r.height()) / 2 + abstand;
    for (const qreal winkel : schraffurWinkel(farbe)) {
        const qreal bogen = winkel * M_PI / 180;
        const QPointF laengs(std::cos(bogen), -std::sin(bogen));
        const QPointF quer(-laengs.y(), laengs.x());
        for (qreal d = -radius; d <= radius; d += abstand) {
            const QPointF punkt = mitte + quer * d;
            maler.drawLine(punkt - laengs * radius, punkt + laengs * radius);
        }
    }
    maler.restore();
}

void fuelle(QPainter& maler, const QRectF& rechteck, Bildfarbe farbe, qreal e) {
    QPainterPath gebiet;
    gebiet.addRect(rechteck);
    fuelle(maler, gebiet, farbe, e);
}

// Whole numbers at most about a dozen times along the scale: every 1, 2,
// 5, 10, 20, 50 … wholes.
Gross zahlenSchritt(Gross ganze) {
    Gross schritt = 1;
    for (int i = 0; ganze / schritt > 12; ++i) schritt = i % 3 == 1 ? schritt * 5 / 2 : schritt * 2;
    return schritt;
}

// Where everything of one picture goes inside its rectangle. All sizes
// derive from `e`, the height of a line of text.
class Plan {
public:
    Plan(const Bild& bild, const QRectF& rechteck, const QFontMetricsF& masse)
        : bild_(bild), masse_(masse), e_(masse.height()) {
        const qreal rand = e_ * 0.5;
        innen_ = rechteck.adjusted(rand, rand, -rand, -rand);
        hatStreifen_ = bild.art != Bildart::Keins && !bild.streifen.empty();
        for (const Streifen& s : bild.streifen)
            beschriftung_ = std::max(
                beschriftung_, masse.horizontalAdvance(QString::fromStdString(s.beschriftung)));
        if (beschriftung_ > 0)
            beschriftung_ = std::min(beschriftung_ + e_ * 0.6, innen_.width() * 0.4);
        ganze_ = std::max<Gross>(1, bild.ganzeLinks + bild.ganzeRechts);
        // Room for the minus mark left of a negative strip.
        const qreal linksMinus = bild.ganzeLinks > 0 ? e_ * 1.3 : 0;
        links_ = innen_.left() + beschriftung_ + linksMinus;
        rechts_ = std::max(links_ + e_, innen_.right() - e_ * 0.4);
        const bool strahl = bild.form == Bildform::Zahlenstrahl || bild.art == Bildart::Messen ||
                            bild.art == Bildart::Zahlenstrahl;
        luecke_ = strahl || ganze_ == 1 || ganze_ > maxGanzeExakt ? 0 : e_ * 0.35;
        ganzesBreite_ = (rechts_ - links_ - luecke_ * zahl(ganze_ - 1)) / zahl(ganze_);

        qreal y = innen_.top();
        const bool teilen = bild.art == Bildart::Teilen && hatStreifen_;
        if ((bild.art == Bildart::Messen || teilen) && hatStreifen_) y += e_ * 2.0;
        if (hatStreifen_) {
            for (std::size_t i = 0; i < bild.streifen.size(); ++i) {
                if (i > 0) y += e_ * 0.5;
                zeilen_.push_back(y);
                y += zeilenhoehe();
            }
            if (bild.form != Bildform::Zahlenstrahl &&
                (bild.ganzeLinks > 0 || bild.ganzeRechts > 1 || bild.art == Bildart::Messen)) {
                zahlen_ = y + e_ * 0.15;
                y += e_ * 1.2;
            }
        }
        if (teilen) {
            y += e_ * 0.4;
            satz_ = textUnter(y, bild.teilung.satz);
            y += satz_.height();
        }
        if (bild.art == Bildart::Flaeche) {
            if (y > innen_.top()) y += e_ * 0.6;
            flaeche_ = QRectF(innen_.left() + beschriftung_, y, 0, 0);
            const qreal seite = std::min(innen_.width() - beschriftung_ - e_ * 4, e_ * 6.5);
            flaeche_.setSize(QSizeF(seite, seite));
            y += seite + e_ * 1.2;
        }
        if (bild.art != Bildart::Keins && !bild.marken.empty()) {
            if (y > innen_.top()) y += e_ * 0.6;
            legeMarkenAn();
            const int ebenen =
                ebenen_.empty() ? 0 : *std::max_element(ebenen_.begin(), ebenen_.end()) + 1;
            markenLinie_ = y + e_ * (1.2 * ebenen + 0.6);
            y = markenLinie_ + e_ * 1.6;
        }
        if (!bild.hinweis.empty()) {
            if (y > innen_.top()) y += e_ * 0.4;
            hinweis_ = textUnter(y, bild.hinweis);
            y += hinweis_.height();
        }
        hoehe_ = y - innen_.top() + rand * 2;
        if (y == innen_.top()) hoehe_ = 0;
    }

    qreal hoehe() const { return hoehe_; }

    // On paper every line prints at its full width, where the screen shows
    // a line thinner than a pixel faint: part lines closer than twice their
    // width make the bar a solid block there.
    bool zuDichtAufPapier(const Streifen& s) const {
        if (bild_.form == Bildform::Kreis || s.teileJeGanzes <= 1) return false;
        const qreal strich = s.gruppe <= 1 ? stark() : fein();
        return ganzesBreite_ / zahl(s.teileJeGanzes) < 2 * strich;
    }

    void zeichne(QPainter& maler, const QFont& schrift, const Bildmaler::Farben& farben,
                 Bildmaler::Beschriftung beschriftung) {
        maler_ = &maler;
        farben_ = farben;
        alsLinien_ = beschriftung == Bildmaler::Beschriftung::AlsLinien;
        maler.save();
        maler.setRenderHint(QPainter::Antialiasing, true);
        maler.setFont(schrift);
        if (bild_.art == Bildart::Messen && hatStreifen_) zeichneBoegen();
        for (std::size_t i = 0; i < zeilen_.size(); ++i)
            zeichneStreifen(bild_.streifen[i], zeilen_[i]);
        if (!zeilen_.empty() && bild_.ganzeLinks > 0 && bild_.form != Bildform::Zahlenstrahl)
            zeichneNullachse();
        if (zahlen_ >= 0) zeichneZahlen(zahlen_);
        if (bild_.art == Bildart::Teilen && !zeilen_.empty()) zeichneTeilung();
        if (bild_.art == Bildart::Flaeche) zeichneFlaeche();
        if (markenLinie_ >= 0) zeichneMarken();
        maler.setPen(farben_.tinte);
        for (const auto& [platz, text] :
             {std::pair{satz_, &bild_.teilung.satz}, std::pair{hinweis_, &bild_.hinweis}})
            if (!platz.isEmpty())
                maler.drawText(platz, Qt::TextWordWrap | Qt::AlignLeft,
                               QString::fromStdString(*text));
        maler.restore();
    }

private:
    // The room of a text wrapped into the picture's width from `y` down.
    QRectF textUnter(qreal y, const std::string& text) const {
        QRectF platz =
            masse_.boundingRect(QRectF(innen_.left(), y, innen_.width(), 1e9),
                                Qt::TextWordWrap | Qt::AlignLeft, QString::fromStdString(text));
        platz.setLeft(innen_.left());
        platz.setWidth(innen_.width());
        return platz;
    }

    void zeichneTeilung() {
        Teilungsmaler::Lage lage;
        lage.x = [this](double v) { return x(v); };
        lage.oben = zeilen_.front();
        lage.hoehe = zeilenhoehe();
        lage.e = e_;
        lage.tinte = farben_.tinte;
        lage.markiert = Bildmaler::fuellung(Bildfarbe::Ergebnis);
        lage.schreibe = [this](const QRectF& r, int ausrichtung, const QString& text) {
            schreibe(r, ausrichtung, text);
        };
        Teilungsmaler::zeichne(*maler_, bild_.teilung, lage);
    }

    // A label in the rectangle, aligned as by drawText(): as text, or as the
    // outlines of its letters in the pen's colour.
    void schreibe(const QRectF& r, int ausrichtung, const QString& text) {
        if (!alsLinien_) {
            maler_->drawText(r, ausrichtung, text);
            return;
        }
        QFont schrift = maler_->font();
        const QPaintDevice* geraet = maler_->device();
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
        maler_->fillPath(umrisse, maler_->pen().color());
    }

    qreal zeilenhoehe() const {
        switch (bild_.form) {
            case Bildform::Kreis:
                return kreisDurchmesser();
            case Bildform::Zahlenstrahl:
                return e_ * 2.6;
            case Bildform::Balken:
                break;
        }
        return e_ * 1.5;
    }

    qreal kreisDurchmesser() const { return std::min(ganzesBreite_ * 0.92, e_ * 3.4); }

    qreal fein() const { return e_ * 0.055; }
    qreal stark() const { return e_ * 0.15; }
    QColor feineTinte() const { return gemischt(farben_.tinte, farben_.papier, 0.45); }

    // The left end of whole `k` of the scale, counted from its left end.
    qreal ganzesLinks(Gross k) const { return links_ + zahl(k) * (ganzesBreite_ + luecke_); }

    // The point of the value `v` (in wholes) on the scale; between two
    // bars a whole number lies in the middle of the gap.
    qreal x(double v) const {
        const double t = v + zahl(bild_.ganzeLinks);
        const double k = std::floor(t);
        if (t == k && k > 0) return ganzesLinks(static_cast<Gross>(k)) - luecke_ / 2;
        const double innerhalb = std::clamp(k, 0.0, zahl(ganze_ - 1));
        return ganzesLinks(static_cast<Gross>(innerhalb)) + (t - innerhalb) * ganzesBreite_;
    }

    // Whole `j` of a strip, counted from 0 outwards, as a whole of the scale.
    Gross ganzesDesStreifens(const Streifen& s, Gross j) const {
        return s.wert.z < 0 ? bild_.ganzeLinks - 1 - j : bild_.ganzeLinks + j;
    }

    // The part of a whole between the fractions a and b of it (0 ≤ a ≤ b ≤
    // 1), from 0 outwards.
    QRectF teilstueck(const Streifen& s, Gross k, double a, double b, qreal oben, qreal h) const {
        const qreal l = ganzesLinks(k);
        if (s.wert.z < 0)
            return QRectF(l + (1 - b) * ganzesBreite_, oben, (b - a) * ganzesBreite_, h);
        return QRectF(l + a * ganzesBreite_, oben, (b - a) * ganzesBreite_, h);
    }

    struct Lauf {
        double anfang;  // in wholes from 0 outwards
        double ende;
        Bildfarbe farbe;
    };

    // The coloured runs count parts of 1/wert.n of a whole, also where the
    // strip is proportional and draws no part lines.
    std::vector<Lauf> laeufe(const Streifen& s) const {
        std::vector<Lauf> liste;
        const double teile = zahl(s.teileJeGanzes > 0 ? s.teileJeGanzes : s.wert.n);
        if (teile <= 0) return liste;
        for (const Faerbung& f : s.faerbungen)
            liste.push_back({zahl(f.anfang) / teile, zahl(f.anfang + f.anzahl) / teile, f.farbe});
        return liste;
    }

    void zeichneBeschriftung(const Streifen& s, qreal oben, qreal h) {
        if (s.beschriftung.empty()) return;
        const QRectF platz(innen_.left(), oben, beschriftung_ - e_ * 0.4, h);
        maler_->setPen(farben_.tinte);
        schreibe(platz, Qt::AlignLeft | Qt::AlignVCenter,
                 masse_.elidedText(QString::fromStdString(s.beschriftung), Qt::ElideRight,
                                   platz.width()));
    }

    void zeichneMinus(const Streifen& s, qreal mitte) {
        if (s.wert.z >= 0) return;
        const qreal ende = ganzesLinks(ganzesDesStreifens(s, std::max<Gross>(1, s.ganze) - 1));
        const qreal laenge = e_ * 0.7;
        const QPointF a(ende - e_ * 0.3 - laenge, mitte);
        maler_->setPen(QPen(farben_.tinte, e_ * 0.18, Qt::SolidLine, Qt::FlatCap));
        maler_->drawLine(a, a + QPointF(laenge, 0));
    }

    void zeichneStreifen(const Streifen& s, qreal oben) {
        const qreal h = zeilenhoehe();
        zeichneBeschriftung(s, oben, h);
        switch (bild_.form) {
            case Bildform::Balken:
                zeichneBalken(s, oben, h);
                break;
            case Bildform::Kreis:
                zeichneKreise(s, oben, h);
                break;
            case Bildform::Zahlenstrahl:
                zeichneStrahl(s, oben);
                break;
        }
    }

    void zeichneBalken(const Streifen& s, qreal oben, qreal h) {
        const Gross ganze = std::max<Gross>(1, s.ganze);
        const std::vector<Lauf> liste = laeufe(s);
        for (Gross j = 0; j < ganze; ++j) {
            const Gross k = ganzesDesStreifens(s, j);
            const QRectF kasten(ganzesLinks(k), oben, ganzesBreite_, h);
            maler_->fillRect(kasten, farben_.papier);
            for (const Lauf& lauf : liste) {
                const double a = std::max(lauf.anfang, zahl(j)) - zahl(j);
                const double b = std::min(lauf.ende, zahl(j + 1)) - zahl(j);
                if (b > a) fuelle(*maler_, teilstueck(s, k, a, b, oben, h), lauf.farbe, e_);
            }
            if (s.teileJeGanzes > 1) {
                const Gross gruppe = std::max<Gross>(1, s.gruppe);
                const QPen feinerStift(feineTinte(), fein());
                const QPen starkerStift(farben_.tinte, stark());
                for (Gross t = 1; t < s.teileJeGanzes; ++t) {
                    const qreal px =
                        kasten.left() + zahl(t) / zahl(s.teileJeGanzes) * ganzesBreite_;
                    const bool grenze = t % gruppe == 0;
                    maler_->setPen(grenze ? starkerStift : feinerStift);
                    maler_->drawLine(QPointF(px, oben), QPointF(px, oben + h));
                }
            }
            maler_->setPen(QPen(farben_.tinte, stark()));
            maler_->setBrush(Qt::NoBrush);
            maler_->drawRect(kasten);
        }
        zeichneMinus(s, oben + h / 2);
    }

    void zeichneKreise(const Streifen& s, qreal oben, qreal h) {
        const Gross ganze = std::max<Gross>(1, s.ganze);
        const std::vector<Lauf> liste = laeufe(s);
        const qreal d = h;
        for (Gross j = 0; j < ganze; ++j) {
            const Gross k = ganzesDesStreifens(s, j);
            // At the end of its room nearer to 0.
            const qreal links = s.wert.z < 0 ? ganzesLinks(k) + ganzesBreite_ - d : ganzesLinks(k);
            const QRectF kreis(links, oben, d, d);
            QPainterPath scheibe;
            scheibe.addEllipse(kreis);
            maler_->fillPath(scheibe, farben_.papier);
            // Clockwise from the top, as on a clock face.
            const auto winkel = [](double anteil) { return 90.0 - anteil * 360.0; };
            for (const Lauf& lauf : liste) {
                const double a = std::max(lauf.anfang, zahl(j)) - zahl(j);
                const double b = std::min(lauf.ende, zahl(j + 1)) - zahl(j);
                if (b <= a) continue;
                QPainterPath sektor;
                sektor.moveTo(kreis.center());
                sektor.arcTo(kreis, winkel(a), -(b - a) * 360.0);
                sektor.closeSubpath();
                fuelle(*maler_, sektor, lauf.farbe, e_);
            }
            if (s.teileJeGanzes > 1) {
                const Gross gruppe = std::max<Gross>(1, s.gruppe);
                for (Gross t = 0; t < s.teileJeGanzes; ++t) {
                    const double bogen = winkel(zahl(t) / zahl(s.teileJeGanzes)) * M_PI / 180;
                    const QPointF rand =
                        kreis.center() + QPointF(std::cos(bogen), -std::sin(bogen)) * d / 2;
                    maler_->setPen(t % gruppe == 0 ? QPen(farben_.tinte, stark())
                                                   : QPen(feineTinte(), fein()));
                    maler_->drawLine(kreis.center(), rand);
                }
            }
            maler_->setPen(QPen(farben_.tinte, stark()));
            maler_->setBrush(Qt::NoBrush);
            maler_->drawEllipse(kreis);
        }
        zeichneMinus(s, oben + h / 2);
    }

    // The scale as a line with the whole numbers below; the strip as a band
    // on it with a tick at every part.
    void zeichneStrahl(const Streifen& s, qreal oben) {
        const qreal linie = oben + e_ * 0.8;
        const qreal band = e_ * 0.55;
        for (const Lauf& lauf : laeufe(s)) {
            const double vorzeichen = s.wert.z < 0 ? -1 : 1;
            const qreal a = x(vorzeichen * lauf.anfang);
            const qreal b = x(vorzeichen * lauf.ende);
            fuelle(*maler_, QRectF(std::min(a, b), linie - band / 2, std::fabs(b - a), band),
                   lauf.farbe, e_);
        }
        maler_->setPen(QPen(farben_.tinte, stark() * 0.8));
        maler_->drawLine(QPointF(links_, linie), QPointF(rechts_, linie));
        // The wholes, longer than the ticks of the parts.
        maler_->setPen(QPen(farben_.tinte, stark()));
        for (Gross g = -bild_.ganzeLinks; g <= bild_.ganzeRechts; ++g)
            maler_->drawLine(QPointF(x(zahl(g)), linie - e_ * 0.45),
                             QPointF(x(zahl(g)), linie + e_ * 0.45));
        const Gross ganze = std::max<Gross>(1, s.ganze);
        if (s.teileJeGanzes > 1) {
            const Gross gruppe = std::max<Gross>(1, s.gruppe);
            const double vorzeichen = s.wert.z < 0 ? -1 : 1;
            for (Gross t = 1; t < ganze * s.teileJeGanzes; ++t) {
                if (t % s.teileJeGanzes == 0) continue;
                const qreal px = x(vorzeichen * zahl(t) / zahl(s.teileJeGanzes));
                const qreal laenge = t % gruppe == 0 ? e_ * 0.3 : e_ * 0.18;
                maler_->setPen(t % gruppe == 0 ? QPen(farben_.tinte, stark() * 0.7)
                                               : QPen(feineTinte(), fein()));
                maler_->drawLine(QPointF(px, linie - laenge), QPointF(px, linie + laenge));
            }
        }
        zeichneWert(s, linie);
        zeichneZahlen(linie + e_ * 0.5);
    }

    // The point of the strip's value, a clear minus mark beside a negative one.
    void zeichneWert(const Streifen& s, qreal linie) {
        const QPointF punkt(x(zahl(s.wert)), linie);
        maler_->setPen(QPen(farben_.tinte, fein()));
        maler_->setBrush(farben_.tinte);
        maler_->drawEllipse(punkt, e_ * 0.16, e_ * 0.16);
        maler_->setBrush(Qt::NoBrush);
        if (s.wert.z < 0) {
            maler_->setPen(QPen(farben_.tinte, e_ * 0.2, Qt::SolidLine, Qt::FlatCap));
            maler_->drawLine(punkt + QPointF(-e_ * 0.45, -e_ * 0.8),
                             punkt + QPointF(e_ * 0.45, -e_ * 0.8));
        }
    }

    // The whole numbers under the scale, with a tick at each.
    void zeichneZahlen(qreal oben) {
        const Gross schritt = zahlenSchritt(ganze_);
        maler_->setPen(farben_.tinte);
        for (Gross g = -bild_.ganzeLinks; g <= bild_.ganzeRechts; ++g) {
            if (g % schritt != 0 && g != -bild_.ganzeLinks && g != bild_.ganzeRechts) continue;
            const qreal px = x(zahl(g));
            const QString text = zahlMitMinuszeichen(g);
            const qreal breite = masse_.horizontalAdvance(text) + e_ * 0.2;
            schreibe(QRectF(px - breite / 2, oben, breite, e_), Qt::AlignCenter, text);
        }
    }

    void zeichneNullachse() {
        const qreal px = x(0);
        maler_->setPen(QPen(farben_.tinte, stark()));
        maler_->drawLine(QPointF(px, zeilen_.front() - e_ * 0.3),
                         QPointF(px, zeilen_.back() + zeilenhoehe() + e_ * 0.2));
    }

    // Whole jumps as arcs in the divisor's colour, numbered where there is
    // room; a last jump that does not fit drawn at its full length, dotted,
    // and solid only as far as the dividend reaches, ending in a tick.
    void zeichneBoegen() {
        const Messung& m = bild_.messung;
        const double sprung = zahl(m.sprung);
        if (sprung == 0) return;
        const qreal grund = zeilen_.front() - e_ * 0.1;
        const QColor farbe = Bildmaler::fuellung(Bildfarbe::Zweiter).darker(140);
        const auto weg = [&](qreal a, qreal b) {
            const qreal hoch = std::min(e_ * 1.5, std::max(e_ * 0.5, std::fabs(b - a) * 0.6));
            QPainterPath pfad(QPointF(a, grund));
            pfad.cubicTo(QPointF(a, grund - hoch), QPointF(b, grund - hoch), QPointF(b, grund));
            return std::pair{pfad, hoch};
        };
        const Gross spruenge = std::min<Gross>(m.ganzeSpruenge, 1000);
        for (Gross i = 0; i < spruenge; ++i) {
            const qreal a = x(zahl(i) * sprung);
            const qreal b = x(zahl(i + 1) * sprung);
            const auto [pfad, hoch] = weg(a, b);
            maler_->setPen(QPen(farbe, stark()));
            maler_->drawPath(pfad);
            const qreal spitze = e_ * 0.25;
            maler_->drawLine(QPointF(b, grund), QPointF(b - spitze, grund - spitze));
            maler_->drawLine(QPointF(b, grund), QPointF(b + spitze * 0.4, grund - spitze));
            const QString text = QString::number(static_cast<qlonglong>(i + 1));
            if (b - a >= masse_.horizontalAdvance(text) + e_ * 0.3) {
                maler_->setPen(farben_.tinte);
                schreibe(QRectF(a, grund - hoch * 0.75 - e_, b - a, e_), Qt::AlignCenter, text);
            }
        }
        if (m.rest.z == 0) return;
        const double von = zahl(spruenge) * sprung;
        const qreal a = x(von);
        const qreal ende = x(von + zahl(m.rest) * sprung);
        const auto [pfad, hoch] = weg(a, std::min(x(von + sprung), rechts_));
        maler_->setPen(QPen(feineTinte(), fein() * 2, Qt::DotLine));
        maler_->drawPath(pfad);
        maler_->save();
        maler_->setClipRect(QRectF(QPointF(a - e_, grund - hoch - e_), QPointF(ende, grund)),
                            Qt::IntersectClip);
        maler_->setPen(QPen(farbe, stark()));
        maler_->drawPath(pfad);
        maler_->restore();
        maler_->setPen(QPen(farbe, stark()));
        maler_->drawLine(QPointF(ende, grund - hoch * 0.9), QPointF(ende, grund));
    }

    void zeichneFlaeche() {
        const Flaechenmodell& f = bild_.flaeche;
        const QRectF q = flaeche_;
        const qreal spalte = q.width() / zahl(std::max<Gross>(1, f.spalten));
        const qreal zeile = q.height() / zahl(std::max<Gross>(1, f.zeilen));
        maler_->fillRect(q, farben_.papier);
        const QRectF spalten(q.left(), q.top(), spalte * zahl(f.gefaerbteSpalten), q.height());
        const QRectF zeilen(q.left(), q.top(), q.width(), zeile * zahl(f.gefaerbteZeilen));
        if (!spalten.isEmpty()) fuelle(*maler_, spalten, Bildfarbe::Erster, e_);
        if (!zeilen.isEmpty()) fuelle(*maler_, zeilen, Bildfarbe::Zweiter, e_);
        const QRectF ueberlapp = spalten & zeilen;
        if (!ueberlapp.isEmpty()) fuelle(*maler_, ueberlapp, Bildfarbe::Ergebnis, e_);
        maler_->setPen(QPen(feineTinte(), fein() * 1.5));
        for (Gross i = 1; i < f.spalten; ++i)
            maler_->drawLine(QPointF(q.left() + spalte * zahl(i), q.top()),
                             QPointF(q.left() + spalte * zahl(i), q.bottom()));
        for (Gross i = 1; i < f.zeilen; ++i)
            maler_->drawLine(QPointF(q.left(), q.top() + zeile * zahl(i)),
                             QPointF(q.right(), q.top() + zeile * zahl(i)));
        maler_->setPen(QPen(farben_.tinte, stark()));
        maler_->drawRect(q);
        // The factors: the coloured columns of all below, the coloured rows
        // of all to the right.
        const auto bruch = [](Gross z, Gross n) {
            return zahlMitMinuszeichen(z) + QLatin1Char('/') + zahlMitMinuszeichen(n);
        };
        schreibe(QRectF(q.left(), q.bottom() + e_ * 0.2, std::max(spalten.width(), e_ * 2), e_),
                 Qt::AlignCenter, bruch(f.gefaerbteSpalten, f.spalten));
        schreibe(QRectF(q.right() + e_ * 0.4, q.top(), e_ * 4, std::max(zeilen.height(), e_)),
                 Qt::AlignLeft | Qt::AlignVCenter, bruch(f.gefaerbteZeilen, f.zeilen));
    }

    // Labels of the marks over the line, lifted a level where they would
    // run into the label to their left.
    void legeMarkenAn() {
        std::vector<qreal> ende;
        for (const Marke& marke : bild_.marken) {
            const QString text = QString::fromStdString(marke.beschriftung);
            const qreal breite = masse_.horizontalAdvance(text);
            const qreal links = x(zahl(marke.wert)) - breite / 2;
            int ebene = 0;
            while (ebene < static_cast<int>(ende.size()) &&
                   ende[static_cast<std::size_t>(ebene)] > links - e_ * 0.3)
                ++ebene;
            if (ebene == static_cast<int>(ende.size())) ende.push_back(0);
            ende[static_cast<std::size_t>(ebene)] = links + breite;
            ebenen_.push_back(ebene);
        }
    }

    void zeichneMarken() {
        const qreal linie = markenLinie_;
        maler_->setPen(QPen(farben_.tinte, stark() * 0.8));
        maler_->drawLine(QPointF(links_, linie), QPointF(rechts_, linie));
        const Gross schritt = zahlenSchritt(ganze_);
        for (Gross g = -bild_.ganzeLinks; g <= bild_.ganzeRechts; ++g) {
            if (g % schritt != 0 && g != -bild_.ganzeLinks && g != bild_.ganzeRechts) continue;
            const qreal px = x(zahl(g));
            maler_->setPen(QPen(farben_.tinte, g == 0 ? stark() : stark() * 0.6));
            maler_->drawLine(QPointF(px, linie - e_ * 0.3), QPointF(px, linie + e_ * 0.3));
        }
        zeichneZahlen(linie + e_ * 0.4);
        for (std::size_t i = 0; i < bild_.marken.size(); ++i) {
            const Marke& marke = bild_.marken[i];
            const QPointF punkt(x(zahl(marke.wert)), linie);
            const qreal r = marke.betont ? e_ * 0.26 : e_ * 0.16;
            const QColor farbe =
                marke.betont ? Bildmaler::fuellung(Bildfarbe::Ergebnis) : farben_.tinte;
            maler_->setPen(QPen(farben_.tinte, fein()));
            maler_->setBrush(farbe);
            maler_->drawEllipse(punkt, r, r);
            maler_->setBrush(Qt::NoBrush);
            const QString text = QString::fromStdString(marke.beschriftung);
            const qreal breite = masse_.horizontalAdvance(text) + e_ * 0.2;
            const qreal unten = linie - e_ * (0.45 + 1.2 * ebenen_[i]);
            if (ebenen_[i] > 0) {
                maler_->setPen(QPen(feineTinte(), fein()));
                maler_->drawLine(punkt - QPointF(0, r), QPointF(punkt.x(), unten));
            }
            QFont schrift = maler_->font();
            schrift.setBold(marke.betont);
            maler_->setFont(schrift);
            maler_->setPen(farben_.tinte);
            schreibe(QRectF(punkt.x() - breite / 2, unten - e_, breite, e_),
                     Qt::AlignHCenter | Qt::AlignBottom, text);
            schrift.setBold(false);
            maler_->setFont(schrift);
        }
    }

    const Bild& bild_;
    const QFontMetricsF& masse_;
    qreal e_;
    QRectF innen_;
    bool hatStreifen_ = false;
    qreal beschriftung_ = 0;
    Gross ganze_ = 1;
    qreal links_ = 0;
    qreal rechts_ = 0;
    qreal luecke_ = 0;
    qreal ganzesBreite_ = 0;
    std::vector<qreal> zeilen_;
    qreal zahlen_ = -1;
    QRectF flaeche_;
    std::vector<int> ebenen_;
    qreal markenLinie_ = -1;
    QRectF satz_;
    QRectF hinweis_;
    qreal hoehe_ = 0;
    QPainter* maler_ = nullptr;
    Bildmaler::Farben farben_;
    bool alsLinien_ = false;
};

// The picture as drawn on `geraet`: on paper, a strip whose part lines
// would be too dense is drawn as the screen draws one past its limit,
// proportional without part lines, and the note says what a part is.
Bild fuerGeraet(const Bild& bild, const QRectF& rechteck, const QFontMetricsF& masse,
                const QPaintDevice* geraet) {
    if (dynamic_cast<const QPagedPaintDevice*>(geraet) == nullptr) return bild;
    const Plan plan(bild, rechteck, masse);
    Bild gedruckt = bild;
    bool gelichtet = false;
    for (Streifen& s : gedruckt.streifen) {
        if (!plan.zuDichtAufPapier(s)) continue;
        s.teileJeGanzes = 0;
        s.gruppe = 1;
        gelichtet = true;
    }
    if (!gelichtet) return bild;
    const std::string vorn = "zu viele Teile zum Zeichnen: 1 Teil = ";
    std::vector<std::string> teile;
    for (const Streifen& s : gedruckt.streifen) {
        const std::string teil = "1/" + zahlAlsText(s.wert.n);
        if (s.teileJeGanzes == 0 && std::find(teile.begin(), teile.end(), teil) == teile.end())
            teile.push_back(teil);
    }
    std::string hinweis = vorn + teile.front();
    for (std::size_t i = 1; i < teile.size(); ++i)
        hinweis += (i + 1 == teile.size() ? " bzw. " : ", ") + teile[i];
    if (!gedruckt.hinweis.empty() && !gedruckt.hinweis.starts_with(vorn))
        hinweis = gedruckt.hinweis + " " + hinweis;
    gedruckt.hinweis = hinweis;
    return gedruckt;
}

}  // namespace

namespace Bildmaler {

Farben farbenVon(const QPalette& palette) {
    return {palette.color(QPalette::Text), palette.color(QPalette::Base)};
}

QColor fuellung(Bildfarbe farbe) {
    switch (farbe) {
        case Bildfarbe::Erster:
            return QColor(0xE6, 0x9F, 0x00);
        case Bildfarbe::Zweiter:
            return QColor(0x56, 0xB4, 0xE9);
        case Bildfarbe::Ergebnis:
            return QColor(0x00, 0x9E, 0x73);
        case Bildfarbe::Schueler:
            return QColor(0xD5, 0x5E, 0x00);
    }
    return {};
}

qreal hoehe(const Bild& bild, qreal breite, const QFont& schrift, const QPaintDevice* geraet) {
    const QFontMetricsF masse(schrift, geraet);
    const QRectF rechteck(0, 0, breite, 0);
    return Plan(fuerGeraet(bild, rechteck, masse, geraet), rechteck, masse).hoehe();
}

qreal bevorzugteBreite(const QFont& schrift, const QPaintDevice* geraet) {
    return QFontMetricsF(schrift, geraet).height() * 24;
}

void zeichne(QPainter& maler, const QRectF& rechteck, const Bild& bild, const QFont& schrift,
             const Farben& farben, Beschriftung beschriftung) {
    const QFontMetricsF masse(schrift, maler.device());
    const Bild gezeichnet = fuerGeraet(bild, rechteck, masse, maler.device());
    Plan(gezeichnet, rechteck, masse).zeichne(maler, schrift, farben, beschriftung);
}

QString beschreibung(const Bild& bild) {
    QString text = QString::fromStdString(bild.beschreibung);
    // Without a picture the description already says the note.
    if (!bild.hinweis.empty() && !text.contains(QString::fromStdString(bild.hinweis))) {
        if (!text.isEmpty()) text += QLatin1Char(' ');
        text += QString::fromStdString(bild.hinweis);
    }
    return text;
}

}  // namespace Bildmaler
