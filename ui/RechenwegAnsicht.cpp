/*
 * Shows a worked solution as a column of blocks, each a sentence above a formula row, with the
 * result last. zeige and verdecke do the layout once and store the placed pieces; paintEvent only
 * draws them, and both size hints return the stored extent. saetze_ runs parallel to schritte_,
 * and hervorgehoben_ is an index into both or -1, so the three must change together.
 */
#include "ui/RechenwegAnsicht.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "rechenweg/Ergebnis.h"
#include "rechenweg/Klartext.h"
#include "rechenweg/Zeilenbau.h"
#include "ui/Schriften.h"

namespace {

constexpr int ZeilenPixel = 22;  // twice the field font
constexpr int SatzPixel = 14;
constexpr qreal Rand = 12;
constexpr qreal Markenspalte = 22;  // room for the arrow of the highlighted step
constexpr qreal Einzug = 14;        // of the row below its sentence
constexpr qreal Polster = 5;        // around a step inside its area
constexpr qreal Schrittabstand = 6;

const QColor Papier(255, 255, 255);
const QColor Tinte(0, 0, 0);
const QColor Satzfarbe(60, 60, 60);
const QColor Markierung(255, 232, 140);
const QColor Markenrand(120, 80, 0);

Rechenweg::Zeile ergebniszeile(const Rechenweg::Loesung& loesung) {
    using namespace Rechenweg;
    if (!loesung.hatErgebnis) return {text("Kein Ergebnis: " + grundAlsSatz(loesung.grund))};
    Zeile zeile{text("Ergebnis:")};
    anhaengen(zeile, ergebnisZeile(loesung));
    return zeile;
}

// Uniting with a null rectangle yields the other one, so an empty list gives a null rectangle
// whose right edge is 0.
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
    // Qt no longer clears the background, so paintEvent has to fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Laying out an empty solution gives the result block and the size hints valid contents from
    // the start.
    zeige(Rechenweg::Loesung{});
}

// `y` enters as the block's upper edge and leaves as its lower one, padding included, so calls can
// be chained down the page.
RechenwegAnsicht::Block RechenwegAnsicht::setzeBlock(const std::string& satz,
                                                     const Rechenweg::Zeile& zeile, qreal& y) {
    Block block;
    const qreal oben = y;
    y += Polster;
    if (!satz.empty()) {
        Kasten satzKasten = satzSatz_.text(QString::fromStdString(satz));
        // A box is placed by its baseline, which lies `hoch` below its upper edge.
        satzKasten.verschiebe(Rand + Markenspalte, y + satzKasten.hoch);
        y += satzKasten.hoch + satzKasten.tief;
        block.satz = std::move(satzKasten.zuege);
    }
    Kasten zeilenKasten = zeilenSatz_.setze(zeile);
    // A row under a sentence starts at x = 12 + 22 + 14 = 48; one without a sentence starts at 34,
    // where sentences do.
    zeilenKasten.verschiebe(Rand + Markenspalte + (satz.empty() ? 0 : Einzug),
                            y + zeilenKasten.hoch);
    y += zeilenKasten.hoch + zeilenKasten.tief + Polster;
    block.zeile = std::move(zeilenKasten.zuege);
    const qreal rechts = std::max(umriss(block.satz).right(), umriss(block.zeile).right());
    // The area starts at x = 6 and ends 5 beyond the wider of sentence and row: ink up to 200
    // gives a right edge of 205.
    block.rechteck = QRectF(Rand / 2, oben, rechts + Polster - Rand / 2, y - oben);
    return block;
}

void RechenwegAnsicht::zeige(const Rechenweg::Loesung& loesung) {
    // When this lifts the cover, verdecktGeaendert goes out before the new blocks are laid out.
    setzeVerdeckt(false);
    schritte_.clear();
    saetze_.clear();
    qreal y = Rand;
    qreal rechts = 0;
    for (const Rechenweg::Schritt& schritt : loesung.schritte) {
        schritte_.push_back(setzeBlock(schritt.satz, schritt.zeile, y));
        saetze_.push_back(schritt.satz);
        rechts = std::max(rechts, schritte_.back().rechteck.right());
        y += Schrittabstand;
    }
    y += Schrittabstand;
    ergebnis_ = setzeBlock({}, ergebniszeile(loesung), y);
    rechts = std::max(rechts, ergebnis_.rechteck.right());
    inhalt_ =
        QSize(static_cast<int>(std::ceil(rechts + Rand)), static_cast<int>(std::ceil(y + Rand)));

    klartext_ = QString::fromStdString(Rechenweg::loesungAlsText(loesung));
    setAccessibleName(klartext_);
    // The highlight stays on the same step number if the new solution has it. This must precede
    // meldeHervorhebung, which uses the index on saetze_.
    if (hervorgehoben_ >= static_cast<int>(schritte_.size())) hervorgehoben_ = -1;
    meldeHervorhebung();
    updateGeometry();
    update();
}

void RechenwegAnsicht::verdecke(const QString& hinweis) {
    setzeVerdeckt(true);
    schritte_.clear();
    saetze_.clear();
    hervorgehoben_ = -1;
    qreal y = Rand;
    // The hint takes the place of the sentence and the row stays empty. Steps and plain text go as
    // well, so the accessible name does not give the solution away.
    ergebnis_ = setzeBlock(hinweis.toStdString(), {}, y);
    inhalt_ = QSize(static_cast<int>(std::ceil(ergebnis_.rechteck.right() + Rand)),
                    static_cast<int>(std::ceil(y + Rand)));
    klartext_ = hinweis;
    setAccessibleName(klartext_);
    meldeHervorhebung();
    updateGeometry();
    update();
}

void RechenwegAnsicht::hebeHervor(int schritt) {
    // Any index outside the list means no highlight.
    const int neu = schritt >= 0 && schritt < static_cast<int>(schritte_.size()) ? schritt : -1;
    if (neu == hervorgehoben_) return;
    hervorgehoben_ = neu;
    meldeHervorhebung();
    update();
}

void RechenwegAnsicht::meldeHervorhebung() {
    // Steps are counted from 1 here. The sentence is filled in last, so a percent sign in it is
    // not taken for a placeholder.
    setAccessibleDescription(
        hervorgehoben_ < 0
            ? QString()
            : QStringLiteral("Hervorgehoben: Schritt %1, %2")
                  .arg(hervorgehoben_ + 1)
                  .arg(QString::fromStdString(saetze_[static_cast<std::size_t>(hervorgehoben_)])));
}

QRect RechenwegAnsicht::schrittRechteck(int schritt) const {
    if (schritt < 0 || schritt >= static_cast<int>(schritte_.size())) return {};
    return schritte_[static_cast<std::size_t>(schritt)].rechteck.toAlignedRect();
}

QSize RechenwegAnsicht::sizeHint() const { return inhalt_; }

QSize RechenwegAnsicht::minimumSizeHint() const { return inhalt_; }

void RechenwegAnsicht::zeichneMarke(QPainter& maler, const Block& block) const {
    // Stretches the mark to 6 pixels before the widget's right edge, matching the 6 on the left,
    // but never makes it narrower than the block.
    const QRectF flaeche(block.rechteck.left(), block.rechteck.top(),
                         std::max<qreal>(width() - Rand, block.rechteck.width()),
                         block.rechteck.height());
    maler.fillRect(flaeche, Markierung);
    maler.setPen(QPen(Markenrand, 2));
    // Pulled in by half the pen width on top of the frame's edge, so the line stays on the filled
    // area.
    maler.drawRect(flaeche.adjusted(1, 1, -1, -1));
    const QRectF zeile = umriss(block.zeile);
    const qreal mitte = zeile.center().y();
    // The arrow spans x = 11 to 22, left of the text at 34, and is centred on the formula row, not
    // on the whole block.
    const qreal links = Rand / 2 + 5;
    const QPolygonF pfeil{QPointF(links, mitte - 7), QPointF(links + 11, mitte),
                          QPointF(links, mitte + 7)};
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Markenrand);
    maler.drawPolygon(pfeil);
    maler.setBrush(Qt::NoBrush);
    maler.setRenderHint(QPainter::Antialiasing, false);
}

void RechenwegAnsicht::paintEvent(QPaintEvent* ereignis) {
    QPainter maler(this);
    const QRect sichtbar = ereignis->rect();
    maler.fillRect(sichtbar, Papier);
    const auto zeichneBlock = [&](const Block& block, bool markiert) {
        // Testing the height alone is enough, because a mark is wider than its block but no
        // taller.
        if (block.rechteck.bottom() < sichtbar.top() || block.rechteck.top() > sichtbar.bottom())
            return;
        if (markiert) zeichneMarke(maler, block);
        maler.setPen(Satzfarbe);
        Formelsatz::zeichne(maler, block.satz, satzSchrift_, {});
        maler.setPen(Tinte);
        Formelsatz::zeichne(maler, block.zeile, zeilenSchrift_, {});
    };
    for (std::size_t i = 0; i < schritte_.size(); ++i)
        zeichneBlock(schritte_[i], static_cast<int>(i) == hervorgehoben_);
    zeichneBlock(ergebnis_, false);

    // A covered view has no result row to underline.
    if (verdeckt_) return;
    // The result is underlined twice, as in an exercise book.
    const QRectF ergebnisZeile = umriss(ergebnis_.zeile);
    maler.setPen(QPen(Tinte, 1));
    for (const qreal abstand : {2.0, 5.0}) {
        // Half a pixel puts the thin line on the centre of a pixel row: a bottom of 100.3 gives
        // lines at 102.5 and 105.5.
        const qreal y = std::floor(ergebnisZeile.bottom() + abstand) + 0.5;
        maler.drawLine(QPointF(ergebnisZeile.left(), y), QPointF(ergebnisZeile.right(), y));
    }
}

void RechenwegAnsicht::setzeVerdeckt(bool verdeckt) {
    if (verdeckt_ == verdeckt) return;
    verdeckt_ = verdeckt;
    emit verdecktGeaendert(verdeckt);
}
