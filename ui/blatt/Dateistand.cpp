#include "ui/blatt/Dateistand.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariantMap>
#include <iterator>

#include "blatt/Blattdatei.h"

namespace {

const QString SchluesselStaende = QStringLiteral("Aufgabenblatt/dateistaende");

QString inZeichen(const QString& name) { return QStringLiteral("„%1“").arg(name); }

Dateistand standAus(const QFileInfo& info, const QByteArray& inhalt) {
    return {info.size(), info.lastModified().toMSecsSinceEpoch(),
            QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256)};
}

}  // namespace

Dateistand Dateistand::von(const QString& pfad, const QByteArray& inhalt) {
    return standAus(QFileInfo(pfad), inhalt);
}

void Dateistand::merke(const QString& pfad, const QStringList& behalten) const {
    QSettings einstellungen;
    QVariantMap staende = einstellungen.value(SchluesselStaende).toMap();
    for (auto eintrag = staende.begin(); eintrag != staende.end();)
        eintrag = behalten.contains(eintrag.key()) ? std::next(eintrag) : staende.erase(eintrag);
    staende.insert(pfad, QVariantList{groesse, geaendertMs, pruefsumme});
    einstellungen.setValue(SchluesselStaende, staende);
}

std::optional<Dateistand> Dateistand::gemerkt(const QString& pfad) {
    const QVariantList werte = QSettings().value(SchluesselStaende).toMap().value(pfad).toList();
    if (werte.size() != 3) return std::nullopt;
    return Dateistand{werte[0].toLongLong(), werte[1].toLongLong(), werte[2].toByteArray()};
}

Dateitext liesDateitext(const QString& pfad) {
    const QFileInfo info(pfad);
    const QString name = inZeichen(info.fileName());
    if (!info.exists())
        return {{}, QStringLiteral("Die Datei %1 gibt es nicht mehr.").arg(name), {}};
    if (info.isDir()) return {{}, QStringLiteral("%1 ist ein Ordner, keine Datei.").arg(name), {}};
    const QString keineDatei =
        QStringLiteral("%1 ist keine Aufgabenblatt-Datei (keine gewöhnliche Datei).").arg(name);
    if (!info.isFile()) return {{}, keineDatei, {}};
    if (info.size() > static_cast<qint64>(Blatt::GroessteDateigroesse))
        return {{},
                QStringLiteral("%1 ist zu groß für ein Aufgabenblatt (mehr als %2 MB).")
                    .arg(name)
                    .arg(Blatt::GroessteDateigroesse / (1024 * 1024)),
                {}};
    QFile datei(pfad);
    const QString lesefehler = QStringLiteral("Die Datei %1 lässt sich nicht lesen.").arg(name);
    if (!datei.open(QIODevice::ReadOnly)) return {{}, lesefehler, {}};
    // Qt opens without O_NONBLOCK: a FIFO put in place of the file after the
    // look above has made the opening wait, but is at least not read.
    if (datei.isSequential()) return {{}, keineDatei, {}};
    const QByteArray text = datei.read(static_cast<qint64>(Blatt::GroessteDateigroesse) + 1);
    if (datei.error() != QFileDevice::NoError) return {{}, lesefehler, {}};
    return {text, {}, standAus(info, text)};
}
