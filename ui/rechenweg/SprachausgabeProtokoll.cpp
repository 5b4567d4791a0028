#include "ui/rechenweg/SprachausgabeProtokoll.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

namespace {

// What the server writes when its sound output does not open, and what a
// module that plays the sound itself writes.
constexpr const char* Meldungen[] = {"Opening audio failed", "Opening sound device failed"};
// Far more than speech-dispatcher writes for one text.
constexpr qint64 HoechstensGelesen = 1 << 20;

QStringList protokolleIn(const QString& ordner) {
    QStringList pfade;
    const QDir verzeichnis(ordner);
    for (const QString& name : verzeichnis.entryList({QStringLiteral("*.log")}, QDir::Files))
        pfade.append(verzeichnis.filePath(name));
    return pfade;
}

}  // namespace

// speech-dispatcher keeps its files in the user's runtime folder, or in the
// cache folder where there is none.
QString SprachausgabeProtokoll::standardOrdner() {
    QString basis = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (basis.isEmpty())
        basis = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return basis + QStringLiteral("/speech-dispatcher/log");
}

SprachausgabeProtokoll::SprachausgabeProtokoll(QString ordner) : ordner_(std::move(ordner)) {}

void SprachausgabeProtokoll::merke() {
    marken_.clear();
    for (const QString& pfad : protokolleIn(ordner_))
        marken_.push_back({pfad, QFileInfo(pfad).size()});
}

qint64 SprachausgabeProtokoll::markeVon(const QString& pfad) const {
    const auto marke = std::find_if(marken_.begin(), marken_.end(),
                                    [&](const Marke& m) { return m.pfad == pfad; });
    return marke != marken_.end() ? marke->ende : 0;
}

bool SprachausgabeProtokoll::ohneTonausgang() const {
    for (const QString& pfad : protokolleIn(ordner_)) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) continue;
        // A file shorter than at the mark was begun anew.
        const qint64 marke = markeVon(pfad);
        if (!datei.seek(datei.size() < marke ? 0 : marke)) continue;
        const QByteArray neu = datei.read(HoechstensGelesen);
        for (const char* meldung : Meldungen)
            if (neu.contains(meldung)) return true;
    }
    return false;
}
