#include "ui/lernstand/Beiseitelegen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

std::optional<QString> legeBeiseite(const QString& pfad, const QString& art) {
    const QDir ordner = QFileInfo(pfad).absoluteDir();
    const QString stempel =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString name = QStringLiteral("Lernstand %1 %2.sqlite").arg(art, stempel);
    for (int n = 2; QFileInfo::exists(ordner.filePath(name)); ++n)
        name = QStringLiteral("Lernstand %1 %2 (%3).sqlite").arg(art, stempel).arg(n);
    const QString ziel = ordner.filePath(name);
    if (!QFile::rename(pfad, ziel)) return std::nullopt;
    for (const QString& anhang : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(pfad + anhang) && !QFile::rename(pfad + anhang, ziel + anhang))
            return std::nullopt;
    return name;
}
