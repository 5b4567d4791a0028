#include "ui/gemeinsam/Schriften.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
// The design family followed by its Liberation face, or the Liberation face
// alone where the design family is not installed: Qt would search fallbacks
// for it in every font made of it, a good part of the program's start.
// Looked up among the installed families: hasFamily() would first have
// fontconfig apply its substitution rules to the name, about a million
// instructions each time.
QStringList verfuegbar(const QString& entwurf, const QString& liberation) {
    if (QFontDatabase::families().contains(entwurf, Qt::CaseInsensitive))
        return {entwurf, liberation};
    return {liberation};
}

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
    static const QStringList familien =
        verfuegbar(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    return mitFamilien(familien, pixel, fett);
}

QFont arial(int pixel) {
    static const QStringList familien =
        verfuegbar(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    return mitFamilien(familien, pixel, false);
}

QFont courierNew(int pixel) {
    static const QStringList familien =
        verfuegbar(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont schrift = mitFamilien(familien, pixel, false);
    schrift.setStyleHint(QFont::Monospace);
    schrift.setFixedPitch(true);
    return schrift;
}

}  // namespace Schrift
