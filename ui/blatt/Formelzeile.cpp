#include "ui/blatt/Formelzeile.h"

#include <QPainter>
#include <cmath>

#include "ui/gemeinsam/Schriften.h"

namespace {
constexpr int Schriftpixel = 20;
constexpr int Rand = 4;
}  // namespace

Formelzeile::Formelzeile(QWidget* parent)
    : QWidget(parent), schrift_(Schrift::sansSerif(Schriftpixel)), satz_(schrift_) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Formelzeile::zeige(const Rechenweg::Zeile& zeile) {
    kasten_ = satz_.setze(zeile);
    updateGeometry();
    update();
}

QSize Formelzeile::sizeHint() const {
    return {static_cast<int>(std::ceil(kasten_.breite)) + 2 * Rand,
            static_cast<int>(std::ceil(kasten_.hoch + kasten_.tief)) + 2 * Rand};
}

QSize Formelzeile::minimumSizeHint() const { return sizeHint(); }

// The row stands centred in the height it is given, on its axis.
void Formelzeile::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setPen(palette().color(QPalette::WindowText));
    const qreal oben = (height() - (kasten_.hoch + kasten_.tief)) / 2;
    Formelsatz::zeichne(maler, kasten_.zuege, schrift_, QPointF(Rand, oben + kasten_.hoch));
}
