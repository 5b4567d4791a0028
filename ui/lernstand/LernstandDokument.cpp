#include "ui/lernstand/LernstandDokument.h"

#include <QLocale>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <vector>

#include "rechenweg/Klartext.h"
#include "ui/lernstand/Lernprotokoll.h"
#include "ui/teilen/DateiSchreiben.h"
#include "ui/teilen/Dateiname.h"
#include "ui/teilen/PdfDialog.h"
#include "ui/teilen/Seitendruck.h"

namespace {

using Lernstand::Artbilanz;
using Lernstand::Auswertung;
using Lernstand::Fehlerverlauf;

// The bars of a week are stacked from this many cells, so that the largest
// count of a row fills all of them.
constexpr int stufen = 5;

QString text(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }

QString titel(const QString& profil, const QDate& datum) {
    return (profil == Lernprotokoll::OhneNamen ? QStringLiteral("Lernstand (ohne Namen)")
                                               : QStringLiteral("Lernstand von ") + profil) +
           QStringLiteral(" – ") +
           QLocale(QLocale::German, QLocale::Germany)
               .toString(datum, QStringLiteral("d. MMMM yyyy"));
}

QString zelle(const QString& inhalt, bool zahl = false) {
    return (zahl ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) + inhalt +
           QStringLiteral("</td>");
}

QString zahlzelle(int wert) { return zelle(QString::number(wert), true); }

struct Spalte {
    QString titel;
    int prozent;  // of the page width
};

QString tabelle(const std::vector<Spalte>& spalten, const QString& zeilen) {
    QString html = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" border=\"1\" "
        "style=\"border-collapse: collapse; border-color: #808080;\"><tr>");
    for (const Spalte& spalte : spalten)
        html +=
            QStringLiteral(
                "<th align=\"left\" bgcolor=\"#e0e0e0\" width=\"%1%\" style=\"font-size: 9pt;\">")
                .arg(spalte.prozent) +
            spalte.titel + QStringLiteral("</th>");
    return html + QStringLiteral("</tr>") + zeilen + QStringLiteral("</table>");
}

// The weeks as columns of dark cells on a base line, the oldest week left,
// and their counts beside them so that the numbers read without the bars.
QString verlaufHtml(const std::vector<int>& wochen) {
    const int groesste = wochen.empty() ? 0 : *std::max_element(wochen.begin(), wochen.end());
    QString balken = QStringLiteral(
        "<table cellspacing=\"1\" cellpadding=\"0\" border=\"0\" style=\"font-size: 3pt;\">");
    for (int stufe = stufen; stufe >= 1; --stufe) {
        balken += QStringLiteral("<tr>");
        for (const int anzahl : wochen) {
            const int gefuellt =
                anzahl <= 0 ? 0 : std::max(1, (anzahl * stufen + groesste / 2) / groesste);
            balken += gefuellt >= stufe
                          ? QStringLiteral("<td width=\"6\" bgcolor=\"#303030\">&nbsp;</td>")
                          : QStringLiteral("<td width=\"6\">&nbsp;</td>");
        }
        balken += QStringLiteral("</tr>");
    }
    balken += QStringLiteral("<tr>");
    for (std::size_t i = 0; i < wochen.size(); ++i)
        balken += QStringLiteral("<td width=\"6\" bgcolor=\"#000000\"></td>");
    balken += QStringLiteral("</tr></table>");

    QStringList zahlen;
    for (const int anzahl : wochen) zahlen << QString::number(anzahl);
    return QStringLiteral(
               "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr><td "
               "valign=\"bottom\">") +
           balken +
           QStringLiteral(
               "</td><td valign=\"top\" style=\"padding-left: 4px; font-size: 9pt; white-space: "
               "nowrap;\">") +
           zahlen.join(QStringLiteral(", ")) + QStringLiteral("</td></tr></table>");
}

QString fehlerHtml(const std::vector<Fehlerverlauf>& fehler) {
    if (fehler.empty()) return QStringLiteral("<p>Bisher ist kein Fehler aufgezeichnet.</p>");
    QString zeilen;
    for (const Fehlerverlauf& verlauf : fehler)
        zeilen +=
            QStringLiteral("<tr>") + zelle(text(verlauf.fehlerbild)) +
            zahlzelle(verlauf.letzte7Tage) + zahlzelle(verlauf.letzte30Tage) +
            zahlzelle(verlauf.gesamt) + zelle(verlaufHtml(verlauf.wochen)) +
            zelle(verlauf.wirdSeltener ? QStringLiteral("wird seltener") : QStringLiteral("–")) +
            QStringLiteral("</tr>");
    return tabelle({{QStringLiteral("Fehler"), 23},
                    {QStringLiteral("letzte 7 Tage"), 11},
                    {QStringLiteral("letzte 30 Tage"), 10},
                    {QStringLiteral("insgesamt"), 13},
                    {QStringLiteral("Verlauf nach Wochen"), 27},
                    {QStringLiteral("Tendenz"), 16}},
                   zeilen);
}

QString artenHtml(const std::vector<Artbilanz>& arten) {
    QString zeilen;
    for (const Artbilanz& art : arten)
        zeilen += QStringLiteral("<tr>") + zelle(text(Rechenweg::panelTitel(art.panel))) +
                  zahlzelle(art.aufgaben) + zahlzelle(art.richtigBeimErstenMal) +
                  zahlzelle(art.fastRichtig) + zahlzelle(art.falsch) + QStringLiteral("</tr>");
    return tabelle({{QStringLiteral("Aufgabenart"), 30},
                    {QStringLiteral("Aufgaben"), 15},
                    {QStringLiteral("beim ersten Mal richtig"), 25},
                    {QStringLiteral("fast richtig"), 15},
                    {QStringLiteral("falsch"), 15}},
                   zeilen);
}

}  // namespace

QString lernstandHtml(const Auswertung& auswertung, const QString& profil, const QDate& datum) {
    QString html = QStringLiteral("<html><body><h1 style=\"font-size: 16pt;\">") +
                   titel(profil, datum).toHtmlEscaped() + QStringLiteral("</h1>");
    if (auswertung.fehler.empty() && auswertung.arten.empty())
        return html + QStringLiteral(
                          "<p>Bisher wurde noch keine Antwort aufgezeichnet.</p></body></html>");
    html += QStringLiteral("<h2 style=\"font-size: 13pt;\">Fehler</h2>") +
            fehlerHtml(auswertung.fehler);
    if (!auswertung.arten.empty())
        html += QStringLiteral("<h2 style=\"font-size: 13pt;\">Aufgabenarten</h2>") +
                artenHtml(auswertung.arten);
    return html + QStringLiteral("</body></html>");
}

QString speichereLernstandAlsPdf(const Auswertung& auswertung, const QString& profil,
                                 const QDate& datum, const QString& pfad) {
    const std::unique_ptr<QTextDocument> dokument =
        druckDokument(lernstandHtml(auswertung, profil, datum));
    return schreibeDatei(pfad, alsPdf(*dokument, titel(profil, datum)));
}

void lernstandAlsPdfSpeichern(const Auswertung& auswertung, const QString& profil,
                              QWidget* eltern) {
    const QDate heute = QDate::currentDate();
    pdfSpeichernMitDialog(eltern, lernstandDateiname(profil, heute),
                          [&auswertung, &profil, &heute](const QString& pfad) {
                              return speichereLernstandAlsPdf(auswertung, profil, heute, pfad);
                          });
}
