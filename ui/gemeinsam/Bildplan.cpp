#include "ui/gemeinsam/Bildplan.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace Rechenweg;
using Bildmass::zahl;

namespace Bildmass {

Gross zahlenSchritt(Gross ganze) {
    Gross schritt = 1;
    for (int i = 0; ganze / schritt > 12; ++i) schritt = i % 3 == 1 ? schritt * 5 / 2 : schritt * 2;
    return schritt;
}

}  // namespace Bildmass

Bildplan::Bildplan(const Bild& bild, const QRectF& rechteck, const QFontMetricsF& masse)
    : bild_(bild), masse_(masse), e_(masse.height()) {
    const qreal rand = e_ * 0.5;
    innen_ = rechteck.adjusted(rand, rand, -rand, -rand);
    hatStreifen_ = bild.art != Bildart::Keins && !bild.streifen.empty();
    for (const Streifen& s : bild.streifen)
        beschriftung_ = std::max(beschriftung_,
                                 masse.horizontalAdvance(QString::fromStdString(s.beschriftung)));
    if (beschriftung_ > 0) beschriftung_ = std::min(beschriftung_ + e_ * 0.6, innen_.width() * 0.4);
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
    if (bild.art == Bildart::Groesse) y = legeGroesseAn(y);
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

qreal Bildplan::zeilenhoehe() const {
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

qreal Bildplan::ganzesLinks(Gross k) const { return links_ + zahl(k) * (ganzesBreite_ + luecke_); }

qreal Bildplan::x(double v) const {
    const double t = v + zahl(bild_.ganzeLinks);
    const double k = std::floor(t);
    if (t == k && k > 0) return ganzesLinks(static_cast<Gross>(k)) - luecke_ / 2;
    const double innerhalb = std::clamp(k, 0.0, zahl(ganze_ - 1));
    return ganzesLinks(static_cast<Gross>(innerhalb)) + (t - innerhalb) * ganzesBreite_;
}

Gross Bildplan::ganzesDesStreifens(const Streifen& s, Gross j) const {
    return s.wert.z < 0 ? bild_.ganzeLinks - 1 - j : bild_.ganzeLinks + j;
}

QRectF Bildplan::teilstueck(const Streifen& s, Gross k, double a, double b, qreal oben,
                            qreal h) const {
    const qreal l = ganzesLinks(k);
    if (s.wert.z < 0) return QRectF(l + (1 - b) * ganzesBreite_, oben, (b - a) * ganzesBreite_, h);
    return QRectF(l + a * ganzesBreite_, oben, (b - a) * ganzesBreite_, h);
}

std::vector<Bildplan::Lauf> Bildplan::laeufe(const Streifen& s) {
    std::vector<Lauf> liste;
    const double teile = zahl(s.teileJeGanzes > 0 ? s.teileJeGanzes : s.wert.n);
    if (teile <= 0) return liste;
    for (const Faerbung& f : s.faerbungen)
        liste.push_back({zahl(f.anfang) / teile, zahl(f.anfang + f.anzahl) / teile, f.farbe});
    return liste;
}

bool Bildplan::zuDichtAufPapier(const Streifen& s) const {
    if (bild_.form == Bildform::Kreis || s.teileJeGanzes <= 1) return false;
    const qreal strich = s.gruppe <= 1 ? stark() : fein();
    return ganzesBreite_ / zahl(s.teileJeGanzes) < 2 * strich;
}

QRectF Bildplan::textUnter(qreal y, const std::string& text) const {
    QRectF platz =
        masse_.boundingRect(QRectF(innen_.left(), y, innen_.width(), 1e9),
                            Qt::TextWordWrap | Qt::AlignLeft, QString::fromStdString(text));
    platz.setLeft(innen_.left());
    platz.setWidth(innen_.width());
    return platz;
}

void Bildplan::legeMarkenAn() {
    // The labels placed on each level so far, as their left and right ends;
    // the marks come in any order.
    std::vector<std::vector<std::pair<qreal, qreal>>> belegt;
    const qreal abstand = e_ * 0.3;
    for (const Marke& marke : bild_.marken) {
        const QString text = QString::fromStdString(marke.beschriftung);
        const qreal breite = masse_.horizontalAdvance(text);
        const qreal links = x(zahl(marke.wert)) - breite / 2;
        const qreal rechts = links + breite;
        std::size_t ebene = 0;
        const auto frei = [&](const std::vector<std::pair<qreal, qreal>>& stuecke) {
            return std::none_of(stuecke.begin(), stuecke.end(), [&](const auto& s) {
                return s.first < rechts + abstand && links < s.second + abstand;
            });
        };
        while (ebene < belegt.size() && !frei(belegt[ebene])) ++ebene;
        if (ebene == belegt.size()) belegt.emplace_back();
        belegt[ebene].emplace_back(links, rechts);
        ebenen_.push_back(static_cast<int>(ebene));
    }
}

QRectF Bildplan::markentext(std::size_t i) const {
    const Marke& marke = bild_.marken[i];
    const qreal breite =
        masse_.horizontalAdvance(QString::fromStdString(marke.beschriftung)) + e_ * 0.2;
    const qreal unten = markenLinie_ - e_ * (0.45 + 1.2 * ebenen_[i]);
    return QRectF(x(zahl(marke.wert)) - breite / 2, unten - e_, breite, e_);
}

QRectF Bildplan::mittig(const QString& text, qreal mitte, qreal y) const {
    const qreal breite = std::min(masse_.horizontalAdvance(text) + e_ * 0.2, innen_.width());
    const qreal links = std::clamp(mitte - breite / 2, innen_.left(), innen_.right() - breite);
    return QRectF(links, y, breite, e_);
}

qreal Bildplan::legeGroesseAn(qreal y) {
    const Groessenbalken& g = bild_.groesse;
    Groessenlage& lage = groesse_;
    const Gross teile = std::max<Gross>(1, g.teile);
    const qreal links = innen_.left();
    const qreal breite = innen_.width() - e_ * 0.2;
    if (g.teilstriche) {
        lage.teilBreite = breite / zahl(std::max(teile, g.markiert));
    } else {
        const double ganze = std::max(1.0, zahl(g.markiert) / zahl(teile));
        lage.teilBreite = breite / ganze / zahl(teile);
    }
    lage.ganzesEnde = links + lage.teilBreite * zahl(teile);
    lage.markiertEnde = links + lage.teilBreite * zahl(g.markiert);
    // A few of very many parts still show as a sliver beside the outline.
    if (g.markiert > 0) lage.markiertEnde = std::max(lage.markiertEnde, links + e_ * 0.4);
    const QString markiert = QString::fromStdString(g.markierterTeil);
    if (!markiert.isEmpty()) {
        lage.markiertText = mittig(markiert, (links + lage.markiertEnde) / 2, y);
        lage.klammerOben = y + e_ * 1.3;
        y += e_ * 1.7;
    }
    const qreal ende = std::max(lage.ganzesEnde, lage.markiertEnde);
    lage.balken = QRectF(links, y, ende - links, e_ * 1.6);
    y += e_ * 1.6;
    const QString ganzes = QString::fromStdString(g.ganzes);
    if (!ganzes.isEmpty()) {
        lage.klammerUnten = y + e_ * 0.35;
        lage.ganzesText = mittig(ganzes, (links + lage.ganzesEnde) / 2, y + e_ * 0.8);
        y += e_ * 1.8;
    }
    const QString teil = QString::fromStdString(g.teil);
    if (teil.isEmpty()) return y;
    const qreal textBreite = masse_.horizontalAdvance(teil) + e_ * 0.3;
    lage.teilInTeilen = g.teilstriche && textBreite <= lage.teilBreite;
    if (lage.teilInTeilen) {
        lage.teilText = teil;
        const qreal oben = lage.balken.center().y() - e_ / 2;
        for (Gross t = 0; t < std::max(teile, g.markiert); ++t) {
            const qreal mitte = links + lage.teilBreite * (zahl(t) + 0.5);
            lage.teilTexte.push_back(QRectF(mitte - textBreite / 2, oben, textBreite, e_));
        }
        return y;
    }
    lage.teilText = QStringLiteral("1 Teil = ") + teil;
    y += e_ * 0.2;
    lage.teilTexte.push_back(
        QRectF(links, y,
               std::min(masse_.horizontalAdvance(lage.teilText) + e_ * 0.2, innen_.width()), e_));
    return y + e_;
}
