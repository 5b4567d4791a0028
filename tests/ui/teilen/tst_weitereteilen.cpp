#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <algorithm>

#include "blatt/Aufgabenblatt.h"
#include "engine/ByteCode.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Groesse.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/Loesung.h"
#include "rechenweg/loesung/Zeilentext.h"
#include "tests/ui/PdfText.h"
#include "tests/ui/PdfWoerter.h"
#include "ui/teilen/Arbeitsblatt.h"
#include "ui/teilen/BlattDokument.h"
#include "ui/teilen/RechenwegDokument.h"
#include "ui/teilen/RechenwegHtml.h"
#include "ui/teilen/RechenwegKopieren.h"

using namespace Rechenweg;

namespace {

const Element euro{Text{"\xE2\x82\xAC"}};

Zeile groesse(Gross wert, Zeile danach = {}) {
    Zeile zeile{{Zahl{wert}}, euro};
    zeile.insert(zeile.end(), danach.begin(), danach.end());
    return zeile;
}

Zeile verbunden(std::initializer_list<Zeile> teile) {
    Zeile zeile;
    for (const Zeile& teil : teile) zeile.insert(zeile.end(), teil.begin(), teil.end());
    return zeile;
}

// Worked solutions of the five further kinds, built by hand as their
// workers write them: rows with "<", ">", units and "von".
Loesung geloest(Panel panel, std::vector<std::string> felder, std::vector<Schritt> schritte,
                std::vector<std::int32_t> ergebnis) {
    return Loesung{{panel, std::move(felder)}, std::move(schritte), true, std::move(ergebnis), {}};
}

Loesung vergleich() {
    return geloest(Panel::Vergleichen, {"", "1", "3", "", "1", "4"},
                   {{Schrittart::Gleichnamig,
                     {{Bruch{1, 3}},
                      {Zeichen::Gleich},
                      {Bruch{4, 12}},
                      {Text{";"}},
                      {Bruch{1, 4}},
                      {Zeichen::Gleich},
                      {Bruch{3, 12}}},
                     "Auf den Hauptnenner 12 bringen"},
                    {Schrittart::Vergleichen,
                     {{Bruch{4, 12}}, {Zeichen::Groesser}, {Bruch{3, 12}}},
                     "Bei gleichem Nenner: 4 > 3, also 3 < 4"}},
                   {1});
}

Loesung ordnung() {
    std::vector<std::string> felder(18);
    felder[1] = "1";
    felder[2] = "2";
    felder[3] = "-2";
    felder[4] = "3";
    felder[5] = "4";
    felder[7] = "2";
    felder[8] = "8";
    return geloest(Panel::Ordnen, felder,
                   {{Schrittart::Ordnen,
                     {{GemischteZahl{-2, 3, 4}},
                      {Zeichen::Kleiner},
                      {Bruch{2, 8}},
                      {Zeichen::Kleiner},
                      {Bruch{1, 2}}},
                     "Der Größe nach, der kleinste zuerst"}},
                   {1, 2, 0});
}

Loesung teilVonGroesse() {
    return geloest(
        Panel::TeilVonGroesse, {"3", "4", "20 \xE2\x82\xAC"},
        {{Schrittart::Aufgabe, verbunden({{{Bruch{3, 4}}, {Text{"von"}}}, groesse(20)}), "Aufgabe"},
         {Schrittart::Teilen,
          verbunden({groesse(20), {{Zeichen::Geteilt}, {Zahl{4}}, {Zeichen::Gleich}}, groesse(5)}),
          "Ein Viertel"},
         {Schrittart::Vervielfachen,
          verbunden({groesse(5), {{Zeichen::Mal}, {Zahl{3}}, {Zeichen::Gleich}}, groesse(15)}),
          "Drei Viertel"}},
        {15, 1, static_cast<std::int32_t>(Einheit::Euro)});
}

Loesung ganzesAusTeil() {
    return geloest(
        Panel::GanzesAusTeil, {"15 \xE2\x82\xAC", "3", "4"},
        {{Schrittart::Teilen,
          verbunden({groesse(15), {{Zeichen::Geteilt}, {Zahl{3}}, {Zeichen::Gleich}}, groesse(5)}),
          "Ein Viertel"},
         {Schrittart::Vervielfachen,
          verbunden({groesse(5), {{Zeichen::Mal}, {Zahl{4}}, {Zeichen::Gleich}}, groesse(20)}),
          "Viermal ein Viertel"}},
        {20, 1, static_cast<std::int32_t>(Einheit::Euro)});
}

Loesung anteilVonGroesse() {
    return geloest(
        Panel::AnteilVonGroesse, {"15 \xE2\x82\xAC", "20 \xE2\x82\xAC"},
        {{Schrittart::Kuerzen,
          verbunden({groesse(15),
                     {{Text{"von"}}},
                     groesse(20),
                     {{Zeichen::Gleich}, {Bruch{15, 20}}, {Zeichen::Gleich}, {Bruch{3, 4}}}}),
          "Als Bruch und gekürzt"}},
        {3, 4});
}

std::vector<Loesung> alleWeiteren() {
    return {vergleich(), ordnung(), teilVonGroesse(), ganzesAusTeil(), anteilVonGroesse()};
}

// The same from the workers, with a change of unit and mixed numbers of a
// unit; their rows hold no stacked calculation.
std::vector<Loesung> geloesteWeitere() {
    MeinParserXY_Math::TermEngine engine;
    std::vector<Loesung> loesungen;
    for (const Aufgabe& aufgabe :
         std::vector<Aufgabe>{{Panel::Vergleichen, {"", "1", "3", "-1", "1", "4"}},
                              {Panel::TeilVonGroesse, {"2", "3", "1 \xE2\x82\xAC"}},
                              {Panel::GanzesAusTeil, {"15 \xE2\x82\xAC", "3", "4"}}}) {
        loesungen.push_back(loese(aufgabe, engine));
        if (!loesungen.back().hatErgebnis) qFatal("%s", loesungen.back().grund.c_str());
    }
    return loesungen;
}

// The words a row shows when its text is read back: numbers, the parts of
// a fraction, the minus in front of a negative one, signs and texts.
QStringList woerter(const Zeile& zeile) {
    const auto zahl = [](Gross wert) { return QString::number(static_cast<qint64>(wert)); };
    QStringList liste;
    for (const Element& element : zeile) {
        if (const auto* b = std::get_if<Bruch>(&element.inhalt)) {
            if (b->z < 0) liste << QStringLiteral("\u2212");
            liste << zahl(b->z < 0 ? -b->z : b->z) << zahl(b->n);
        } else if (const auto* g = std::get_if<GemischteZahl>(&element.inhalt)) {
            liste << (g->ganz < 0 ? QStringLiteral("\u2212") + zahl(-g->ganz) : zahl(g->ganz))
                  << zahl(g->z) << zahl(g->n);
        } else if (const auto* z = std::get_if<Zahl>(&element.inhalt)) {
            liste << zahl(z->wert);
        } else if (const auto* t = std::get_if<Text>(&element.inhalt)) {
            liste << QString::fromStdString(t->text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        } else {
            Zeile allein{element};
            liste << QString::fromStdString(zeileAlsText(allein));
        }
    }
    liste.sort();
    return liste;
}

// Each step of the solution in `text` (a PDF's or a pasted document's text
// that ends with the solution): its sentence as written, then its row, the
// last one followed by the result line. Stacked fractions are read line by
// line, so the words are compared as a set.
void pruefeSchritte(const QString& text, const Loesung& loesung) {
    for (std::size_t i = 0; i < loesung.schritte.size(); ++i) {
        const bool letzter = i + 1 == loesung.schritte.size();
        const QString satz = QString::fromStdString(loesung.schritte[i].satz);
        const QString teil = abschnitt(
            text, satz, letzter ? QString() : QString::fromStdString(loesung.schritte[i + 1].satz));
        QVERIFY2(!teil.isEmpty(), qPrintable(satz + QStringLiteral(" in ") + text));
        QStringList gelesen = teil.mid(satz.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        gelesen.sort();
        QStringList erwartet = woerter(loesung.schritte[i].zeile);
        if (letzter) erwartet << QStringLiteral("Ergebnis:") << woerter(ergebnisZeile(loesung));
        erwartet.sort();
        QCOMPARE(gelesen.join(' '), erwartet.join(' '));
    }
}

// The words of the row below task `nummer` on the sheet's first page, from
// left to right.
std::vector<PdfWort> aufgabenwoerter(const std::vector<PdfWort>& seite, int nummer) {
    double oben = -1;
    double bis = 1e9;
    for (const PdfWort& wort : seite) {
        if (wort.text == QStringLiteral("%1.").arg(nummer)) oben = wort.unten;
        if (wort.text == QStringLiteral("%1.").arg(nummer + 1) || wort.text == "Seite")
            bis = std::min(bis, wort.oben);
    }
    std::vector<PdfWort> zeile;
    for (const PdfWort& wort : seite)
        if (oben >= 0 && wort.oben > oben && wort.unten < bis) zeile.push_back(wort);
    std::stable_sort(zeile.begin(), zeile.end(),
                     [](const PdfWort& a, const PdfWort& b) { return a.links < b.links; });
    return zeile;
}

QStringList texte(const std::vector<PdfWort>& woerter) {
    QStringList liste;
    for (const PdfWort& wort : woerter) liste << wort.text;
    return liste;
}

// The widest gap between two words that follow each other from left to
// right, and the word after it.
std::pair<double, QString> groessteLuecke(const std::vector<PdfWort>& woerter) {
    std::pair<double, QString> luecke{0, {}};
    double rechts = woerter.empty() ? 0 : woerter.front().rechts;
    for (const PdfWort& wort : woerter) {
        if (wort.links - rechts > luecke.first) luecke = {wort.links - rechts, wort.text};
        rechts = std::max(rechts, wort.rechts);
    }
    return luecke;
}

}  // namespace

class TestWeitereTeilen : public QObject {
    Q_OBJECT

private slots:
    void kopiertMitZeichenUndEinheiten();
    void pdfDesRechenwegs();
    void arbeitsblattInSchulform();
    void korrigiertMitDerAntwortAmPlatz();
    void langeReiheBrichtAmZeichen();
};

// Plain text and HTML: "<" and ">" of the rows and sentences and the
// unit come back as written when the HTML is pasted.
void TestWeitereTeilen::kopiertMitZeichenUndEinheiten() {
    std::vector<Loesung> loesungen = alleWeiteren();
    for (Loesung& loesung : geloesteWeitere()) loesungen.push_back(std::move(loesung));
    for (const Loesung& loesung : loesungen) {
        const std::unique_ptr<QMimeData> daten = rechenwegAlsMimeDaten(loesung);
        for (const Schritt& schritt : loesung.schritte)
            QVERIFY2(daten->text().contains(QString::fromStdString(schrittAlsText(schritt))),
                     qPrintable(daten->text()));
        QTextDocument eingefuegt;
        eingefuegt.setHtml(daten->html());
        pruefeSchritte(eingefuegt.toPlainText().simplified(), loesung);
    }
    QVERIFY(rechenwegAlsMimeDaten(vergleich())
                ->text()
                .contains(QStringLiteral("Bei gleichem Nenner: 4 > 3, also 3 < 4: 4/12 > 3/12")));
    QVERIFY(rechenwegAlsMimeDaten(teilVonGroesse())
                ->text()
                .contains(QStringLiteral("Ein Viertel: 20 € : 4 = 5 €")));
}

void TestWeitereTeilen::pdfDesRechenwegs() {
    QTemporaryDir ordner;
    std::vector<Loesung> loesungen = alleWeiteren();
    for (Loesung& loesung : geloesteWeitere()) loesungen.push_back(std::move(loesung));
    for (const Loesung& loesung : loesungen) {
        const QString pfad = ordner.filePath(QStringLiteral("Rechenweg.pdf"));
        QCOMPARE(speichereRechenwegAlsPdf(loesung, pfad), QString());
        const QString text = pdfText(pfad);
        QVERIFY2(!text.isEmpty(), "pdftotext is missing or read nothing");
        QVERIFY2(text.startsWith(QStringLiteral("Rechenweg – ") +
                                 QString::fromStdString(panelTitel(loesung.aufgabe.panel))),
                 qPrintable(text));
        const QString kopf = QStringLiteral("Aufgabe: ") +
                             QString::fromStdString(aufgabeAlsText(loesung)) + QLatin1Char(' ');
        QVERIFY2(text.contains(kopf), qPrintable(text));
        pruefeSchritte(text.mid(text.indexOf(kopf) + kopf.size()), loesung);
    }
}

// The tasks as a class writes them, each with the place of its answer: the
// box for the sign between the fractions, a line for the order, the box
// for the whole between "von" and "=".
void TestWeitereTeilen::arbeitsblattInSchulform() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    QCOMPARE(speichereArbeitsblattAlsPdf(alleWeiteren(), QDate(2024, 3, 18), pfad), QString());
    const QString erste = pdfText(pfad, 1);
    QVERIFY2(!erste.isEmpty(), "pdftotext is missing or read nothing");
    for (const char* anweisung :
         {"1. Setze <, = oder > ein:", "2. Ordne der Größe nach, mit dem kleinsten Bruch zuerst:",
          "3. Berechne den Bruchteil:", "4. Bestimme das Ganze:", "5. Welcher Bruchteil ist das?"})
        QVERIFY2(erste.contains(QString::fromUtf8(anweisung)), qPrintable(erste));

    const std::vector<PdfWort> seite = pdfWoerter(pfad).front();
    // A digit is about 5 points wide, the boxes 20 and more.
    const std::vector<PdfWort> vergleichen = aufgabenwoerter(seite, 1);
    QCOMPARE(texte(vergleichen), (QStringList{"1", "3", "1", "4"}));
    QVERIFY(groessteLuecke(vergleichen).first > 15);

    const std::vector<PdfWort> ordnen = aufgabenwoerter(seite, 2);
    QCOMPARE(texte(ordnen),
             (QStringList{"Reihenfolge:", "1", "2", ";", "\u22122", "3", "4", ";", "2", "8"}));
    QVERIFY(ordnen.front().oben > ordnen.back().unten);

    QCOMPARE(texte(aufgabenwoerter(seite, 3)), (QStringList{"3", "4", "von", "20", "€", "="}));

    const std::vector<PdfWort> ganzes = aufgabenwoerter(seite, 4);
    QCOMPARE(texte(ganzes), (QStringList{"3", "4", "von", "=", "15", "€"}));
    QVERIFY(groessteLuecke(ganzes).first > 60);
    QCOMPARE(groessteLuecke(ganzes).second, QStringLiteral("="));

    QCOMPARE(texte(aufgabenwoerter(seite, 5)), (QStringList{"15", "€", "von", "20", "€", "="}));
}

// The pupil's answer as typed where the sheet has its box; a typed "<"
// stays a sign.
void TestWeitereTeilen::korrigiertMitDerAntwortAmPlatz() {
    Blatt::Aufgabenblatt blatt;
    const std::vector<std::pair<Aufgabe, std::string>> zeilen{
        {vergleich().aufgabe, "<"},
        {ordnung().aufgabe, "-2 3/4 < 2/8 < 1/2"},
        {ganzesAusTeil().aufgabe, " 20 \xE2\x82\xAC"},
        {teilVonGroesse().aufgabe, ""},
    };
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        blatt.fuegeHinzu(zeilen[i].first);
        blatt.setzeAntwort(i, Antwort{{zeilen[i].second}});
    }
    MeinParserXY_Math::TermEngine engine;
    QTextDocument dokument;
    dokument.setHtml(korrigiertesBlattHtml(blatt, engine, QDate(2024, 3, 18)));
    const QString text = dokument.toPlainText().simplified();
    for (const char* zeile :
         {"1. Setze <, = oder > ein: 1 3 < 1 4 ",
          "2. Ordne der Größe nach, mit dem kleinsten Bruch zuerst: 1 2 ; \xE2\x88\x92"
          "2 3 4 ; 2 8 Reihenfolge: -2 3/4 < 2/8 < 1/2 ",
          "3. Bestimme das Ganze: 3 4 von 20 \xE2\x82\xAC = 15 \xE2\x82\xAC ",
          "4. Berechne den Bruchteil: 3 4 von 20 \xE2\x82\xAC = \xE2\x80\xA6 "})
        QVERIFY2(text.contains(QString::fromUtf8(zeile)), qPrintable(text));
}

// Six wide fractions in order do not fit one line of a page: the row goes
// on in a new line that begins with its "<".
void TestWeitereTeilen::langeReiheBrichtAmZeichen() {
    Zeile reihe;
    for (Gross z = 1; z <= 6; ++z) {
        if (!reihe.empty()) reihe.push_back({Zeichen::Kleiner});
        reihe.push_back({Bruch{2147483000 + z, 2147483647}});
    }
    const QString html = zeileAlsHtml(reihe);
    QVERIFY2(html.contains(
                 QStringLiteral("<tr><td valign=\"middle\" style=\"padding: 0px 2px;\">&lt;</td>")),
             qPrintable(html));
    QCOMPARE(html.count(QStringLiteral("&lt;")), 5);
}

QTEST_MAIN(TestWeitereTeilen)
#include "tst_weitereteilen.moc"
