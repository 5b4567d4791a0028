#include <QProcess>
#include <algorithm>
#include <cmath>
#include <QTemporaryDir>
#include <QTest>

#include "lernstand/Auswertung.h"
#include "rechenweg/loesung/Klartext.h"
#include "tests/ui/PdfText.h"
#include "tests/ui/PdfWoerter.h"
#include "ui/lernstand/LernstandDokument.h"
#include "ui/lernstand/Lernprotokoll.h"
#include "ui/teilen/Dateiname.h"

using Lernstand::Artbilanz;
using Lernstand::Auswertung;
using Lernstand::Fehlerverlauf;
using Rechenweg::Panel;

namespace {

// A fixed day keeps the heading and the file names the same on every run.
const QDate datum(2026, 12, 16);

Auswertung beispiel() {
    Auswertung auswertung;
    // The second name contains markup and is too long for its column, so it tests escaping and
    // wrapping together. The flag at the end decides between "wird seltener" and a dash.
    auswertung.fehler = {
        Fehlerverlauf{"Nenner addiert", 3, 5, 9, {0, 2, 1, 0, 3, 1, 0, 2}, true},
        Fehlerverlauf{
            "Zähler <i>und</i> Nenner vertauscht", 0, 1, 4, {1, 0, 0, 0, 0, 0, 1, 0}, false},
    };
    auswertung.arten = {
        Artbilanz{Panel::Kuerzen, 4, 4, 0, 0},
        Artbilanz{Panel::Addieren, 6, 3, 1, 2},
    };
    return auswertung;
}

// The lines of the PDF as pdftotext lays them out, each with its whitespace
// runs made one blank, so that a table row reads as one line.
QStringList zeilenDerSeite(const QString& pfad) {
    QProcess prozess;
    prozess.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pfad,
                   QStringLiteral("-")});
    // If pdftotext is missing or fails, the list is empty and the caller's search for the first
    // row fails.
    if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0) return {};
    QStringList zeilen;
    for (const QString& zeile : QString::fromUtf8(prozess.readAllStandardOutput()).split('\n'))
        zeilen << zeile.simplified();
    return zeilen;
}

QString titel(Panel panel) { return QString::fromStdString(Rechenweg::panelTitel(panel)); }

}  // namespace

class TestLernstandDokument : public QObject {
    Q_OBJECT

private slots:
    void fehlerUndArtenImPdf();
    void wochenNachKalenderwochen_data();
    void wochenNachKalenderwochen();
    void profilnameBleibtText();
    void ohneEintraege();
    void dateiname_data();
    void dateiname();

private:
    // The text of the PDF saved for the Auswertung and profile.
    QString gespeichert(const Auswertung& auswertung, const QString& profil);

    QTemporaryDir ordner_;
    // Built from ordner_, which must stay declared before it, as members are initialised in that
    // order.
    const QString pfad_ = ordner_.filePath(QStringLiteral("Lernstand.pdf"));
};

QString TestLernstandDokument::gespeichert(const Auswertung& auswertung, const QString& profil) {
    const QString meldung = speichereLernstandAlsPdf(auswertung, profil, datum, pfad_);
    // An error message takes the place of the text, so a failed save shows its reason in the
    // caller's comparison.
    if (!meldung.isEmpty()) return meldung;
    return pdfText(pfad_);
}

void TestLernstandDokument::fehlerUndArtenImPdf() {
    const QString text = gespeichert(beispiel(), QStringLiteral("Mia"));
    QVERIFY2(!text.isEmpty(), "pdftotext is missing or read nothing");
    QVERIFY2(text.startsWith(QStringLiteral("Lernstand von Mia – 16. Dezember 2026")),
             qPrintable(text));

    // Each row as it stands on the page, in the Auswertung's order.
    const QStringList zeilen = zeilenDerSeite(pfad_);
    const QStringList erwartet{
        QStringLiteral("Nenner addiert 3 5 9 wird seltener"),
        QStringLiteral("0 2 1 0 3 1 0 2"),
        QStringLiteral("Zähler <i>und</i> 0 1 4 –"),
        QStringLiteral("1 0 0 0 0 0 1 0"),
        titel(Panel::Kuerzen) + QStringLiteral(" 4 4 0 0"),
        titel(Panel::Addieren) + QStringLiteral(" 6 3 1 2"),
    };
    qsizetype ab = 0;
    for (const QString& zeile : erwartet) {
        const qsizetype stelle = zeilen.indexOf(zeile, ab);
        QVERIFY2(stelle >= 0,
                 qPrintable(zeile + QStringLiteral(" in\n") + zeilen.join(QLatin1Char('\n'))));
        ab = stelle + 1;
    }
    QVERIFY2(text.contains(QStringLiteral("Nenner vertauscht")), qPrintable(text));
    QVERIFY2(text.count(QStringLiteral("wird seltener")) == 1, qPrintable(text));
}

void TestLernstandDokument::wochenNachKalenderwochen_data() {
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<QStringList>("kalenderwochen");
    QTest::newRow("im Dezember") << datum
                                 << QStringList{"44", "45", "46", "47", "48", "49", "50", "51"};
    QTest::newRow("über den Jahreswechsel")
        << QDate(2027, 1, 6) << QStringList{"47", "48", "49", "50", "51", "52", "53", "1"};
}

// Under each week's bar its count and its calendar week, the oldest left,
// this week's at the right end of the column.
void TestLernstandDokument::wochenNachKalenderwochen() {
    QFETCH(QDate, heute);
    QFETCH(QStringList, kalenderwochen);
    Auswertung auswertung;
    auswertung.fehler = {Fehlerverlauf{"Nenner addiert", 2, 2, 2, {0, 0, 0, 0, 0, 0, 0, 2}, false}};
    QCOMPARE(speichereLernstandAlsPdf(auswertung, QStringLiteral("Mia"), heute, pfad_), QString());
    const std::vector<std::vector<PdfWort>> seiten = pdfWoerter(pfad_);
    QVERIFY2(!seiten.empty(), "pdftotext is missing or read nothing");
    const std::vector<PdfWort>& woerter = seiten.front();
    const auto finde = [&woerter](const QString& text, std::size_t ab) {
        for (std::size_t i = ab; i < woerter.size(); ++i)
            if (woerter[i].text == text) return i;
        return woerter.size();
    };
    const std::size_t verlauf = finde(QStringLiteral("Verlauf"), 0);
    const std::size_t tendenz = finde(QStringLiteral("Tendenz"), 0);
    QVERIFY(verlauf < woerter.size() && tendenz < woerter.size());
    const double links = woerter[verlauf].links;
    const double rechts = woerter[tendenz].links;

    // The line of labels: the words in the column on the line of the oldest week's.
    const std::size_t erste = finde(kalenderwochen.front(), 0);
    QVERIFY2(erste < woerter.size(), qPrintable(QStringLiteral("no KW ") + kalenderwochen.front()));
    std::vector<PdfWort> marken;
    for (const PdfWort& wort : woerter)
        if (std::abs(wort.oben - woerter[erste].oben) < 1 && wort.links > links &&
            wort.rechts < rechts)
            marken.push_back(wort);
    std::sort(marken.begin(), marken.end(),
              [](const PdfWort& a, const PdfWort& b) { return a.links < b.links; });
    QStringList gelesen;
    for (const PdfWort& marke : marken) gelesen << marke.text;
    QCOMPARE(gelesen, kalenderwochen);
    QStringList zahlen;
    for (std::size_t i = 0; i < marken.size(); ++i) {
        const PdfWort& marke = marken[i];
        // The count just above the label.
        const PdfWort* zahl = nullptr;
        for (const PdfWort& wort : woerter)
            if (wort.unten <= marke.oben + 1 && wort.unten > marke.oben - 15 &&
                std::abs((wort.links + wort.rechts) - (marke.links + marke.rechts)) < 6)
                zahl = &wort;
        QVERIFY2(zahl != nullptr,
                 qPrintable(QStringLiteral("no count over KW %1").arg(marke.text)));
        zahlen << zahl->text;
    }
    QCOMPARE(zahlen, QStringList({"0", "0", "0", "0", "0", "0", "0", "2"}));
    // This week at the right end: its label within a week's width of the column's end.
    const double woche = (rechts - links) / static_cast<double>(marken.size());
    const double mitte = (marken.back().links + marken.back().rechts) / 2;
    QVERIFY2(rechts - mitte < woche,
             qPrintable(QStringLiteral("this week stands at %1 pt, the column ends at %2 pt")
                            .arg(mitte)
                            .arg(rechts)));
}

// Profile names are typed by the user: markup in them is shown, not obeyed.
void TestLernstandDokument::profilnameBleibtText() {
    const QString profil = QStringLiteral("<b>Ben</b> & <img src=\"x\">");
    // The HTML must hold the name escaped, and the PDF must show it again exactly as typed.
    const QString html = lernstandHtml(beispiel(), profil, datum);
    QVERIFY(!html.contains(QStringLiteral("<b>Ben")));
    QVERIFY(!html.contains(QStringLiteral("<img")));

    const QString text = gespeichert(beispiel(), profil);
    QVERIFY2(text.startsWith(QStringLiteral("Lernstand von ") + profil + QStringLiteral(" – ")),
             qPrintable(text));
}

void TestLernstandDokument::ohneEintraege() {
    const QString text = gespeichert(Auswertung{}, QStringLiteral("Mia"));
    QCOMPARE(text, QStringLiteral("Lernstand von Mia – 16. Dezember 2026 "
                                  "Bisher wurde noch keine Antwort aufgezeichnet."));
    QVERIFY2(gespeichert(Auswertung{}, Lernprotokoll::OhneNamen)
                 .startsWith(QStringLiteral("Lernstand (ohne Namen) – 16. Dezember 2026 ")),
             qPrintable(gespeichert(Auswertung{}, Lernprotokoll::OhneNamen)));
}

void TestLernstandDokument::dateiname_data() {
    QTest::addColumn<QString>("profil");
    QTest::addColumn<QString>("name");

    QTest::newRow("einfach") << "Mia"
                             << "Lernstand Mia 2026-12-16.pdf";
    QTest::newRow("Umlaut") << "Jörg Müller"
                            << "Lernstand Jörg Müller 2026-12-16.pdf";
    QTest::newRow("verbotene Zeichen") << "a/b\\c:d*e?f\"g<h>i|j"
                                       << "Lernstand a_b_c_d_e_f_g_h_i_j 2026-12-16.pdf";
    // Blanks at the ends are dropped, while the tab and the line break inside each become an
    // underscore.
    QTest::newRow("Steuerzeichen") << " Mia\tB\nC "
                                   << "Lernstand Mia_B_C 2026-12-16.pdf";
    QTest::newRow("leer") << ""
                          << "Lernstand 2026-12-16.pdf";
    QTest::newRow("nur Leerzeichen") << "   "
                                     << "Lernstand 2026-12-16.pdf";
    // 300 letters are cut to 50.
    QTest::newRow("lang") << QString(300, QChar(0x00FC))
                          << "Lernstand " + QString(50, QChar(0x00FC)) + " 2026-12-16.pdf";
    // An emoji takes two UTF-16 units, so x and 24 of them make 49. A 25th would end at 51, and
    // cutting at 50 would split it, so the name stops at 49.
    QTest::newRow("lang, nicht geteilt")
        << QStringLiteral("x") + QStringLiteral("😀").repeated(30)
        << QStringLiteral("Lernstand x") + QStringLiteral("😀").repeated(24) + " 2026-12-16.pdf";
}

void TestLernstandDokument::dateiname() {
    QFETCH(QString, profil);
    QFETCH(QString, name);
    const QString vorschlag = lernstandDateiname(profil, datum);
    QCOMPARE(vorschlag, name);
    // Many file systems allow 255 bytes for a name, not 255 characters, so the length is measured
    // in UTF-8, where "ü" counts two and an emoji four.
    QVERIFY(vorschlag.toUtf8().size() <= 255);
}

QTEST_MAIN(TestLernstandDokument)
#include "tst_lernstanddokument.moc"
