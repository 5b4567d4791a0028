#include "ui/gemeinsam/Farbmischung.h"

QColor gemischt(const QColor& a, const QColor& b, qreal anteilB) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * anteilB,
                            a.greenF() + (b.greenF() - a.greenF()) * anteilB,
                            a.blueF() + (b.blueF() - a.blueF()) * anteilB);
}
