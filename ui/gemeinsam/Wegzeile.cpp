#include "ui/gemeinsam/Wegzeile.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <variant>

#include "rechenweg/loesung/Zeilenbau.h"
#include "rechenweg/zeilenpruefung/Schulzeile.h"
#include "rechenweg/zeilenpruefung/Wegtext.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"
#include "ui/gemeinsam/Schriften.h"
#include "ui/gemeinsam/Urteilsaussehen.h"

using Rechenweg::Teilmarke;
using Rechenweg::Zeichen;

namespace {

constexpr int FormelPixel = 18;
constexpr int MarkenPixel = 14;
constexpr qreal Rand = 4;
constexpr qreal Polster = 3;        // above and below the line
constexpr qreal Einzug = 24;        // of a broken part's later lines and of a mark below
constexpr qreal Abstand = 16;       // between the part and its mark beside it
constexpr qreal Innen = 4;          // inside the mark's badge
constexpr qreal Zeilenabstand = 4;  // between the lines of a broken part

// The mark's words, the note after them unless it begins with them
// ("richtig weitergerechnet, Zähler addiert").
QString markenTextVon(const Rechenweg::Teilurteil& urteil) {
    const std::string wort = Rechenweg::markenwort(urteil.marke);
    std::string text = urteil.notiz.rfind(wort, 0) == 0 ? urteil.notiz
                       : urteil.notiz.empty()           ? wort
                                                        : wort + ": " + urteil.notiz;
    const std::string zeichen = Rechenweg::markenzeichen(urteil.marke);
    if (!zeichen.empty()) text = zeichen + " " + text;
    return QString::fromStdString(text);
}

Rechenweg::Urteil farbeDer(Teilmarke marke) {
    switch (marke) {
        case Teilmarke::Richtig:
        case Teilmarke::Weitergerechnet:
            return Rechenweg::Urteil::Richtig;
        case Teilmarke::Falsch:
        case Teilmarke::Unlesbar:
        case Teilmarke::KeineAufgabe:
            return Rechenweg::Urteil::Falsch;
        case Teilmarke::Aufgabe:
            break;
    }
    return Rechenweg::Urteil::NichtPruefbar;
}

bool istRechenzeichen(const Rechenweg::Element& element) {
    const auto* zeichen = std::get_if<Zeichen>(&element.inhalt);
    return zeichen != nullptr &&
           (*zeichen == Zeichen::Plus || *zeichen == Zeichen::Minus || *zeichen == Zeichen::Mal ||
            *zeichen == Zeichen::Geteilt || *zeichen == Zeichen::Gleich);
}

// The row in pieces that each begin with an operator outside all brackets;
// a sign after another operator stays with it.
std::vector<Rechenweg::Zeile> zerlege(const Rechenweg::Zeile& zeile) {
    std::vector<Rechenweg::Zeile> stuecke(1);
    int tiefe = 0;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const Rechenweg::Element& e = zeile[i];
        if (tiefe == 0 && istRechenzeichen(e) && !stuecke.back().empty() &&
            !istRechenzeichen(stuecke.back().back()))
            stuecke.emplace_back();
        if (const auto* zeichen = std::get_if<Zeichen>(&e.inhalt)) {
            if (*zeichen == Zeichen::KlammerAuf || *zeichen == Zeichen::BetragAuf) ++tiefe;
            if (*zeichen == Zeichen::KlammerZu || *zeichen == Zeichen::BetragZu) --tiefe;
        }
        stuecke.back().push_back(e);
    }
    return stuecke;
}

// The mark's text broken at words, and anywhere in a word wider than the
// width; the size it takes.
QSizeF umbrochen(QTextLayout& satz, qreal breite) {
    QTextOption art;
    art.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    satz.setTextOption(art);
    satz.beginLayout();
    qreal y = 0;
    qreal breitest = 0;
    for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
        zeile.setLineWidth(breite);
        zeile.setPosition(QPointF(0, y));
        y += zeile.height();
        breitest = std::max(breitest, zeile.naturalTextWidth());
    }
    satz.endLayout();
    return {breitest, y};
}

}  // namespace

Wegzeile::Wegzeile(const Rechenweg::Schulteil& teil, const Rechenweg::Teilurteil& urteil,
                   bool erster, QWidget* parent)
    : QWidget(parent),
      formelSchrift_(Schrift::sansSerif(FormelPixel)),
      markenSchrift_(Schrift::sansSerif(MarkenPixel)),
      satz_(formelSchrift_),
      markenText_(markenTextVon(urteil)),
      farbe_(farbeDer(urteil.marke)) {
    setObjectName(QStringLiteral("Wegzeile"));
    setFocusPolicy(Qt::TabFocus);
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
    Rechenweg::Zeile zeile;
    if (!erster) zeile.push_back({Zeichen::Gleich});
    if (teil.term) {
        Rechenweg::anhaengen(zeile, Rechenweg::alsZeile(*teil.term));
    } else {
        zeile.push_back({Rechenweg::Text{teil.text}});
    }
    ganz_ = satz_.setze(zeile);
    // A later piece's operator stands apart from its operand, as between
    // two operands, not close as a sign.
    const qreal luecke = QFontMetricsF(formelSchrift_).horizontalAdvance(QLatin1Char(' '));
    for (const Rechenweg::Zeile& stueck : zerlege(zeile)) {
        if (stuecke_.empty() || stueck.size() < 2 || !istRechenzeichen(stueck.front())) {
            stuecke_.push_back(satz_.setze(stueck));
            continue;
        }
        Kasten kasten = satz_.setze({stueck.front()});
        kasten.haengeAn(satz_.setze(Rechenweg::Zeile(stueck.begin() + 1, stueck.end())), luecke);
        stuecke_.push_back(std::move(kasten));
    }
}

Wegzeile::Plan Wegzeile::plane(int breite) const {
    Plan plan;
    const qreal verfuegbar = std::max<qreal>(1, breite - 2 * Rand);
    const qreal luecke = QFontMetricsF(formelSchrift_).horizontalAdvance(QLatin1Char(' '));

    // The lines of the part: whole when it fits, else broken before operators.
    std::vector<std::vector<const Kasten*>> zeilen;
    if (ganz_.breite <= verfuegbar) {
        zeilen.push_back({&ganz_});
    } else {
        qreal x = 0;
        for (const Kasten& stueck : stuecke_) {
            const qreal links = zeilen.size() > 1 ? Einzug : 0;
            if (zeilen.empty() || (x > links && x + luecke + stueck.breite > verfuegbar)) {
                zeilen.emplace_back();
                x = zeilen.size() > 1 ? Einzug : 0;
            } else if (!zeilen.back().empty()) {
                x += luecke;
            }
            zeilen.back().push_back(&stueck);
            x += stueck.breite;
        }
    }
    qreal y = Polster;
    qreal rechts = 0;
    qreal achse = 0;
    qreal letzteOben = 0;
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        qreal hoch = 0;
        qreal tief = 0;
        for (const Kasten* k : zeilen[z]) {
            hoch = std::max(hoch, k->hoch);
            tief = std::max(tief, k->tief);
        }
        letzteOben = y;
        achse = y + hoch;
        qreal x = Rand + (z == 0 ? 0 : Einzug);
        for (std::size_t i = 0; i < zeilen[z].size(); ++i) {
            if (i > 0) x += luecke;
            plan.stuecke.push_back({zeilen[z][i], QPointF(x, achse)});
            x += zeilen[z][i]->breite;
        }
        rechts = x;
        plan.formel |= QRectF(Rand, y, x - Rand, hoch + tief);
        y = achse + tief + Zeilenabstand;
    }
    y -= Zeilenabstand;

    const QFontMetricsF metrik(markenSchrift_);
    const qreal markenbreite = metrik.horizontalAdvance(markenText_) + 2 * Innen;
    const qreal markenhoehe = metrik.height() + 2 * Innen;
    plan.markeDaneben = zeilen.size() == 1 && rechts + Abstand + markenbreite <= Rand + verfuegbar;
    if (plan.markeDaneben) {
        const qreal oben = std::max(letzteOben, achse - markenhoehe / 2);
        plan.marke = QRectF(rechts + Abstand, oben, markenbreite, markenhoehe);
    } else {
        QTextLayout satz(markenText_, markenSchrift_);
        const QSizeF text = umbrochen(satz, std::max<qreal>(1, verfuegbar - Einzug - 2 * Innen));
        plan.marke = QRectF(Rand + Einzug, y + Zeilenabstand, text.width() + 2 * Innen,
                            text.height() + 2 * Innen);
    }
    const qreal unten = std::max(y, plan.marke.bottom()) + Polster;
    plan.hoehe = static_cast<int>(std::ceil(unten));
    return plan;
}

int Wegzeile::heightForWidth(int breite) const { return plane(breite).hoehe; }

QSize Wegzeile::sizeHint() const {
    const qreal marke =
        QFontMetricsF(markenSchrift_).horizontalAdvance(markenText_) + 2 * Innen + Abstand;
    const int breite = static_cast<int>(std::ceil(2 * Rand + ganz_.breite + marke));
    return {breite, heightForWidth(breite)};
}

// As wide as the widest piece of the part broken before its operators.
QSize Wegzeile::minimumSizeHint() const {
    qreal breitestes = 0;
    for (const Kasten& stueck : stuecke_) breitestes = std::max(breitestes, stueck.breite);
    const int breite = static_cast<int>(std::ceil(2 * Rand + Einzug + breitestes));
    return {breite, heightForWidth(breite)};
}

QRectF Wegzeile::formelRechteck() const { return plane(width()).formel; }

QRectF Wegzeile::markenRechteck() const { return plane(width()).marke; }

void Wegzeile::paintEvent(QPaintEvent*) {
    const Plan plan = plane(width());
    QPainter maler(this);
    maler.setPen(palette().color(foregroundRole()));
    for (const Stueck& stueck : plan.stuecke)
        Formelsatz::zeichne(maler, stueck.kasten->zuege, formelSchrift_, stueck.ort);

    const Urteilsaussehen aussehen = urteilsaussehen(farbe_);
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setPen(Qt::NoPen);
    maler.setBrush(aussehen.grund);
    maler.drawRoundedRect(plan.marke, 4, 4);
    maler.setPen(aussehen.schrift);
    QTextLayout satz(markenText_, markenSchrift_);
    // A little more room than measured, so that rounding breaks no line.
    const QSizeF text = umbrochen(satz, plan.marke.width() - 2 * Innen + 1);
    satz.draw(&maler,
              plan.marke.topLeft() + QPointF(Innen, (plan.marke.height() - text.height()) / 2));
    if (hasFocus()) {
        maler.setBrush(Qt::NoBrush);
        maler.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        maler.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
