#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "blatt/Aufgabenblatt.h"
#include "blatt/Uebungsblatt.h"
#include "engine/ByteCode.h"
#include "tests/ui/PdfText.h"
#include "tests/ui/PdfWoerter.h"
#include "tests/ui/teilen/Dateigrenze.h"
#include "ui/teilen/BlattDokument.h"

using Blatt::Aufgabenblatt;
using Rechenweg::Aufgabe;
using Rechenweg::Panel;

namespace {

// Fixed, so that the “18. März 2024” expected in the titles does not depend on the day of the run.
const QDate datum(2024, 3, 18);

// Right, almost right, wrong, unanswered, unreadable and without result;
// the answers as a pupil types them, with blanks and unreduced.
Aufgabenblatt kleinesBlatt(bool generiert) {
    // The answer fields are whole number, numerator and denominator. 11/4 is 2 3/4 and so right;
    // 6/9 equals 12/18 but still reduces to 2/3; 2/5 comes from (1 + 1)/(2 + 3), the mistake the
    // summary names; 0/3 as divisor leaves no result. The last task takes a single field, the
    // numerator over 20: 3/4 = 15/20.
    const std::vector<std::pair<Aufgabe, std::vector<std::string>>> zeilen{
        {{Panel::BruchZuGemischt, {"11", "4"}}, {" 2", "3 ", "4"}},
        {{Panel::Kuerzen, {"12", "18"}}, {"", "6", "9"}},
        {{Panel::Addieren, {"1", "2", "1", "3"}}, {"", "2", "5"}},
        {{Panel::Subtrahieren, {"5", "7", "1", "7"}}, {"", "", ""}},
        {{Panel::Multiplizieren, {"2", "3", "3", "4"}}, {"", "<b>", "2"}},
        {{Panel::Dividieren, {"1", "2", "0", "3"}}, {"", "", ""}},
        {{Panel::Erweitern, {"3", "4", "20"}}, {"15"}},
    };
    Aufgabenblatt blatt;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // The answer is set by index, so its task has to be added first; i fits because the sheet
        // starts empty.
        blatt.fuegeHinzu(zeilen[i].first);
        blatt.setzeAntwort(i, Rechenweg::Antwort{zeilen[i].second});
    }
    // With the Vorgabe the title reads “Übungsblatt Nr. 4711 · Stufe 2”, without it just
    // “Aufgabenblatt”.
    if (generiert) blatt.setzeVorgabe(Blatt::Uebungsvorgabe{4711, {Panel::Addieren}, 2, 7});
    return blatt;
}

// A practice sheet of every kind but the term, each row answered 1/2.
Aufgabenblatt uebungsblatt(int stufe, MeinParserXY_Math::TermEngine& engine) {
    const Blatt::Uebungsvorgabe vorgabe{
        4711,
        {Panel::Kuerzen, Panel::Erweitern, Panel::GemischtZuBruch, Panel::BruchZuGemischt,
         Panel::Addieren, Panel::Subtrahieren, Panel::Multiplizieren, Panel::Dividieren},
        stufe,
        10};
    Aufgabenblatt blatt = Blatt::erzeugeUebungsblatt(vorgabe, engine).value();
    for (std::size_t i = 0; i < blatt.zeilen().size(); ++i)
        blatt.setzeAntwort(i, Rechenweg::Antwort{{"", "1", "2"}});
    return blatt;
}

// What a page shows of the sheet's rows: the numbers at the left margin
// ("1.", "2.", …), each with the top of the next word on the page below it
// (-1 where there is none), and how far down the page is written above its
// "Seite n von m".
struct Seitenbild {
    std::vector<int> nummern;
    std::vector<double> darunter;
    double unten = 0;
};

// The pages up to the one that holds `bis` (all when empty).
std::vector<Seitenbild> seitenbilder(const QString& pfad, const QString& bis = {}) {
    static const QRegularExpression nummer(QStringLiteral("^(\\d+)\\.$"));
    std::vector<Seitenbild> bilder;
    for (const std::vector<PdfWort>& woerter : pdfWoerter(pfad)) {
        double fuss = 1e9;
        double rand = 1e9;
        for (const PdfWort& wort : woerter) {
            if (wort.text == QStringLiteral("Seite")) fuss = std::min(fuss, wort.oben - 1);
            rand = std::min(rand, wort.links);
        }
        Seitenbild bild;
        bool ende = false;
        for (std::size_t i = 0; i < woerter.size(); ++i) {
            const PdfWort& wort = woerter[i];
            if (wort.oben >= fuss) continue;
            if (!bis.isEmpty() && wort.text == bis) ende = true;
            bild.unten = std::max(bild.unten, wort.unten);
            const QRegularExpressionMatch treffer = nummer.match(wort.text);
            if (!treffer.hasMatch() || wort.links > rand + 1) continue;
            bild.nummern.push_back(treffer.captured(1).toInt());
            double naechstes = -1;
            for (std::size_t j = i + 1; j < woerter.size() && naechstes < 0; ++j)
                if (woerter[j].oben > wort.unten - 1 && woerter[j].oben < fuss)
                    naechstes = woerter[j].oben;
            bild.darunter.push_back(naechstes);
        }
        if (ende) break;
        bilder.push_back(bild);
    }
    return bilder;
}

// A page number can land in the middle of a passage when the text runs over to the next page. The
// blank before it goes too, so “a Seite 1 von 2 b” becomes “a b” with a single blank.
QString ohneSeitenzahlen(QString text) {
    return text.remove(QRegularExpression(QStringLiteral(" ?Seite \\d+ von \\d+")));
}

}  // namespace

class TestBlattDokument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void korrigiertMitZusammenfassungOben();
    void korrigierteZeile_data();
    void korrigierteZeile();
    void titel_data();
    void titel();
    void arbeitsblattMitAufgabenUndLoesungen();
    void schrittGedrucktStattVerwiesen();
    void eigeneZeilenUnterDerZeile();
    void seitenGleichmaessigGefuellt_data();
    void seitenGleichmaessigGefuellt();
    void platteVoll_data();
    void platteVoll();

private:
    MeinParserXY_Math::TermEngine engine_;
    // Deletes the folder with its files when the test object goes, so the two paths below are
    // valid just as long.
    QTemporaryDir ordner_;
    QString korrigiert_;
    QString arbeitsblatt_;
};

void TestBlattDokument::initTestCase() {
    korrigiert_ = ordner_.filePath(QStringLiteral("korrigiert.pdf"));
    arbeitsblatt_ = ordner_.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    QCOMPARE(speichereKorrigiertesBlattAlsPdf(kleinesBlatt(true), engine_, datum, korrigiert_),
             QString());
    QCOMPARE(speichereBlattAlsArbeitsblatt(kleinesBlatt(true), engine_, datum, arbeitsblatt_),
             QString());
    // Checked once here, so that a missing tool is reported as such and not as wrong text in the
    // later tests.
    QVERIFY2(!pdfText(korrigiert_).isEmpty(), "pdftotext is missing or read nothing");
}

void TestBlattDokument::korrigiertMitZusammenfassungOben() {
    const QString text = ohneSeitenzahlen(pdfText(korrigiert_));
    QVERIFY2(text.startsWith(
                 QStringLiteral("Übungsblatt Nr. 4711 · Stufe 2 – korrigiert am 18. März 2024 "
                                "2 von 7 richtig, 1 fast richtig, 1 falsch, 1 nicht prüfbar, 1 "
                                "nicht lesbar, 1 ohne Antwort — "
                                "häufigster Fehler: Zähler und Nenner einzeln gerechnet 1. ")),
             qPrintable(text));
}

void TestBlattDokument::korrigierteZeile_data() {
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("urteil");
    QTest::addColumn<QString>("geschrieben");

    // The task and the answer as pdftotext reads them, the numbers in any
    // order: it reads a row of stacked fractions line by line.
    QTest::newRow("richtig, gemischte Zahl") << 1 << "✓ Richtig! "
                                             << "11 4 = 2 3 4";
    QTest::newRow("fast richtig, ungekürzt") << 2 << "≈ Fast richtig: "
                                             << "12 18 = 6 9";
    QTest::newRow("falsch") << 3 << "✗ Leider falsch. "
                            << "1 2 + 1 3 = 2 5";
    // An empty last column means that no “=” may stand before the verdict, as there is no answer
    // to show.
    QTest::newRow("ohne Antwort") << 4 << "– nicht beantwortet"
                                  << "";
    // “<b>” has to appear as typed; read as markup, it would vanish from the text.
    QTest::newRow("wie getippt, nicht lesbar") << 5 << "? Nicht lesbar: "
                                               << "2 3 · 3 4 = <b> 2";
    QTest::newRow("ohne Ergebnis")
        << 6 << "– Nicht prüfbar: Die Aufgabe hat kein Ergebnis. Durch 0 kann man nicht teilen."
        << "";
    // Only 15 was typed; the 20 below it comes from the third field of the task.
    QTest::newRow("erweitert, über dem neuen Nenner") << 7 << "✓ Richtig! "
                                                      << "3 4 = 15 20";
}

namespace {

// Blanks around “=” come first, so that “4=2” splits into three words. Repeated words are kept, so
// a number that is missing once is still noticed.
QStringList sortiert(QString text) {
    QStringList woerter = text.replace(QLatin1Char('='), QStringLiteral(" = "))
                              .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    woerter.sort();
    return woerter;
}

}  // namespace

void TestBlattDokument::korrigierteZeile() {
    QFETCH(int, nummer);
    QFETCH(QString, urteil);
    QFETCH(QString, geschrieben);
    static const QStringList saetze{QStringLiteral("Schreibe als gemischte Zahl:"),
                                    QStringLiteral("Kürze:"),
                                    QStringLiteral("Addiere:"),
                                    QStringLiteral("Subtrahiere:"),
                                    QStringLiteral("Multipliziere:"),
                                    QStringLiteral("Dividiere:"),
                                    QStringLiteral("Erweitere auf 20:")};
    const auto anfang = [](int n) {
        return n > saetze.size() ? QString() : QStringLiteral("%1. %2").arg(n).arg(saetze[n - 1]);
    };
    const QString text = ohneSeitenzahlen(pdfText(korrigiert_));
    const QString zeile = abschnitt(text, anfang(nummer), anfang(nummer + 1));
    QVERIFY2(!zeile.isEmpty(), qPrintable(text));
    const qsizetype stelle = zeile.indexOf(urteil);
    QVERIFY2(stelle > 0, qPrintable(zeile));
    const QString vorDemUrteil = zeile.mid(anfang(nummer).size(), stelle - anfang(nummer).size());
    if (geschrieben.isEmpty())
        QVERIFY2(!vorDemUrteil.contains(QLatin1Char('=')), qPrintable(zeile));
    else
        QCOMPARE(sortiert(vorDemUrteil), sortiert(geschrieben));
}

void TestBlattDokument::titel_data() {
    QTest::addColumn<bool>("generiert");
    QTest::addColumn<QString>("titel");
    QTest::newRow("Übungsblatt") << true << "Übungsblatt Nr. 4711 · Stufe 2";
    QTest::newRow("eigenes Blatt") << false << "Aufgabenblatt";
}

void TestBlattDokument::titel() {
    QFETCH(bool, generiert);
    QFETCH(QString, titel);
    // Names of their own, so that the shared PDFs the other tests read stay as they are.
    const QString korrigiert = ordner_.filePath(QStringLiteral("titel korrigiert.pdf"));
    const QString arbeitsblatt = ordner_.filePath(QStringLiteral("titel.pdf"));
    QCOMPARE(speichereKorrigiertesBlattAlsPdf(kleinesBlatt(generiert), engine_, datum, korrigiert),
             QString());
    QCOMPARE(speichereBlattAlsArbeitsblatt(kleinesBlatt(generiert), engine_, datum, arbeitsblatt),
             QString());
    // The match runs on past the title, so a title with anything extra behind it fails too.
    QVERIFY2(
        pdfText(korrigiert)
            .startsWith(titel + QStringLiteral(" – korrigiert am 18. März 2024 2 von 7 richtig")),
        qPrintable(pdfText(korrigiert)));
    QVERIFY2(pdfText(arbeitsblatt).startsWith(titel + QStringLiteral(" – 18. März 2024 Name: _")),
             qPrintable(pdfText(arbeitsblatt)));
}

// The tasks with empty boxes, then the solutions; the pupil's answers stay off.
void TestBlattDokument::arbeitsblattMitAufgabenUndLoesungen() {
    const QString text = ohneSeitenzahlen(pdfText(arbeitsblatt_));
    const QString aufgaben =
        abschnitt(text, QStringLiteral("Aufgaben "), QStringLiteral("Lösungen "));
    const QString loesungen = abschnitt(text, QStringLiteral("Lösungen "), {});
    QVERIFY2(!aufgaben.isEmpty() && !loesungen.isEmpty(), qPrintable(text));
    for (const QString& aufgabe :
         {QStringLiteral("1. Schreibe als gemischte Zahl:"), QStringLiteral("2. Kürze:"),
          QStringLiteral("6. Erweitere auf 20:")})
        QVERIFY2(aufgaben.contains(aufgabe),
                 qPrintable(aufgabe + QStringLiteral(" in ") + aufgaben));
    QVERIFY2(aufgaben.endsWith(
                 QStringLiteral("Ausgelassen: 1/2 : 0/3 (Dividieren), denn sie hat kein Ergebnis: "
                                "Durch 0 kann man nicht teilen.")),
             qPrintable(aufgaben));
    for (const QString& loesung :
         {QStringLiteral("1. 11/4 als gemischte Zahl (Bruch → gemischte Zahl)"),
          QStringLiteral("2. Kürze 12/18 (Kürzen)"), QStringLiteral("3. 1/2 + 1/3 (Addieren)"),
          QStringLiteral("5. 2/3 · 3/4 (Multiplizieren)"),
          QStringLiteral("6. Erweitere 3/4 auf den Nenner 20 (Erweitern)")})
        QVERIFY2(loesungen.contains(loesung),
                 qPrintable(loesung + QStringLiteral(" in ") + loesungen));
    QVERIFY2(!text.contains(QStringLiteral("<b>")), qPrintable(text));
}

// The paper has no marked step: the verdict prints that step instead of
// sending the reader to the Rechenweg.
void TestBlattDokument::schrittGedrucktStattVerwiesen() {
    const QString text = ohneSeitenzahlen(pdfText(korrigiert_));
    QVERIFY2(!text.contains(QStringLiteral("markierten Schritt")) &&
                 !text.contains(QStringLiteral("im Rechenweg")),
             qPrintable(text));
    const QString falsch =
        abschnitt(text, QStringLiteral("3. Addiere:"), QStringLiteral("4. Subtrahiere:"));
    QVERIFY2(falsch.contains(QStringLiteral("Hauptnenner 6. So geht Schritt 2: Vielfache von 3")),
             qPrintable(falsch));
    const QString fast =
        abschnitt(text, QStringLiteral("2. Kürze:"), QStringLiteral("3. Addiere:"));
    QVERIFY2(fast.contains(QStringLiteral(
                 "durch 3 kürzen: 2/3. So geht Schritt 5: Zähler und Nenner durch 6 teilen")),
             qPrintable(fast));
}

// The pupil's own lines under their row like a teacher's red pen: each
// part's mark as sign and word with its note, the teacher's line; with the
// answer fields empty, the last part as the row's answer.
void TestBlattDokument::eigeneZeilenUnterDerZeile() {
    Aufgabenblatt blatt;
    blatt.fuegeHinzu({Panel::Addieren, {"3", "8", "1", "8"}});
    blatt.setzeRechenweg(0, "3/8 + 1/8\n= 4/16\n= 1/4\n");
    blatt.fuegeHinzu({Panel::Addieren, {"1", "2", "1", "3"}});
    blatt.setzeRechenweg(1, "1/2 + 1/3\n= 2/6 + 2/6\n");
    blatt.fuegeHinzu({Panel::Kuerzen, {"6", "8"}});
    blatt.setzeAntwort(2, Rechenweg::Antwort{{"", "3", "4"}});
    const QString pfad = ordner_.filePath(QStringLiteral("Wege.pdf"));
    QCOMPARE(speichereKorrigiertesBlattAlsPdf(blatt, engine_, datum, pfad), QString());
    const QString text = ohneSeitenzahlen(pdfText(pfad));

    const QString erste = abschnitt(text, QStringLiteral("1. Addiere:"), QStringLiteral("2. "));
    QVERIFY2(erste.contains(QStringLiteral("✗ Leider falsch.")), qPrintable(erste));
    const QString weg = abschnitt(erste, QStringLiteral("Mein Rechenweg:"), {});
    QVERIFY2(!weg.isEmpty(), qPrintable(erste));
    QVERIFY(erste.indexOf(QStringLiteral("Leider falsch.")) < erste.indexOf(weg));
    const QString vorDemUrteil = erste.left(erste.indexOf(QStringLiteral("✗ Leider")));
    QCOMPARE(sortiert(vorDemUrteil.mid(vorDemUrteil.indexOf(QLatin1Char(':')) + 1)),
             sortiert(QStringLiteral("3 8 + 1 8 = 1 4")));
    for (const QString& marke :
         {QStringLiteral("Aufgabe"),
          QStringLiteral("✗ falsch: Nenner addiert: der Nenner bleibt; richtig wäre 1/2"),
          QStringLiteral("✓ richtig weitergerechnet: gekürzt durch 4"),
          QStringLiteral("Zeile 2 falsch (Nenner addiert), ab da richtig weitergerechnet; das "
                         "Ergebnis ist deshalb falsch.")})
        QVERIFY2(weg.contains(marke), qPrintable(marke + QStringLiteral(" in ") + weg));

    const QString zweite = abschnitt(text, QStringLiteral("2. Addiere:"), QStringLiteral("3. "));
    QVERIFY2(zweite.contains(QStringLiteral("– noch nicht fertig Mein Rechenweg:")),
             qPrintable(zweite));
    QVERIFY2(zweite.contains(QStringLiteral("✗ falsch: Zähler nicht erweitert")),
             qPrintable(zweite));
    QVERIFY2(zweite.contains(QStringLiteral("Du bist noch nicht fertig: 2/6 + 2/6 kannst du noch "
                                            "zusammenfassen.")),
             qPrintable(zweite));

    const QString dritte = abschnitt(text, QStringLiteral("3. Kürze:"), {});
    QVERIFY2(dritte.contains(QStringLiteral("✓ Richtig!")), qPrintable(dritte));
    QVERIFY(!dritte.contains(QStringLiteral("Mein Rechenweg")));
}

void TestBlattDokument::seitenGleichmaessigGefuellt_data() {
    QTest::addColumn<int>("stufe");
    QTest::addColumn<bool>("korrigiert");
    for (const int stufe : {1, 2, 3}) {
        QTest::addRow("korrigiert, Stufe %d", stufe) << stufe << true;
        QTest::addRow("Arbeitsblatt, Stufe %d", stufe) << stufe << false;
    }
}

// Ten rows: page 1 holds rows below its heading, every row comes once, a
// page never ends with a row's number parted from what follows it, and
// the pages of the rows are about equally full (no last task alone on a
// page).
void TestBlattDokument::seitenGleichmaessigGefuellt() {
    QFETCH(int, stufe);
    QFETCH(bool, korrigiert);
    const Aufgabenblatt blatt = uebungsblatt(stufe, engine_);
    const QString pfad = ordner_.filePath(QStringLiteral("Stufe %1.pdf").arg(stufe));
    QCOMPARE(korrigiert ? speichereKorrigiertesBlattAlsPdf(blatt, engine_, datum, pfad)
                        : speichereBlattAlsArbeitsblatt(blatt, engine_, datum, pfad),
             QString());
    const std::vector<Seitenbild> seiten =
        seitenbilder(pfad, korrigiert ? QString() : QStringLiteral("Lösungen"));
    QVERIFY(!seiten.empty());
    QVERIFY2(!seiten.front().nummern.empty(), "page 1 holds no row");

    std::vector<int> alle;
    double voll = 0;
    double leer = 1e9;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        const Seitenbild& seite = seiten[s];
        alle.insert(alle.end(), seite.nummern.begin(), seite.nummern.end());
        for (std::size_t i = 0; i < seite.nummern.size(); ++i)
            QVERIFY2(seite.darunter[i] >= 0,
                     qPrintable(QStringLiteral("row %1 alone at the foot of page %2")
                                    .arg(seite.nummern[i])
                                    .arg(s + 1)));
        voll = std::max(voll, seite.unten);
        leer = std::min(leer, seite.unten);
    }
    QCOMPARE(alle, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QVERIFY2(
        leer >= 0.6 * voll,
        qPrintable(QStringLiteral("pages written down to %1 pt and %2 pt").arg(leer).arg(voll)));
}

void TestBlattDokument::platteVoll_data() {
    QTest::addColumn<bool>("korrigiert");
    QTest::newRow("korrigiertes Blatt") << true;
    QTest::newRow("Arbeitsblatt") << false;
}

// The disk fills after the first kilobyte: the message comes, and the file
// saved there before stays as it was.
void TestBlattDokument::platteVoll() {
    QFETCH(bool, korrigiert);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Blatt.pdf"));
    // A complete PDF has to be in place first, or there would be nothing the failed save could
    // damage.
    QVERIFY(QFile::copy(korrigiert_, pfad));

    QString meldung;
    {
        // platte ends with this block, before the files are read back. gesetzt() is checked first,
        // because without the limit the save could succeed and the test would say nothing about a
        // full disk.
        const Dateigrenze platte(1024);
        QVERIFY(platte.gesetzt());
        meldung = korrigiert
                      ? speichereKorrigiertesBlattAlsPdf(kleinesBlatt(false), engine_, datum, pfad)
                      : speichereBlattAlsArbeitsblatt(kleinesBlatt(false), engine_, datum, pfad);
    }
    QVERIFY2(meldung.startsWith(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden. ")
                                    .arg(QDir::toNativeSeparators(pfad))),
             qPrintable(meldung));
    QFile vorher(korrigiert_);
    QFile danach(pfad);
    QVERIFY(vorher.open(QIODevice::ReadOnly) && danach.open(QIODevice::ReadOnly));
    QCOMPARE(danach.readAll(), vorher.readAll());
    // A second name in the folder would be a partly written file left behind.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("Blatt.pdf")});
}

QTEST_MAIN(TestBlattDokument)
#include "tst_blattdokument.moc"
