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

// The text from `anfang` to `ende`, or to the end when `ende` is empty or
// not found; a null string when `anfang` is not found.
inline QString abschnitt(const QString& text, const QString& anfang, const QString& ende) {
    const qsizetype von = text.indexOf(anfang);
    if (von < 0) return {};
    const qsizetype bis = ende.isEmpty() ? -1 : text.indexOf(ende, von + anfang.size());
    return text.mid(von, bis < 0 ? -1 : bis - von).trimmed();
}
