#include "ui/rechenweg/BildAnsicht.h"

#include <QPainter>
#include <cmath>

#include "ui/gemeinsam/Bildmaler.h"
#include "ui/gemeinsam/Vorleseart.h"
#include "ui/gemeinsam/Schriften.h"
#include "ui/rechenweg/RechenwegZugang.h"

namespace {
constexpr int SchriftPixel = 13;
}  // namespace

BildAnsicht::BildAnsicht(QWidget* parent) : QWidget(parent) {
    richteRechenwegZugangEin();
    setFont(Schrift::sansSerif(SchriftPixel));
    setAttribute(Qt::WA_OpaquePaintEvent);
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
    zeige({});
}

void BildAnsicht::zeige(const Rechenweg::Bild& bild) {
    bild_ = bild;
    benenne();
    updateGeometry();
    update();
}

void BildAnsicht::setzeSprechweise(Rechenweg::Sprechweise weise) {
    sprechweise_ = weise;
    benenne();
}

void BildAnsicht::benenne() {
    setAccessibleName(gesprochen(Bildmaler::beschreibung(bild_), sprechweise_));
}

int BildAnsicht::heightForWidth(int breite) const {
    return static_cast<int>(std::ceil(Bildmaler::hoehe(bild_, breite, font(), this)));
}

QSize BildAnsicht::sizeHint() const {
    const int breite = static_cast<int>(Bildmaler::bevorzugteBreite(font(), this));
    return {breite, heightForWidth(breite)};
}

QSize BildAnsicht::minimumSizeHint() const {
    return {static_cast<int>(Bildmaler::bevorzugteBreite(font(), this) / 2), 0};
}

void BildAnsicht::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), palette().color(QPalette::Base));
    Bildmaler::zeichne(maler, rect(), bild_, font(), Bildmaler::farbenVon(palette()));
}
