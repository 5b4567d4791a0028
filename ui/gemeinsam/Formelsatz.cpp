#include "ui/gemeinsam/Formelsatz.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

#include "ui/gemeinsam/Zahlzeichen.h"

namespace {

using Rechenweg::Zeichen;

const Zeichen* alsZeichen(const Rechenweg::Element& element) {
    return std::get_if<Zeichen>(&element.inhalt);
}

bool istZeichen(const Rechenweg::Element& element, std::initializer_list<Zeichen> arten) {
    const Zeichen* zeichen = alsZeichen(element);
    return zeichen != nullptr && std::find(arten.begin(), arten.end(), *zeichen) != arten.end();
}

bool oeffnet(const Rechenweg::Element& element) {
    return istZeichen(element, {Zeichen::KlammerAuf, Zeichen::BetragAuf});
}

bool schliesst(const Rechenweg::Element& element) {
    return istZeichen(element, {Zeichen::KlammerZu, Zeichen::BetragZu});
}

// A separator of a list, set against the value before it: "1/2; 3/4".
bool trennt(const Rechenweg::Element& element) {
    const auto* text = std::get_if<Rechenweg::Text>(&element.inhalt);
    return text != nullptr && (text->text == ";" || text->text == ",");
}

bool istRechenzeichen(const Rechenweg::Element& element) {
    return istZeichen(element, {Zeichen::Plus, Zeichen::Minus, Zeichen::Mal, Zeichen::Geteilt,
                                Zeichen::Gleich, Zeichen::Kleiner, Zeichen::Groesser});
}

QString zeichenText(Zeichen zeichen) {
    switch (zeichen) {
        case Zeichen::Plus:
            return QStringLiteral("+");
        case Zeichen::Minus:
            return QString(QChar(0x2212));
        case Zeichen::Mal:
            return QString(QChar(0x00B7));
        case Zeichen::Geteilt:
            return QStringLiteral(":");
        case Zeichen::Gleich:
            return QStringLiteral("=");
        case Zeichen::Kleiner:
            return QStringLiteral("<");
        case Zeichen::Groesser:
            return QStringLiteral(">");
        case Zeichen::KlammerAuf:
        case Zeichen::KlammerZu:
        case Zeichen::BetragAuf:
        case Zeichen::BetragZu:
            break;
    }
    return {};
}

}  // namespace

void Kasten::verschiebe(qreal dx, qreal dy) {
    for (Zug& zug : zuege) {
        zug.ort.translate(dx, dy);
        zug.grundlinie += QPointF(dx, dy);
    }
}

void Kasten::haengeAn(Kasten anderer, qreal abstand) {
    anderer.verschiebe(breite + abstand, 0);
    breite += abstand + anderer.breite;
    hoch = std::max(hoch, anderer.hoch);
    tief = std::max(tief, anderer.tief);
    zuege.insert(zuege.end(), std::make_move_iterator(anderer.zuege.begin()),
                 std::make_move_iterator(anderer.zuege.end()));
}

Formelsatz::Formelsatz(const QFont& schrift) : metrik_(schrift) {
    const qreal em = metrik_.height();
    achse_ = metrik_.strikeOutPos();
    strich_ = std::max<qreal>(1, std::round(em / 14));
    luecke_ = std::max<qreal>(1, std::round(em / 24));
    ueberstand_ = std::max<qreal>(2, std::round(em / 8));
    leer_ = metrik_.horizontalAdvance(QLatin1Char(' '));
    rechenAbstand_ = std::round(em * 0.3);
}

Kasten Formelsatz::text(const QString& text) const {
    Kasten kasten;
    kasten.breite = metrik_.horizontalAdvance(text);
    kasten.hoch = metrik_.ascent() - achse_;
    kasten.tief = metrik_.descent() + achse_;
    kasten.zuege.push_back({Zug::Art::Text,
                            QRectF(0, -kasten.hoch, kasten.breite, kasten.hoch + kasten.tief),
                            QPointF(0, achse_), text});
    return kasten;
}

Kasten Formelsatz::bruch(Kasten zaehler, Kasten nenner) const {
    Kasten kasten;
    kasten.breite = std::max(zaehler.breite, nenner.breite) + 2 * ueberstand_;
    const qreal halb = strich_ / 2;
    zaehler.verschiebe((kasten.breite - zaehler.breite) / 2, -(halb + luecke_ + zaehler.tief));
    nenner.verschiebe((kasten.breite - nenner.breite) / 2, halb + luecke_ + nenner.hoch);
    kasten.hoch = halb + luecke_ + zaehler.tief + zaehler.hoch;
    kasten.tief = halb + luecke_ + nenner.hoch + nenner.tief;
    kasten.zuege = std::move(zaehler.zuege);
    kasten.zuege.insert(kasten.zuege.end(), std::make_move_iterator(nenner.zuege.begin()),
                        std::make_move_iterator(nenner.zuege.end()));
    kasten.zuege.push_back({Zug::Art::Strich, QRectF(0, -halb, kasten.breite, strich_), {}, {}});
    return kasten;
}

Kasten Formelsatz::begrenzer(Zug::Art art) const {
    Kasten kasten = text(QString());
    kasten.breite = art == Zug::Art::Betrag ? std::round(leer_ * 0.8) : std::round(leer_ * 1.2);
    kasten.zuege.front().art = art;
    kasten.zuege.front().ort.setWidth(kasten.breite);
    return kasten;
}

Kasten Formelsatz::element(const Rechenweg::Element& element) const {
    using namespace Rechenweg;
    return std::visit(
        [this](const auto& inhalt) -> Kasten {
            using T = std::decay_t<decltype(inhalt)>;
            if constexpr (std::is_same_v<T, Zahl>) {
                return text(zahlMitMinuszeichen(inhalt.wert));
            } else if constexpr (std::is_same_v<T, Bruch>) {
                // A negative fraction has its minus in front of the bar.
                if (inhalt.z < 0 && inhalt.n > 0) {
                    Kasten kasten = text(zeichenText(Zeichen::Minus));
                    kasten.haengeAn(bruch(text(zahlMitMinuszeichen(-inhalt.z)),
                                          text(zahlMitMinuszeichen(inhalt.n))),
                                    1);
                    return kasten;
                }
                return bruch(text(zahlMitMinuszeichen(inhalt.z)),
                             text(zahlMitMinuszeichen(inhalt.n)));
            } else if constexpr (std::is_same_v<T, GemischteZahl>) {
                Kasten kasten = text(zahlMitMinuszeichen(inhalt.ganz));
                kasten.haengeAn(
                    bruch(text(zahlMitMinuszeichen(inhalt.z)), text(zahlMitMinuszeichen(inhalt.n))),
                    std::round(leer_ / 2));
                return kasten;
            } else if constexpr (std::is_same_v<T, Zeichen>) {
                switch (inhalt) {
                    case Zeichen::KlammerAuf:
                        return begrenzer(Zug::Art::KlammerAuf);
                    case Zeichen::KlammerZu:
                        return begrenzer(Zug::Art::KlammerZu);
                    case Zeichen::BetragAuf:
                    case Zeichen::BetragZu:
                        return begrenzer(Zug::Art::Betrag);
                    default:
                        return text(zeichenText(inhalt));
                }
            } else if constexpr (std::is_same_v<T, Text>) {
                return text(QString::fromStdString(inhalt.text));
            } else {
                return bruch(setze(inhalt.zaehler), setze(inhalt.nenner));
            }
        },
        element.inhalt);
}

qreal Formelsatz::abstandZwischen(const Rechenweg::Zeile& zeile, std::size_t links) const {
    const Rechenweg::Element& l = zeile[links];
    const Rechenweg::Element& r = zeile[links + 1];
    if (oeffnet(l) || schliesst(r) || trennt(r)) return 1;
    if (istRechenzeichen(l)) {
        // A minus after nothing, an opening or another sign is a sign.
        const bool vorzeichen = istZeichen(l, {Zeichen::Minus}) &&
                                (links == 0 || (alsZeichen(zeile[links - 1]) != nullptr &&
                                                !schliesst(zeile[links - 1])));
        return vorzeichen ? 1 : rechenAbstand_;
    }
    if (istRechenzeichen(r)) return rechenAbstand_;
    if (oeffnet(r) || schliesst(l)) return 1;
    return leer_;
}

Kasten Formelsatz::setze(const Rechenweg::Zeile& zeile) const {
    std::vector<Kasten> teile;
    teile.reserve(zeile.size());
    for (const Rechenweg::Element& e : zeile) teile.push_back(element(e));

    // Each delimiter pair grows to what stands between; inner pairs close
    // first, so outer pairs enclose the grown inner ones.
    std::vector<std::size_t> offen;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        if (oeffnet(zeile[i])) {
            offen.push_back(i);
        } else if (schliesst(zeile[i]) && !offen.empty()) {
            const std::size_t auf = offen.back();
            offen.pop_back();
            qreal hoch = teile[auf].hoch;
            qreal tief = teile[auf].tief;
            for (std::size_t k = auf + 1; k < i; ++k) {
                hoch = std::max(hoch, teile[k].hoch);
                tief = std::max(tief, teile[k].tief);
            }
            for (Kasten* klammer : {&teile[auf], &teile[i]}) {
                klammer->hoch = hoch;
                klammer->tief = tief;
                klammer->zuege.front().ort.setTop(-hoch);
                klammer->zuege.front().ort.setBottom(tief);
            }
        }
    }

    Kasten zeilenKasten = text(QString());
    zeilenKasten.zuege.clear();
    for (std::size_t i = 0; i < teile.size(); ++i) {
        zeilenKasten.haengeAn(std::move(teile[i]), i == 0 ? 0 : abstandZwischen(zeile, i - 1));
    }
    return zeilenKasten;
}

void Formelsatz::zeichne(QPainter& maler, const std::vector<Zug>& zuege, const QFont& schrift,
                         QPointF versatz) {
    maler.setFont(schrift);
    const QColor tinte = maler.pen().color();
    const qreal staerke = std::max<qreal>(1, QFontMetricsF(schrift).lineWidth() * 1.2);
    maler.setPen(QPen(tinte, staerke, Qt::SolidLine, Qt::RoundCap));
    for (const Zug& zug : zuege) {
        const QRectF ort = zug.ort.translated(versatz);
        switch (zug.art) {
            case Zug::Art::Text:
                maler.drawText(zug.grundlinie + versatz, zug.text);
                break;
            case Zug::Art::Strich:
                maler.fillRect(ort, tinte);
                break;
            case Zug::Art::KlammerAuf:
            case Zug::Art::KlammerZu: {
                const qreal innen =
                    zug.art == Zug::Art::KlammerAuf ? ort.right() - staerke : ort.left() + staerke;
                const qreal aussen =
                    zug.art == Zug::Art::KlammerAuf ? ort.left() + staerke : ort.right() - staerke;
                const qreal oben = ort.top() + staerke;
                const qreal unten = ort.bottom() - staerke;
                const qreal viertel = (unten - oben) / 4;
                QPainterPath bogen(QPointF(innen, oben));
                bogen.cubicTo(QPointF(aussen, oben + viertel), QPointF(aussen, unten - viertel),
                              QPointF(innen, unten));
                maler.setRenderHint(QPainter::Antialiasing, true);
                maler.drawPath(bogen);
                maler.setRenderHint(QPainter::Antialiasing, false);
                break;
            }
            case Zug::Art::Betrag:
                maler.drawLine(QPointF(ort.center().x(), ort.top() + staerke),
                               QPointF(ort.center().x(), ort.bottom() - staerke));
                break;
        }
    }
}
