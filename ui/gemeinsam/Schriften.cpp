#include "ui/gemeinsam/Schriften.h"

#include <QStringList>

namespace {
QFont mitFamilien(const QStringList& familien, int pixel, bool fett) {
    QFont schrift;
    schrift.setFamilies(familien);
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}
}  // namespace

namespace Schrift {

QFont sansSerif(int pixel, bool fett) {
    return mitFamilien({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}, pixel,
                       fett);
}

QFont arial(int pixel) {
    return mitFamilien({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, pixel, false);
}

QFont courierNew(int pixel) {
    QFont schrift = mitFamilien({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
                                pixel, false);
    schrift.setStyleHint(QFont::Monospace);
    schrift.setFixedPitch(true);
    return schrift;
}

}  // namespace Schrift
