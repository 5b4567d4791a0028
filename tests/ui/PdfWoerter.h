#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTextDocumentFragment>

#include <vector>

// A word of a PDF page where pdftotext finds it, in points from the page's
// top left corner.
struct PdfWort {
    QString text;
    double links = 0;
    double oben = 0;
    double rechts = 0;
    double unten = 0;
};

// Every page of the PDF as its words in reading order; empty when
// pdftotext is missing or fails.
inline std::vector<std::vector<PdfWort>> pdfWoerter(const QString& pfad) {
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programm.isEmpty()) return {};
    QProcess prozess;
    prozess.start(programm, {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                             QStringLiteral("UTF-8"), pfad, QStringLiteral("-")});
    if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(prozess.readAllStandardOutput());
    static const QRegularExpression muster(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<std::vector<PdfWort>> seiten;
    for (auto it = muster.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch treffer = it.next();
        if (treffer.captured(0) == QStringLiteral("<page ")) {
            seiten.emplace_back();
            continue;
        }
        if (seiten.empty()) continue;
        seiten.back().push_back({QTextDocumentFragment::fromHtml(treffer.captured(5)).toPlainText(),
                                 treffer.captured(1).toDouble(), treffer.captured(2).toDouble(),
                                 treffer.captured(3).toDouble(), treffer.captured(4).toDouble()});
    }
    return seiten;
}
