#include "ui/teilen/BlattDokument.h"

#include <QLocale>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "blatt/Anweisung.h"
#include "blatt/Pruefung.h"
#include "blatt/Zusammenfassung.h"
#include "rechenweg/loesung/Aufgabenschritt.h"
#include "rechenweg/bewertung/Bewertungstext.h"
#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "ui/teilen/Arbeitsblatt.h"
#include "ui/teilen/Aufgabenform.h"
#include "ui/teilen/DateiSchreiben.h"
#include "ui/teilen/Dateiname.h"
#include "ui/teilen/PdfDialog.h"
#include "ui/teilen/RechenwegHtml.h"
#include "ui/teilen/Seitendruck.h"
#include "ui/teilen/WegHtml.h"

namespace {

using Blatt::Aufgabenblatt;
using Blatt::Aufgabenzeile;
using Rechenweg::Element;
using Rechenweg::Loesung;
using Rechenweg::Zeile;

QString text(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }

QString blattTitel(const Aufgabenblatt& blatt) {
    const std::optional<Blatt::Uebungsvorgabe>& vorgabe = blatt.vorgabe();
    if (!vorgabe) return QStringLiteral("Aufgabenblatt");
    return QString::fromStdString(Blatt::ueberschrift(*vorgabe));
}

QString korrigiertTitel(const Aufgabenblatt& blatt) {
    return blattTitel(blatt) + QStringLiteral(" – korrigiert");
}

std::vector<Loesung> loesungen(const Aufgabenblatt& blatt, MeinParserXY_Math::TermEngine& engine) {
    std::vector<Loesung> liste;
    for (const Aufgabenzeile& zeile : blatt.zeilen())
        liste.push_back(Rechenweg::loese(zeile.aufgabe, engine));
    return liste;
}

std::string ohneRand(const std::string& s) {
    const std::size_t anfang = s.find_first_not_of(" \t");
    if (anfang == std::string::npos) return {};
    return s.substr(anfang, s.find_last_not_of(" \t") - anfang + 1);
}

Element textElement(std::string s) { return Element{Rechenweg::Text{std::move(s)}}; }

Element gestapelt(std::string oben, std::string unten) {
    return Element{
        Rechenweg::Bruchterm{{textElement(std::move(oben))}, {textElement(std::move(unten))}}};
}

// The answer fields' texts where the pupil typed them: the whole part
// beside the fraction, the numerator over the denominator; the expand
// panel's numerator over the task's new denominator. Nothing is read or
// reduced.
Zeile antwortWieGeschrieben(const Aufgabenzeile& zeile) {
    const std::vector<std::string>& felder = zeile.antwort.felder;
    const auto feld = [&felder](std::size_t index) {
        return index < felder.size() ? ohneRand(felder[index]) : std::string();
    };
    if (zeile.aufgabe.panel == Rechenweg::Panel::Erweitern) {
        const std::vector<std::string>& aufgabe = zeile.aufgabe.felder;
        return {gestapelt(feld(0), aufgabe.size() > 2 ? ohneRand(aufgabe[2]) : std::string())};
    }
    Zeile antwort;
    if (!feld(0).empty()) antwort.push_back(textElement(feld(0)));
    if (!feld(2).empty()) {
        antwort.push_back(gestapelt(feld(1), feld(2)));
    } else if (!feld(1).empty()) {
        antwort.push_back(textElement(feld(1)));
    }
    return antwort;
}

// The mark and the verdict's first words in the verdict's colour, then the
// rest of its text.
QString markiert(const QString& zeichen, const QString& farbe, const std::string& satz,
                 const std::string& anfang) {
    const bool mitAnfang = satz.starts_with(anfang);
    return QStringLiteral("<span style=\"color: %1;\"><b>%2 %3</b></span>")
               .arg(farbe, zeichen, mitAnfang ? text(anfang) : QString()) +
           text(mitAnfang ? satz.substr(anfang.size()) : satz);
}

// The paper holds no marked step to look at: the verdict without the
// sentence pointing there, and that step printed below it.
std::string ohneVerweis(const Rechenweg::Bewertung& bewertung) {
    const std::string verweis = Rechenweg::verweisAufSchritt(bewertung.schritt);
    return bewertung.text.ends_with(verweis)
               ? bewertung.text.substr(0, bewertung.text.size() - verweis.size())
               : bewertung.text;
}

QString schrittHtml(const Rechenweg::Bewertung& bewertung, const Loesung& loesung) {
    if (bewertung.schritt < 0 ||
        static_cast<std::size_t>(bewertung.schritt) >= loesung.schritte.size())
        return {};
    const Rechenweg::Schritt& schritt =
        loesung.schritte[static_cast<std::size_t>(bewertung.schritt)];
    return QStringLiteral(
               "<p style=\"margin-top: 4px; margin-bottom: 2px;\">So geht Schritt %1: <i>")
               .arg(bewertung.schritt + 1) +
           text(schritt.satz) + QStringLiteral("</i></p>") + zeileAlsHtml(schritt.zeile);
}

// The verdict's sentences, marked by its kind.
QString urteilsatzHtml(const Rechenweg::Bewertung& bewertung) {
    const std::string satz = ohneVerweis(bewertung);
    switch (bewertung.urteil) {
        case Rechenweg::Urteil::Richtig:
            return markiert(QStringLiteral("✓"), QStringLiteral("#1a7a1a"), satz, "Richtig!");
        case Rechenweg::Urteil::FastRichtig:
            return markiert(QStringLiteral("≈"), QStringLiteral("#9a5200"), satz, "Fast richtig:");
        case Rechenweg::Urteil::Falsch:
            return markiert(QStringLiteral("✗"), QStringLiteral("#c00000"), satz, "Leider falsch.");
        case Rechenweg::Urteil::NichtPruefbar:
            return QStringLiteral("<b>–</b> ") + text(satz);
        case Rechenweg::Urteil::Eingabefehler:
            return QStringLiteral("<b>? Nicht lesbar:</b> ") + text(satz);
    }
    return {};
}

QString urteilHtml(const Aufgabenzeile& zeile, const Loesung& loesung) {
    // The teacher's line under the pupil's lines says what is missing.
    if (!zeile.bewertung && zeile.wegurteil) return QStringLiteral("<b>–</b> noch nicht fertig");
    if (!zeile.bewertung) {
        if (!loesung.hatErgebnis)
            return QStringLiteral("<b>–</b> ") +
                   text(Rechenweg::nichtPruefbarText(Rechenweg::keinErgebnisSatz(loesung)));
        return QStringLiteral("<b>–</b> nicht beantwortet");
    }
    const Rechenweg::Bewertung& bewertung = *zeile.bewertung;
    return urteilsatzHtml(bewertung) + schrittHtml(bewertung, loesung);
}

// The pupil's own lines under the row with their marks, as a teacher
// corrects them in red; none for a row without checked lines.
QString wegHtml(const Aufgabenzeile& zeile) {
    if (!zeile.wegurteil) return {};
    return QStringLiteral(
               "</td></tr><tr><td style=\"padding-top: 6px; padding-left: 18px;\">"
               "<p style=\"margin-top: 0px; margin-bottom: 2px;\"><i>Mein Rechenweg:</i></p>") +
           korrekturAlsHtml(*zeile.wegurteil);
}

// The task with the answer as written: after "=", for the further kinds in
// the place of its box, an order on a line below the fractions.
QString aufgabeMitAntwort(const Aufgabenzeile& zeile, const Loesung& loesung) {
    const bool beantwortet = Blatt::istBeantwortet(zeile.antwort);
    if (const std::optional<Aufgabenform> form = aufgabenform(loesung.aufgabe)) {
        Zeile antwort = beantwortet ? antwortWieGeschrieben(zeile) : Zeile{textElement("…")};
        if (form->zeileDarunter) {
            antwort.insert(antwort.begin(), textElement("Reihenfolge:"));
            return zeileAlsHtml(form->vorher) + zeileAlsHtml(antwort);
        }
        Zeile geschrieben = form->vorher;
        geschrieben.insert(geschrieben.end(), antwort.begin(), antwort.end());
        geschrieben.insert(geschrieben.end(), form->nachher.begin(), form->nachher.end());
        return zeileAlsHtml(geschrieben);
    }
    Zeile geschrieben = Rechenweg::aufgabenzeile(loesung);
    if (beantwortet) {
        geschrieben.push_back(Element{Rechenweg::Zeichen::Gleich});
        for (Element& element : antwortWieGeschrieben(zeile))
            geschrieben.push_back(std::move(element));
    }
    return zeileAlsHtml(geschrieben);
}

// The number and instruction as a paragraph, where a page may begin, then
// one table for the row, its verdict and the pupil's checked lines, so that
// a page never parts a task from its verdict. With lines and empty answer
// fields, the row's answer is the one its last part gives.
QString zeileHtml(int nummer, const Aufgabenzeile& gegeben, const Loesung& loesung) {
    Aufgabenzeile zeile = gegeben;
    zeile.antwort = Blatt::gewerteteAntwort(gegeben);
    const QString geschrieben = aufgabeMitAntwort(zeile, loesung);
    return QStringLiteral(
               "<p style=\"margin-top: 14px; margin-bottom: 4px;\"><b>%1.</b> %2</p>"
               "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"
               "<tr><td>")
               .arg(nummer)
               .arg(text(Blatt::anweisung(loesung))) +
           geschrieben + QStringLiteral("</td></tr><tr><td style=\"padding-top: 4px;\">") +
           urteilHtml(zeile, loesung) + wegHtml(zeile) + QStringLiteral("</td></tr></table>");
}

QString datumText(const QDate& datum) {
    return QLocale(QLocale::German, QLocale::Germany)
        .toString(datum, QStringLiteral("d. MMMM yyyy"));
}

}  // namespace

QString speichereBlattAlsArbeitsblatt(const Aufgabenblatt& blatt,
                                      MeinParserXY_Math::TermEngine& engine, const QDate& datum,
                                      const QString& pfad) {
    return speichereArbeitsblattAlsPdf(loesungen(blatt, engine), datum, pfad, blattTitel(blatt));
}

void blattAlsArbeitsblattSpeichern(const Aufgabenblatt& blatt,
                                   MeinParserXY_Math::TermEngine& engine, QWidget* eltern) {
    const QDate heute = QDate::currentDate();
    pdfSpeichernMitDialog(eltern, blattDateiname(blatt.vorgabe(), heute),
                          [&blatt, &engine, &heute](const QString& pfad) {
                              return speichereBlattAlsArbeitsblatt(blatt, engine, heute, pfad);
                          });
}

QString korrigiertesBlattHtml(const Aufgabenblatt& blatt, MeinParserXY_Math::TermEngine& engine,
                              const QDate& datum) {
    Aufgabenblatt geprueft = blatt;
    Blatt::pruefeAlle(geprueft, engine);
    const std::vector<Loesung> liste = loesungen(geprueft, engine);
    QString html =
        QStringLiteral("<html><body><p style=\"font-size: 10pt; margin-bottom: 0px;\">") +
        (korrigiertTitel(blatt) + QStringLiteral(" am ") + datumText(datum)).toHtmlEscaped() +
        QStringLiteral("</p><p style=\"font-size: 14pt; margin-top: 6px;\"><b>") +
        text(Blatt::zusammenfassungstext(Blatt::fasseZusammen(geprueft))) +
        QStringLiteral("</b></p>");
    for (std::size_t i = 0; i < liste.size(); ++i)
        html += zeileHtml(static_cast<int>(i) + 1, geprueft.zeilen()[i], liste[i]);
    return html + QStringLiteral("</body></html>");
}

QString speichereKorrigiertesBlattAlsPdf(const Aufgabenblatt& blatt,
                                         MeinParserXY_Math::TermEngine& engine, const QDate& datum,
                                         const QString& pfad) {
    const std::unique_ptr<QTextDocument> dokument =
        druckDokument(korrigiertesBlattHtml(blatt, engine, datum));
    return schreibeDatei(pfad, alsPdf(*dokument, korrigiertTitel(blatt)));
}

void korrigiertesBlattAlsPdfSpeichern(const Aufgabenblatt& blatt,
                                      MeinParserXY_Math::TermEngine& engine, QWidget* eltern) {
    const QDate heute = QDate::currentDate();
    pdfSpeichernMitDialog(eltern, korrigiertesBlattDateiname(blatt.vorgabe(), heute),
                          [&blatt, &engine, &heute](const QString& pfad) {
                              return speichereKorrigiertesBlattAlsPdf(blatt, engine, heute, pfad);
                          });
}
