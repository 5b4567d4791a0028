#include "ui/teilen/Arbeitsblatt.h"

#include <QLocale>
#include <QTextDocument>

#include <algorithm>

#include "blatt/Anweisung.h"
#include "rechenweg/loesung/Aufgabenschritt.h"
#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Klartext.h"
#include "ui/teilen/Aufgabenform.h"
#include "ui/teilen/BildImDokument.h"
#include "ui/teilen/DateiSchreiben.h"
#include "ui/teilen/Dateiname.h"
#include "ui/teilen/PdfDialog.h"
#include "ui/teilen/RechenwegHtml.h"
#include "ui/teilen/Seitendruck.h"

namespace {

using Rechenweg::Loesung;

QString text(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }

QString titel(const QString& name, const QDate& datum) {
    return name + QStringLiteral(" – ") +
           QLocale(QLocale::German, QLocale::Germany)
               .toString(datum, QStringLiteral("d. MMMM yyyy"));
}

QString aufgabeMitAntwortfeld(const Loesung& loesung) {
    if (const std::optional<Aufgabenform> form = aufgabenform(loesung.aufgabe))
        return aufgabenformAlsHtml(*form);
    return zeileMitAntwortfeldAlsHtml(Rechenweg::aufgabenzeile(loesung));
}

QString aufgabeHtml(int nummer, const Loesung& loesung) {
    return QStringLiteral("<p style=\"margin-top: 14px; margin-bottom: 4px;\"><b>%1.</b> %2</p>")
               .arg(nummer)
               .arg(text(Blatt::anweisung(loesung))) +
           aufgabeMitAntwortfeld(loesung);
}

QString loesungHtml(int nummer, const Loesung& loesung, int erstesBild) {
    return QStringLiteral("<h3 style=\"margin-top: 18px;\">%1. %2 (%3)</h3>")
               .arg(nummer)
               .arg(text(Rechenweg::aufgabeAlsText(loesung)),
                    text(Rechenweg::panelTitel(loesung.aufgabe.panel))) +
           schritteAlsHtml(loesung, erstesBild);
}

// The pictures of the solutions' steps, in the order of the solutions part.
std::vector<Rechenweg::Bild> bilderDerLoesungen(const std::vector<Loesung>& loesungen) {
    std::vector<Rechenweg::Bild> bilder;
    for (const Loesung& loesung : loesungen) {
        if (!loesung.hatErgebnis) continue;
        std::vector<Rechenweg::Bild> dazu = BildImDokument::bilderDerSchritte(loesung);
        bilder.insert(bilder.end(), dazu.begin(), dazu.end());
    }
    return bilder;
}

QString auslassungHtml(const Loesung& loesung) {
    return QStringLiteral("<p style=\"margin-top: 14px;\"><i>Ausgelassen: %1 (%2), denn %3</i></p>")
        .arg(
            text(Rechenweg::aufgabeAlsText(loesung)),
            text(Rechenweg::panelTitel(loesung.aufgabe.panel)),
            QStringLiteral("sie hat kein Ergebnis: ") + text(Rechenweg::keinErgebnisSatz(loesung)));
}

}  // namespace

QString arbeitsblattHtml(const std::vector<Loesung>& loesungen, const QDate& datum,
                         const QString& name) {
    QString aufgaben;
    QString ausgelassen;
    QString loesungsteil;
    int nummer = 0;
    int bilder = 0;
    for (const Loesung& loesung : loesungen) {
        if (!loesung.hatErgebnis) {
            ausgelassen += auslassungHtml(loesung);
            continue;
        }
        ++nummer;
        aufgaben += aufgabeHtml(nummer, loesung);
        loesungsteil += loesungHtml(nummer, loesung, bilder);
        bilder += static_cast<int>(loesung.schritte.size());
    }
    QString html =
        QStringLiteral("<html><body><p style=\"font-size: 10pt; margin-bottom: 0px;\">") +
        titel(name, datum).toHtmlEscaped() +
        QStringLiteral(
            "&nbsp;&nbsp;&nbsp;&nbsp;Name: ____________________</p>"
            "<h1 style=\"margin-top: 6px;\">Aufgaben</h1>") +
        aufgaben + ausgelassen;
    if (nummer > 0) {
        html +=
            QStringLiteral("<h1 style=\"page-break-before: always;\">Lösungen</h1>") + loesungsteil;
    }
    return html + QStringLiteral("</body></html>");
}

std::unique_ptr<QTextDocument> arbeitsblattDokument(const std::vector<Loesung>& loesungen,
                                                    const QDate& datum, const QString& name) {
    std::unique_ptr<QTextDocument> dokument =
        druckDokument(arbeitsblattHtml(loesungen, datum, name));
    BildImDokument::richteEin(*dokument, bilderDerLoesungen(loesungen));
    return dokument;
}

QString speichereArbeitsblattAlsPdf(const std::vector<Loesung>& loesungen, const QDate& datum,
                                    const QString& pfad, const QString& name) {
    const std::unique_ptr<QTextDocument> dokument = arbeitsblattDokument(loesungen, datum, name);
    return schreibeDatei(pfad, alsPdf(*dokument, titel(name, datum)));
}

void arbeitsblattAlsPdfSpeichern(const std::vector<Loesung>& loesungen, QWidget* eltern) {
    const QDate heute = QDate::currentDate();
    pdfSpeichernMitDialog(eltern, arbeitsblattDateiname(heute),
                          [&loesungen, &heute](const QString& pfad) {
                              return speichereArbeitsblattAlsPdf(loesungen, heute, pfad);
                          });
}
