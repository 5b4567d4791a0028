/*
 * Builds the program's fonts from a wanted family and a substitute that is tried when the first is
 * not installed. Sizes are in pixels, so they do not follow the screen's resolution.
 */
#include "ui/Schriften.h"

#include <QStringList>

namespace {
QFont MitFamilien(const QStringList& familien, int pixel, bool fett) {
    QFont schrift;
    schrift.setFamilies(familien);
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}
}  // namespace

namespace Schrift {

QFont SansSerif(int pixel, bool fett) {
    return MitFamilien({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}, pixel,
                       fett);
}

QFont Arial(int pixel) {
    return MitFamilien({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, pixel, false);
}

QFont CourierNew(int pixel) {
    QFont schrift = MitFamilien({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
                                pixel, false);
    // Asks for equal character widths even if neither family is found.
    schrift.setStyleHint(QFont::Monospace);
    schrift.setFixedPitch(true);
    return schrift;
}

}  // namespace Schrift
