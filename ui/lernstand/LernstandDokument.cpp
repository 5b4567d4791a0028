#include "ui/lernstand/LernstandDokument.h"

#include <QLocale>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <vector>

#include "rechenweg/loesung/Klartext.h"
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

// Makes stored text fit for HTML: "a < b" becomes "a &lt; b" and cannot be taken for a tag.
QString text(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }

QString titel(const QString& profil, const QDate& datum) {
    return (profil == Lernprotokoll::OhneNamen ? QStringLiteral("Lernstand (ohne Namen)")
                                               : QStringLiteral("Lernstand von ") + profil) +
           QStringLiteral(" – ") +
           QLocale(QLocale::German, QLocale::Germany)
               .toString(datum, QStringLiteral("d. MMMM yyyy"));
}

// `inhalt` is HTML, not plain text: the bars of verlaufHtml() pass through here as a whole table.
QString zelle(const QString& inhalt, bool zahl = false) {
    return (zahl ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) + inhalt +
           QStringLiteral("</td>");
}

QString zahlzelle(int wert) { return zelle(QString::number(wert), true); }

struct Spalte {
    QString titel;
    // The shares of a table's columns add up to 100, so widening one means narrowing another.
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

// The weeks as columns of dark cells on a base line across the cell, the
// oldest week left and this week, the one of `datum`, at the right end;
// under each week its count and its calendar week, this week's in bold, so
// that the numbers read without the bars.
QString verlaufHtml(const std::vector<int>& wochen, const QDate& datum) {
    const int groesste = wochen.empty() ? 0 : *std::max_element(wochen.begin(), wochen.end());
    const auto anzahl = static_cast<int>(wochen.size());
    // Equal columns across the whole cell, the last one taking what is left.
    const auto spalte = [anzahl](int i) {
        const int breite = 100 / std::max(1, anzahl);
        return QStringLiteral("<td align=\"center\" width=\"%1%\"")
            .arg(i + 1 == anzahl ? 100 - breite * (anzahl - 1) : breite);
    };
    QString html = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"1\" cellpadding=\"0\" border=\"0\" "
        "style=\"font-size: 3pt;\">");
    for (int stufe = stufen; stufe >= 1; --stufe) {
        html += QStringLiteral("<tr>");
        for (int i = 0; i < anzahl; ++i) {
            const int woche = wochen[static_cast<std::size_t>(i)];
            const int gefuellt =
                woche <= 0 ? 0 : std::max(1, (woche * stufen + groesste / 2) / groesste);
            html +=
                spalte(i) + (gefuellt >= stufe ? QStringLiteral(" bgcolor=\"#303030\">&nbsp;</td>")
                                               : QStringLiteral(">&nbsp;</td>"));
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("<tr>");
    for (int i = 0; i < anzahl; ++i)
        html += spalte(i) + QStringLiteral(" bgcolor=\"#000000\"></td>");
    html += QStringLiteral("</tr><tr>");
    for (int i = 0; i < anzahl; ++i)
        html += spalte(i) + QStringLiteral(" style=\"font-size: 8pt;\">") +
                QString::number(wochen[static_cast<std::size_t>(i)]) + QStringLiteral("</td>");
    html += QStringLiteral("</tr><tr>");
    for (int i = 0; i < anzahl; ++i) {
        const QString kw = QString::number(datum.addDays(-7LL * (anzahl - 1 - i)).weekNumber());
        html += spalte(i) + QStringLiteral(" style=\"font-size: 7pt; color: #404040;\">") +
                (i + 1 == anzahl ? QStringLiteral("<b>") + kw + QStringLiteral("</b>") : kw) +
                QStringLiteral("</td>");
    }
    return html + QStringLiteral("</tr></table>");
}

QString fehlerHtml(const std::vector<Fehlerverlauf>& fehler, const QDate& datum) {
    if (fehler.empty()) return QStringLiteral("<p>Bisher ist kein Fehler aufgezeichnet.</p>");
    QString zeilen;
    for (const Fehlerverlauf& verlauf : fehler)
        zeilen +=
            QStringLiteral("<tr>") + zelle(text(verlauf.fehlerbild)) +
            zahlzelle(verlauf.letzte7Tage) + zahlzelle(verlauf.letzte30Tage) +
            zahlzelle(verlauf.gesamt) + zelle(verlaufHtml(verlauf.wochen, datum)) +
            zelle(verlauf.wirdSeltener ? QStringLiteral("wird seltener") : QStringLiteral("–")) +
            QStringLiteral("</tr>");
    return tabelle({{QStringLiteral("Fehler"), 22},
                    {QStringLiteral("letzte 7 Tage"), 9},
                    {QStringLiteral("letzte 30 Tage"), 9},
                    {QStringLiteral("insgesamt"), 11},
                    {QStringLiteral("Verlauf nach Kalenderwochen"), 33},
                    {QStringLiteral("Tendenz"), 16}},
                   zeilen);
}

// Needs no sentence for an empty list, since lernstandHtml() leaves out the whole section then.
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
            fehlerHtml(auswertung.fehler, datum);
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
    // Taken once, so the proposed file name and the date in the document agree even if the dialog
    // stays open past midnight.
    const QDate heute = QDate::currentDate();
    // The lambda holds references, among them one to the local `heute`, so it may run only until
    // this function returns.
    pdfSpeichernMitDialog(eltern, lernstandDateiname(profil, heute),
                          [&auswertung, &profil, &heute](const QString& pfad) {
                              return speichereLernstandAlsPdf(auswertung, profil, heute, pfad);
                          });
}
