#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The text of a PDF as pdftotext extracts it, all whitespace runs made one
// blank; a null string when pdftotext is missing or fails. `seite` 0 means
// all pages.
inline QString pdfText(const QString& pfad, int seite = 0) {
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programm.isEmpty()) return {};
    QStringList argumente;
    if (seite > 0)
        argumente << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l")
                  << QString::number(seite);
    argumente << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pfad << QStringLiteral("-");
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0) return {};
    return QString::fromUtf8(prozess.readAllStandardOutput()).simplified();
}
