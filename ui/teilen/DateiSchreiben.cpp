#include "ui/teilen/DateiSchreiben.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString ursache(const QString& pfad, QFileDevice::FileError fehler) {
    const QFileInfo datei(pfad);
    const QFileInfo ordner(datei.absolutePath());
    if (datei.isDir()) return QStringLiteral("Unter diesem Namen gibt es schon einen Ordner.");
    if (!ordner.exists() || !ordner.isDir())
        return QStringLiteral("Den Ordner „%1“ gibt es nicht.")
            .arg(QDir::toNativeSeparators(ordner.absoluteFilePath()));
    if (!ordner.isWritable() || (datei.exists() && !datei.isWritable()))
        return QStringLiteral("Es fehlt die Berechtigung, dort zu schreiben.");
    if (fehler == QFileDevice::ResourceError)
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    return QStringLiteral("Das Betriebssystem hat das Schreiben abgelehnt.");
}

}  // namespace

QString schreibeDatei(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() &&
        datei.commit()) {
        return {};
    }
    const QFileDevice::FileError fehler = datei.error();
    datei.cancelWriting();
    return QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden. %2")
        .arg(QDir::toNativeSeparators(pfad), ursache(pfad, fehler));
}
