#include "ui/teilen/PdfDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

void pdfSpeichernMitDialog(QWidget* eltern, const QString& vorschlag,
                           const std::function<QString(const QString& pfad)>& speichere) {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString pfad = QFileDialog::getSaveFileName(eltern, QStringLiteral("Als PDF speichern"),
                                                QDir(ordner).filePath(vorschlag),
                                                QStringLiteral("PDF-Dateien (*.pdf)"));
    if (pfad.isEmpty()) return;
    if (!pfad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) pfad += QStringLiteral(".pdf");
    const QString meldung = speichere(pfad);
    if (!meldung.isEmpty())
        QMessageBox::warning(eltern, QStringLiteral("Speichern nicht möglich"), meldung);
}
