#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "tests/ui/PdfText.h"
#include "tests/ui/teilen/Dateigrenze.h"
#include "ui/teilen/DateiSchreiben.h"
#include "ui/teilen/RechenwegDokument.h"

using namespace Rechenweg;

namespace {

// The engine ends with this call, so the Loesung must not refer to it afterwards. How many fields
// are needed depends on the panel: here four for Addieren, two for Kuerzen and one for Term.
Loesung geloest(Panel panel, std::vector<std::string> felder) {
    MeinParserXY_Math::TermEngine engine;
    return loese(Aufgabe{panel, std::move(felder)}, engine);
}

}  // namespace

class TestRechenwegDokument : public QObject {
    Q_OBJECT

private slots:
    void textImPdf_data();
    void textImPdf();
    void seitenzahlenNurBeiMehrerenSeiten();
    void tiefeBruchtermeInEinerZeile();
    void nichtSchreibbar_data();
    void nichtSchreibbar();
    void bilderAlsVektoren();
    void platteVoll();
};

void TestRechenwegDokument::textImPdf_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("Addieren") << int(Panel::Addieren) << QStringList{"3", "4", "5", "6"}
                              << "Ergebnis: 19 12";
    QTest::newRow("Kürzen") << int(Panel::Kuerzen) << QStringList{"12", "18"} << "Ergebnis: 2 3";
    QTest::newRow("negativer Operand, Hauptfenster mit anderer Form")
        << int(Panel::Dividieren) << QStringList{"2", "3", "-1", "3"}
        << "Ergebnis: -2 Im Hauptfenster steht 2/-1; das ist dieselbe Zahl.";
    QTest::newRow("Division durch Null")
        << int(Panel::Dividieren) << QStringList{"1", "2", "0", "3"}
        << "Kein Ergebnis: Durch 0 kann man nicht teilen.";
}

void TestRechenwegDokument::textImPdf() {
    QFETCH(int, panel);
    QFETCH(QStringList, felder);
    QFETCH(QString, ergebnis);
    std::vector<std::string> texte;
    for (const QString& feld : felder) texte.push_back(feld.toStdString());
    const Loesung loesung = geloest(static_cast<Panel>(panel), texte);

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("r.pdf"));
    QCOMPARE(speichereRechenwegAlsPdf(loesung, pfad), QString());
    const QString text = pdfText(pfad);
    QVERIFY2(!text.isEmpty(), "pdftotext is missing or read nothing");

    QVERIFY2(text.startsWith(QStringLiteral("Rechenweg – ") +
                             QString::fromStdString(panelTitel(loesung.aufgabe.panel))),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Aufgabe: ") +
                          QString::fromStdString(aufgabeAlsText(loesung))));
    for (const Schritt& schritt : loesung.schritte)
        QVERIFY2(text.contains(QString::fromStdString(schritt.satz)), schritt.satz.c_str());
    // A stacked result is read line by line, so its numerator may come
    // before the word: compare the last words as a set.
    const QStringList erwartet = ergebnis.split(QLatin1Char(' '));
    // A text with n blanks splits into n + 1 words, and mid leaves as many as are expected.
    // “Ergebnis: 19 12” has three words, so out of 100 words the last three start at index 97.
    QStringList zuletzt =
        text.split(QLatin1Char(' ')).mid(text.count(QLatin1Char(' ')) + 1 - erwartet.size());
    QStringList sortiert = erwartet;
    zuletzt.sort();
    sortiert.sort();
    QVERIFY2(zuletzt == sortiert, qPrintable(text));
    // These solutions fit on one page, and then no page number may be printed.
    QVERIFY(!text.contains(QStringLiteral("Seite 1")));
}

void TestRechenwegDokument::seitenzahlenNurBeiMehrerenSeiten() {
    // The sum from 1 to 40 makes a solution too long for one page; the check for two pages below
    // makes sure that it stays so.
    std::string term = "1";
    for (int k = 2; k <= 40; ++k) term += "+" + std::to_string(k);
    const Loesung loesung = geloest(Panel::Term, {term});

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("lang.pdf"));
    QCOMPARE(speichereRechenwegAlsPdf(loesung, pfad), QString());
    const QString ganz = pdfText(pfad);
    // The number of pages is taken from the first page number itself, so a change in layout does
    // not break the test.
    const QRegularExpressionMatch treffer =
        QRegularExpression(QStringLiteral("Seite 1 von (\\d+)")).match(ganz);
    QVERIFY2(treffer.hasMatch(), qPrintable(ganz));
    const int seiten = treffer.captured(1).toInt();
    QVERIFY(seiten >= 2);
    QStringList seitenTexte;
    // pdfText counts pages from 1 here. The page number has to be the last text on its page and
    // name the same total throughout.
    for (int seite = 1; seite <= seiten; ++seite) {
        seitenTexte << pdfText(pfad, seite);
        QVERIFY2(
            seitenTexte.back().endsWith(QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten)),
            qPrintable(seitenTexte.back()));
    }
    QVERIFY(seitenTexte.back().contains(QStringLiteral("Ergebnis:")));
}

void TestRechenwegDokument::tiefeBruchtermeInEinerZeile() {
    // x has no value, and the expected “5 + 0” shows that it counts as 0.
    const Loesung loesung = geloest(Panel::Term, {"1/(2+1/(3+1/(4+1/(5+x))))"});
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("tief.pdf"));
    QCOMPARE(speichereRechenwegAlsPdf(loesung, pfad), QString());
    // The fourth quotient down is written on one line; the three above it
    // stay stacked, so their numerators stand apart from their denominators.
    const QString text = pdfText(pfad);
    QVERIFY2(text.contains(QStringLiteral(" 4 + 1/(5 + 0) ")), qPrintable(text));
    // The line with the task may hold the whole term as plain text, so the search for an unstacked
    // quotient starts at the steps.
    const QString schritte = text.mid(text.indexOf(QStringLiteral("Den Term ausrechnen")));
    QVERIFY2(!schritte.contains(QStringLiteral("1/(3 +")), qPrintable(text));
}

void TestRechenwegDokument::nichtSchreibbar_data() {
    QTest::addColumn<QString>("relativ");
    QTest::addColumn<QString>("ursache");
    QTest::newRow("Ordner fehlt") << "fehlt/r.pdf"
                                  << "Den Ordner";
    // The path runs through a file as if it were a folder, so no folder can be created there
    // either.
    QTest::newRow("Ordner ist eine Datei") << "datei.txt/r.pdf"
                                           << "Den Ordner";
    // Here the folder exists but the target itself is one, which calls for a different reason in
    // the message.
    QTest::newRow("Name ist ein Ordner") << "ordner"
                                         << "schon einen Ordner";
}

void TestRechenwegDokument::nichtSchreibbar() {
    QFETCH(QString, relativ);
    QFETCH(QString, ursache);
    QTemporaryDir ordner;
    // Both obstacles are set up for each row, though a row meets at most one of them.
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner")));
    QFile datei(ordner.filePath(QStringLiteral("datei.txt")));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    // Closed while still empty, so that the size of 0 checked at the end shows that nothing was
    // written to it.
    datei.close();

    const QString pfad = ordner.filePath(relativ);
    const QString meldung =
        speichereRechenwegAlsPdf(geloest(Panel::Addieren, {"3", "4", "5", "6"}), pfad);
    QVERIFY2(meldung.startsWith(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.")
                                    .arg(QDir::toNativeSeparators(pfad))),
             qPrintable(meldung));
    QVERIFY2(meldung.contains(ursache), qPrintable(meldung));
    // The failed save must neither replace the folder nor touch the file that stood in its way.
    QVERIFY(QFileInfo(ordner.filePath(QStringLiteral("ordner"))).isDir());
    QCOMPARE(QFileInfo(datei.fileName()).size(), 0);
}

// Each step's picture is in the PDF, drawn in its colours, and as lines
// and areas: the PDF holds no image.
void TestRechenwegDokument::bilderAlsVektoren() {
    const Loesung loesung = geloest(Panel::Addieren, {"1", "2", "1", "3"});
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("bild.pdf"));
    QCOMPARE(speichereRechenwegAlsPdf(loesung, pfad), QString());
    // If the variable names a folder, a copy stays there after the temporary one is deleted.
    // QFile::copy does not overwrite, so a rechenweg.pdf already there is kept.
    const QString bilder = qEnvironmentVariable("QUOTANO_BILDER");
    if (!bilder.isEmpty()) QFile::copy(pfad, bilder + QStringLiteral("/rechenweg.pdf"));

    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // Without the tools the test fails instead of being skipped.
    QVERIFY2(!pdfimages.isEmpty() && !pdftoppm.isEmpty(), "poppler-utils are missing");
    QProcess liste;
    liste.start(pdfimages, {QStringLiteral("-list"), pfad});
    // waitForFinished also returns false if the program could not be started, so the exit code is
    // only looked at after a real run.
    QVERIFY(liste.waitForFinished(30000) && liste.exitCode() == 0);
    // The header of two lines and no image below it.
    const QStringList zeilen =
        QString::fromUtf8(liste.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 2);

    QProcess seite;
    // With -singlefile only the first page is drawn and no page number is added to the name, hence
    // “seite.png”. The colours must therefore show up on page one.
    seite.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pfad, ordner.filePath("seite")});
    QVERIFY(seite.waitForFinished(30000) && seite.exitCode() == 0);
    const QImage bild(ordner.filePath(QStringLiteral("seite.png")));
    QVERIFY(!bild.isNull());
    // The first fraction's orange, the second's sky blue, the sum's green.
    for (const QColor soll :
         {QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9), QColor(0x00, 0x9E, 0x73)}) {
        int punkte = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // Adds 1 if the differences in red, green and blue sum to less than 30. For the
                // orange (230, 159, 0), a pixel of (220, 150, 10) gives 10 + 9 + 10 = 29 and still
                // counts.
                punkte += std::abs(c.red() - soll.red()) + std::abs(c.green() - soll.green()) +
                              std::abs(c.blue() - soll.blue()) <
                          30;
            }
        }
        // A few blended pixels at the edge of a line are not enough; the colour has to fill a
        // visible area.
        QVERIFY2(punkte > 50, qPrintable(soll.name()));
    }
}

// The disk fills after the first kilobyte: the message comes, and the PDF
// saved there before stays as it was.
void TestRechenwegDokument::platteVoll() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("r.pdf"));
    const Loesung loesung = geloest(Panel::Addieren, {"3", "4", "5", "6"});
    // The old PDF shows a different task, so that its bytes differ from the new one and an
    // overwrite cannot go unnoticed.
    QCOMPARE(speichereRechenwegAlsPdf(geloest(Panel::Kuerzen, {"12", "18"}), pfad), QString());
    QFile vorher(pfad);
    QVERIFY(vorher.open(QIODevice::ReadOnly));
    // Read into memory and closed before the second save, so that the comparison does not rest on
    // the file itself.
    const QByteArray alt = vorher.readAll();
    vorher.close();

    QString meldung;
    {
        // The block ends platte before the file is read again. Without gesetzt() a save that
        // simply succeeded would look like a fault in the message.
        const Dateigrenze platte(1024);
        QVERIFY(platte.gesetzt());
        meldung = speichereRechenwegAlsPdf(loesung, pfad);
    }
    QVERIFY2(meldung.startsWith(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.")
                                    .arg(QDir::toNativeSeparators(pfad))),
             qPrintable(meldung));
    // Opens the path anew and so reads whatever file stands there now, even if the save had put
    // another in its place.
    QVERIFY(vorher.open(QIODevice::ReadOnly));
    QCOMPARE(vorher.readAll(), alt);
    // The folder must hold just the old PDF, with no partly written file beside it.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("r.pdf")});
}

QTEST_MAIN(TestRechenwegDokument)
#include "tst_rechenwegdokument.moc"
