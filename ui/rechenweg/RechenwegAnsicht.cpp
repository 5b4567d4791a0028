#include "ui/rechenweg/RechenwegAnsicht.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Zeilenbau.h"
#include "ui/rechenweg/RechenwegZugang.h"
#include "ui/gemeinsam/Farbmischung.h"
#include "ui/gemeinsam/Schriften.h"
#include "ui/gemeinsam/Vorleseart.h"

namespace {

constexpr int ZeilenPixel = 22;  // twice the field font
constexpr int SatzPixel = 14;
constexpr qreal Rand = 12;
constexpr qreal Markenspalte = 22;  // room for the arrow of the highlighted step
constexpr qreal Einzug = 14;        // of the row below its sentence
constexpr qreal Polster = 5;        // around a step inside its area
constexpr qreal Schrittabstand = 6;

// The highlight in the colours of the paper: light yellow on light paper,
// dark amber on dark paper, so the ink stays readable on both.
struct Markenfarben {
    QColor flaeche;
    QColor rand;
};

Markenfarben markenfarbenAuf(const QColor& papier) {
    if (papier.lightness() < 128) return {QColor(92, 70, 12), QColor(240, 190, 70)};
    return {QColor(255, 232, 140), QColor(120, 80, 0)};
}

Rechenweg::Zeile ergebniszeile(const Rechenweg::Loesung& loesung) {
    using namespace Rechenweg;
    Zeile zeile{text("Ergebnis:")};
    anhaengen(zeile, ergebnisZeile(loesung));
    return zeile;
}

QRectF umriss(const std::vector<Zug>& zuege) {
    QRectF gesamt;
    for (const Zug& zug : zuege) gesamt |= zug.ort;
    return gesamt;
}

}  // namespace

RechenwegAnsicht::RechenwegAnsicht(QWidget* parent)
    : QWidget(parent),
      zeilenSchrift_(Schrift::sansSerif(ZeilenPixel)),
      satzSchrift_(Schrift::sansSerif(SatzPixel)),
      zeilenSatz_(zeilenSchrift_),
      satzSatz_(satzSchrift_) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    richteRechenwegZugangEin();
    setAccessibleName(QStringLiteral("Rechenweg"));
    zeige(Rechenweg::Loesung{});
}

// Word by word, as many words to a line as fit beside `einzug`; a single
// word wider than that keeps a line of its own.
Kasten RechenwegAnsicht::umbrochen(const Formelsatz& satz, const QString& text,
                                   qreal einzug) const {
    const qreal platz = umbruchbreite_ - einzug - Rand - Polster;
    const QStringList woerter = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<QString> zeilen;
    QString zeile;
    for (const QString& wort : woerter) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        if (umbruchbreite_ > 0 && !zeile.isEmpty() && satz.text(laenger).breite > platz) {
            zeilen.push_back(zeile);
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    zeilen.push_back(zeile);

    Kasten gesamt;
    qreal y = 0;
    for (const QString& teil : zeilen) {
        Kasten kasten = satz.text(teil);
        if (gesamt.zuege.empty()) {
            gesamt.hoch = kasten.hoch;
        } else {
            y += kasten.hoch;
        }
        kasten.verschiebe(0, y);
        y += kasten.tief;
        gesamt.breite = std::max(gesamt.breite, kasten.breite);
        gesamt.zuege.insert(gesamt.zuege.end(), kasten.zuege.begin(), kasten.zuege.end());
    }
    gesamt.tief = y;
    return gesamt;
}

RechenwegAnsicht::Block RechenwegAnsicht::setzeBlock(const QString& satz, Kasten zeile,
                                                     qreal& y) const {
    Block block;
    const qreal oben = y;
    y += Polster;
    if (!satz.isEmpty()) {
        Kasten satzKasten = umbrochen(satzSatz_, satz, Rand + Markenspalte);
        satzKasten.verschiebe(Rand + Markenspalte, y + satzKasten.hoch);
        y += satzKasten.hoch + satzKasten.tief;
        block.satz = std::move(satzKasten.zuege);
    }
    zeile.verschiebe(Rand + Markenspalte + (satz.isEmpty() ? 0 : Einzug), y + zeile.hoch);
    y += zeile.hoch + zeile.tief + Polster;
    block.zeile = std::move(zeile.zuege);
    const qreal rechts = std::max(umriss(block.satz).right(), umriss(block.zeile).right());
    block.rechteck = QRectF(Rand / 2, oben, rechts + Polster - Rand / 2, y - oben);
    return block;
}

void RechenwegAnsicht::setzeAlles() {
    schritte_.clear();
    hauptfenster_ = {};
    qreal y = Rand;
    qreal rechts = 0;
    if (verdeckt_) {
        ergebnis_ = setzeBlock(hinweis_, {}, y);
    } else {
        for (const Rechenweg::Schritt& schritt : loesung_.schritte) {
            schritte_.push_back(setzeBlock(QString::fromStdString(schritt.satz),
                                           zeilenSatz_.setze(schritt.zeile), y));
            rechts = std::max(rechts, schritte_.back().rechteck.right());
            y += Schrittabstand;
        }
        y += Schrittabstand;
        ergebnis_ =
            setzeBlock({},
                       loesung_.hatErgebnis
                           ? zeilenSatz_.setze(ergebniszeile(loesung_))
                           : umbrochen(zeilenSatz_,
                                       QString::fromStdString(Rechenweg::ergebnisAlsText(loesung_)),
                                       Rand + Markenspalte),
                       y);
        hauptfenster_ =
            hauptfensterText_.isEmpty()
                ? Block{}
                : setzeBlock(QString(hauptfensterText_).replace(QLatin1Char('-'), QChar(0x2212)),
                             {}, y);
    }
    rechts = std::max({rechts, ergebnis_.rechteck.right(), hauptfenster_.rechteck.right()});
    inhalt_ =
        QSize(static_cast<int>(std::ceil(rechts + Rand)), static_cast<int>(std::ceil(y + Rand)));
    updateGeometry();
    update();
}

void RechenwegAnsicht::setzeUmbruchbreite(int breite) {
    if (breite == umbruchbreite_) return;
    umbruchbreite_ = breite;
    setzeAlles();
}

void RechenwegAnsicht::zeige(const Rechenweg::Loesung& loesung) {
    loesung_ = loesung;
    setzeVerdeckt(false);
    saetze_.clear();
    schrittTexte_.clear();
    for (const Rechenweg::Schritt& schritt : loesung.schritte) {
        saetze_.push_back(schritt.satz);
        schrittTexte_.push_back(QString::fromStdString(Rechenweg::schrittAlsText(schritt)));
    }
    hauptfensterText_ = QString::fromStdString(Rechenweg::hauptfensterSatz(loesung));
    setzeAlles();

    klartext_ = QString::fromStdString(Rechenweg::loesungAlsText(loesung));
    spricheZeilen();
    if (hervorgehoben_ >= static_cast<int>(schritte_.size())) hervorgehoben_ = -1;
    meldeHervorhebung();
    meldeSchritte(*this);
}

void RechenwegAnsicht::verdecke(const QString& hinweis) {
    setzeVerdeckt(true);
    hinweis_ = hinweis;
    saetze_.clear();
    schrittTexte_.clear();
    hauptfensterText_.clear();
    hervorgehoben_ = -1;
    setzeAlles();
    klartext_ = hinweis;
    spricheZeilen();
    meldeHervorhebung();
    meldeSchritte(*this);
}

QString RechenwegAnsicht::schrittText(int schritt) const {
    if (schritt < 0 || schritt >= schrittzahl()) return {};
    return schrittTexte_[static_cast<std::size_t>(schritt)];
}

QString RechenwegAnsicht::zeilenText(int zeile) const {
    if (zeile < schrittzahl()) return schrittText(zeile);
    if (zeile > schrittzahl()) return zeile < zeilenzahl() ? hauptfensterText_ : QString();
    return verdeckt_ ? hinweis_ : QString::fromStdString(Rechenweg::ergebnisAlsText(loesung_));
}

QString RechenwegAnsicht::zeilenSprechtext(int zeile) const {
    if (zeile < 0 || zeile >= static_cast<int>(sprechTexte_.size())) return {};
    return sprechTexte_[static_cast<std::size_t>(zeile)];
}

void RechenwegAnsicht::setzeSprechweise(Rechenweg::Sprechweise weise) {
    if (weise == sprechweise_) return;
    sprechweise_ = weise;
    spricheZeilen();
    meldeSchritte(*this);
}

void RechenwegAnsicht::spricheZeilen() {
    sprechTexte_.clear();
    if (verdeckt_) {
        sprechTexte_.push_back(gesprochen(hinweis_, sprechweise_));
        return;
    }
    for (const Rechenweg::Schritt& schritt : loesung_.schritte)
        sprechTexte_.push_back(
            QString::fromStdString(Rechenweg::sprichSchritt(schritt, sprechweise_)));
    sprechTexte_.push_back(
        QString::fromStdString(Rechenweg::sprichErgebnis(loesung_, sprechweise_)));
    if (!hauptfensterText_.isEmpty())
        sprechTexte_.push_back(gesprochen(hauptfensterText_, sprechweise_));
}

QRect RechenwegAnsicht::zeilenRechteck(int zeile) const {
    if (zeile < schrittzahl()) return schrittRechteck(zeile);
    if (zeile > schrittzahl())
        return zeile < zeilenzahl() ? hauptfenster_.rechteck.toAlignedRect() : QRect();
    return ergebnis_.rechteck.toAlignedRect();
}

void RechenwegAnsicht::hebeHervor(int schritt) {
    const int neu = schritt >= 0 && schritt < static_cast<int>(schritte_.size()) ? schritt : -1;
    if (neu == hervorgehoben_) return;
    const int vorher = hervorgehoben_;
    hervorgehoben_ = neu;
    meldeHervorhebung();
    meldeAuswahl(*this, vorher, neu);
    update();
    emit hervorhebungGeaendert(neu);
}

void RechenwegAnsicht::mousePressEvent(QMouseEvent* ereignis) {
    QWidget::mousePressEvent(ereignis);
    if (ereignis->button() != Qt::LeftButton) return;
    const qreal y = ereignis->position().y();
    const auto getroffen = std::find_if(schritte_.begin(), schritte_.end(), [y](const Block& b) {
        return y >= b.rechteck.top() && y < b.rechteck.bottom();
    });
    hebeHervor(getroffen == schritte_.end() ? -1 : static_cast<int>(getroffen - schritte_.begin()));
}

// From no mark, Down goes to the first step and Up to the last.
void RechenwegAnsicht::keyPressEvent(QKeyEvent* ereignis) {
    const int letzter = static_cast<int>(schritte_.size()) - 1;
    if (letzter < 0 || (ereignis->key() != Qt::Key_Up && ereignis->key() != Qt::Key_Down) ||
        ereignis->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    if (ereignis->key() == Qt::Key_Down) {
        hebeHervor(hervorgehoben_ < 0 ? 0 : std::min(hervorgehoben_ + 1, letzter));
    } else {
        hebeHervor(hervorgehoben_ < 0 ? letzter : std::max(hervorgehoben_ - 1, 0));
    }
}

void RechenwegAnsicht::meldeHervorhebung() {
    setAccessibleDescription(
        hervorgehoben_ < 0 ? QString()
                           : QStringLiteral("Hervorgehoben: Schritt %1, %2")
                                 .arg(hervorgehoben_ + 1)
                                 .arg(gesprochen(saetze_[static_cast<std::size_t>(hervorgehoben_)],
                                                 sprechweise_)));
}

QRect RechenwegAnsicht::schrittRechteck(int schritt) const {
    if (schritt < 0 || schritt >= static_cast<int>(schritte_.size())) return {};
    return schritte_[static_cast<std::size_t>(schritt)].rechteck.toAlignedRect();
}

QSize RechenwegAnsicht::sizeHint() const { return inhalt_; }

QSize RechenwegAnsicht::minimumSizeHint() const { return inhalt_; }

void RechenwegAnsicht::zeichneMarke(QPainter& maler, const Block& block) const {
    const Markenfarben farben = markenfarbenAuf(palette().color(QPalette::Base));
    const QRectF flaeche(block.rechteck.left(), block.rechteck.top(),
                         std::max<qreal>(width() - Rand, block.rechteck.width()),
                         block.rechteck.height());
    maler.fillRect(flaeche, farben.flaeche);
    maler.setPen(QPen(farben.rand, 2));
    maler.drawRect(flaeche.adjusted(1, 1, -1, -1));
    const QRectF zeile = umriss(block.zeile);
    const qreal mitte = zeile.center().y();
    const qreal links = Rand / 2 + 5;
    const QPolygonF pfeil{QPointF(links, mitte - 7), QPointF(links + 11, mitte),
                          QPointF(links, mitte + 7)};
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setPen(Qt::NoPen);
    maler.setBrush(farben.rand);
    maler.drawPolygon(pfeil);
    maler.setBrush(Qt::NoBrush);
    maler.setRenderHint(QPainter::Antialiasing, false);
}

void RechenwegAnsicht::paintEvent(QPaintEvent* ereignis) {
    QPainter maler(this);
    const QRect sichtbar = ereignis->rect();
    const QColor papier = palette().color(QPalette::Base);
    const QColor tinte = palette().color(QPalette::Text);
    maler.fillRect(sichtbar, papier);
    const auto zeichneBlock = [&](const Block& block, bool markiert) {
        if (block.rechteck.bottom() < sichtbar.top() || block.rechteck.top() > sichtbar.bottom())
            return;
        if (markiert) zeichneMarke(maler, block);
        maler.setPen(gemischt(tinte, papier, 0.25));
        Formelsatz::zeichne(maler, block.satz, satzSchrift_, {});
        maler.setPen(tinte);
        Formelsatz::zeichne(maler, block.zeile, zeilenSchrift_, {});
    };
    for (std::size_t i = 0; i < schritte_.size(); ++i)
        zeichneBlock(schritte_[i], static_cast<int>(i) == hervorgehoben_);
    zeichneBlock(ergebnis_, false);
    zeichneBlock(hauptfenster_, false);

    if (!verdeckt_) {
        // The result is underlined twice, as in an exercise book.
        const QRectF ergebnisZeile = umriss(ergebnis_.zeile);
        maler.setPen(QPen(tinte, 1));
        for (const qreal abstand : {2.0, 5.0}) {
            const qreal y = std::floor(ergebnisZeile.bottom() + abstand) + 0.5;
            maler.drawLine(QPointF(ergebnisZeile.left(), y), QPointF(ergebnisZeile.right(), y));
        }
    }

    // With the keyboard focus the visible part is framed.
    if (hasFocus()) {
        const QRect rahmen = visibleRegion().boundingRect();
        maler.setPen(QPen(palette().color(QPalette::Highlight), 2));
        maler.drawRect(QRectF(rahmen).adjusted(1, 1, -1, -1));
    }
}

void RechenwegAnsicht::focusInEvent(QFocusEvent* ereignis) {
    QWidget::focusInEvent(ereignis);
    update();
}

void RechenwegAnsicht::focusOutEvent(QFocusEvent* ereignis) {
    QWidget::focusOutEvent(ereignis);
    update();
}

void RechenwegAnsicht::setzeVerdeckt(bool verdeckt) {
    if (verdeckt_ == verdeckt) return;
    verdeckt_ = verdeckt;
    emit verdecktGeaendert(verdeckt);
}
