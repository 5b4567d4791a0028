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
#include "ui/teilen/WegHtml.h"

namespace {

QString titel(const Rechenweg::Loesung& loesung) {
    return QStringLiteral("Rechenweg – ") +
           QString::fromStdString(Rechenweg::panelTitel(loesung.aufgabe.panel));
}

}  // namespace

std::unique_ptr<QTextDocument> rechenwegDokument(const Rechenweg::Loesung& loesung,
                                                 const Rechenweg::Wegurteil* weg) {
    const QString kopf =
        QStringLiteral("<h2 style=\"margin-bottom: 2px;\">") + titel(loesung).toHtmlEscaped() +
        QStringLiteral("</h2><p style=\"font-size: 14pt; margin-top: 0px;\"><b>Aufgabe: ") +
        QString::fromStdString(Rechenweg::aufgabeAlsText(loesung)).toHtmlEscaped() +
        QStringLiteral("</b></p>");
    std::unique_ptr<QTextDocument> dokument = druckDokument(
        QStringLiteral("<html><body>") + kopf + schritteAlsHtml(loesung, 0) +
        (weg ? meinRechenwegAlsHtml(*weg) : QString()) + QStringLiteral("</body></html>"));
    BildImDokument::richteEin(*dokument, BildImDokument::bilderDerSchritte(loesung));
    return dokument;
}

QString speichereRechenwegAlsPdf(const Rechenweg::Loesung& loesung, const QString& pfad,
                                 const Rechenweg::Wegurteil* weg) {
    const std::unique_ptr<QTextDocument> dokument = rechenwegDokument(loesung, weg);
    return schreibeDatei(pfad, alsPdf(*dokument, titel(loesung)));
}

void rechenwegAlsPdfSpeichern(const Rechenweg::Loesung& loesung, QWidget* eltern,
                              const Rechenweg::Wegurteil* weg) {
    pdfSpeichernMitDialog(eltern, rechenwegDateiname(loesung.aufgabe),
                          [&loesung, weg](const QString& pfad) {
                              return speichereRechenwegAlsPdf(loesung, pfad, weg);
                          });
}

void rechenwegDrucken(const Rechenweg::Loesung& loesung, QWidget* eltern,
                      const Rechenweg::Wegurteil* weg) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setDocName(titel(loesung));
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(QStringLiteral("Rechenweg drucken"));
    if (dialog.exec() != QDialog::Accepted) return;
    const std::unique_ptr<QTextDocument> dokument = rechenwegDokument(loesung, weg);
    if (!zeichneSeiten(*dokument, drucker))
        QMessageBox::warning(eltern, QStringLiteral("Drucken nicht möglich"),
                             QStringLiteral("Der Rechenweg konnte nicht gedruckt werden."));
}
