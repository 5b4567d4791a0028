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
    QFileDevice::FileError fehler = QFileDevice::NoError;
    if (datei.open(QIODevice::WriteOnly)) {
        // commit() sends what is still buffered itself, but ignores a failure
        // there and puts the shortened file in place of the old one; sent
        // here, a disk that fills cancels the file before commit().
        if (datei.write(inhalt) != inhalt.size() || !datei.flush()) {
            fehler = datei.error();
            datei.cancelWriting();
        }
        if (datei.commit()) return {};
    }
    if (fehler == QFileDevice::NoError) fehler = datei.error();
    return QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden. %2")
        .arg(QDir::toNativeSeparators(pfad), ursache(pfad, fehler));
}
