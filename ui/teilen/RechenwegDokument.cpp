#include "ui/teilen/RechenwegDokument.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "rechenweg/loesung/Klartext.h"
#include "ui/teilen/BildImDokument.h"
#include "ui/teilen/DateiSchreiben.h"
#include "ui/teilen/Dateiname.h"
#include "ui/teilen/PdfDialog.h"
#include "ui/teilen/RechenwegHtml.h"
#include "ui/teilen/Seitendruck.h"

namespace {

QString titel(const Rechenweg::Loesung& loesung) {
    return QStringLiteral("Rechenweg – ") +
           QString::fromStdString(Rechenweg::panelTitel(loesung.aufgabe.panel));
}

}  // namespace

std::unique_ptr<QTextDocument> rechenwegDokument(const Rechenweg::Loesung& loesung) {
    const QString kopf =
        QStringLiteral("<h2 style=\"margin-bottom: 2px;\">") + titel(loesung).toHtmlEscaped() +
        QStringLiteral("</h2><p style=\"font-size: 14pt; margin-top: 0px;\"><b>Aufgabe: ") +
        QString::fromStdString(Rechenweg::aufgabeAlsText(loesung)).toHtmlEscaped() +
        QStringLiteral("</b></p>");
    std::unique_ptr<QTextDocument> dokument =
        druckDokument(QStringLiteral("<html><body>") + kopf + schritteAlsHtml(loesung, 0) +
                      QStringLiteral("</body></html>"));
    BildImDokument::richteEin(*dokument, BildImDokument::bilderDerSchritte(loesung));
    return dokument;
}

QString speichereRechenwegAlsPdf(const Rechenweg::Loesung& loesung, const QString& pfad) {
    const std::unique_ptr<QTextDocument> dokument = rechenwegDokument(loesung);
    return schreibeDatei(pfad, alsPdf(*dokument, titel(loesung)));
}

void rechenwegAlsPdfSpeichern(const Rechenweg::Loesung& loesung, QWidget* eltern) {
    pdfSpeichernMitDialog(
        eltern, rechenwegDateiname(loesung.aufgabe),
        [&loesung](const QString& pfad) { return speichereRechenwegAlsPdf(loesung, pfad); });
}

void rechenwegDrucken(const Rechenweg::Loesung& loesung, QWidget* eltern) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setDocName(titel(loesung));
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(QStringLiteral("Rechenweg drucken"));
    if (dialog.exec() != QDialog::Accepted) return;
    const std::unique_ptr<QTextDocument> dokument = rechenwegDokument(loesung);
    if (!zeichneSeiten(*dokument, drucker))
        QMessageBox::warning(eltern, QStringLiteral("Drucken nicht möglich"),
                             QStringLiteral("Der Rechenweg konnte nicht gedruckt werden."));
}
