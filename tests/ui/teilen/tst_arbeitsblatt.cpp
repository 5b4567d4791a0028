#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/Zahltext.h"
#include "tests/ui/PdfText.h"
#include "tests/ui/teilen/Dateigrenze.h"
#include "ui/teilen/Arbeitsblatt.h"

using namespace Rechenweg;

namespace {

std::vector<Loesung> geloest(const std::vector<Aufgabe>& aufgaben) {
    MeinParserXY_Math::TermEngine engine;
    std::vector<Loesung> loesungen;
    for (const Aufgabe& aufgabe : aufgaben) loesungen.push_back(loese(aufgabe, engine));
    return loesungen;
}

const Aufgabe divisionDurchNull{Panel::Dividieren, {"1", "2", "0", "3"}};

// A task of every panel, the mixed numbers in both directions; the division
// has no result.
std::vector<Loesung> allePanels() {
    return geloest({
        {Panel::Kuerzen, {"12", "18"}},
        {Panel::Erweitern, {"3", "4", "20"}},
        {Panel::GemischtZuBruch, {"2", "3", "4"}},
        {Panel::BruchZuGemischt, {"11", "4"}},
        {Panel::Addieren, {"3", "4", "5", "6"}},
        {Panel::Subtrahieren, {"1", "2", "7", "9"}},
        {Panel::Multiplizieren, {"4", "9", "3", "8"}},
        divisionDurchNull,
        {Panel::Term, {"(1+2)*3/(4-6)"}},
    });
}

const QDate datum(2024, 3, 18);
const QString kopfzeile = QStringLiteral("Arbeitsblatt Brüche – 18. März 2024");
const QString ausgelassen = QStringLiteral(
    "Ausgelassen: 1/2 : 0/3 (Dividieren), denn sie hat kein Ergebnis: "
    "Durch 0 kann man nicht teilen.");

QString ohneSeitenzahlen(QString text) {
    return text.remove(QRegularExpression(QStringLiteral(" ?Seite \\d+ von \\d+")));
}

// What the tasks of allePanels with a result ask for, in their order.
const QStringList anweisungen{QStringLiteral("Kürze:"),
                              QStringLiteral("Erweitere auf 20:"),
                              QStringLiteral("Schreibe als Bruch:"),
                              QStringLiteral("Schreibe als gemischte Zahl:"),
                              QStringLiteral("Addiere:"),
                              QStringLiteral("Subtrahiere:"),
                              QStringLiteral("Multipliziere:"),
                              QStringLiteral("Berechne:")};

QString ueberschrift(int nummer, const Loesung& loesung) {
    return QStringLiteral("%1. %2 (%3)")
        .arg(nummer)
        .arg(QString::fromStdString(aufgabeAlsText(loesung)),
             QString::fromStdString(panelTitel(loesung.aufgabe.panel)));
}

// The page of the PDF rendered in greyscale at `dpi`; a null image when
// pdftoppm is missing or fails.
QImage seitenbild(const QString& pdf, int seite, int dpi) {
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (programm.isEmpty()) return {};
    const QString ziel = pdf + QStringLiteral(".seite");
    QProcess prozess;
    prozess.start(programm, {QStringLiteral("-gray"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), QStringLiteral("-r"),
                             QString::number(dpi), QStringLiteral("-f"), QString::number(seite),
                             QStringLiteral("-l"), QString::number(seite), pdf, ziel});
    if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0) return {};
    return QImage(ziel + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The largest share of black pixels (the fills and their hatching are
// lighter) in any area of `breite` × `hoehe`
// pixels of the image, on a grid of a few pixels.
double dunkelsterFleck(const QImage& bild, int breite, int hoehe) {
    const int w = bild.width();
    const int h = bild.height();
    // Dark pixels per row up to each column.
    std::vector<std::vector<int>> summe(static_cast<std::size_t>(h),
                                        std::vector<int>(static_cast<std::size_t>(w) + 1));
    for (int y = 0; y < h; ++y) {
        const uchar* zeile = bild.constScanLine(y);
        for (int x = 0; x < w; ++x)
            summe[static_cast<std::size_t>(y)][static_cast<std::size_t>(x) + 1] =
                summe[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] +
                (zeile[x] < 40 ? 1 : 0);
    }
    double groesste = 0;
    for (int y = 0; y + hoehe <= h; y += 2) {
        for (int x = 0; x + breite <= w; x += 3) {
            int dunkel = 0;
            for (int i = y; i < y + hoehe; ++i)
                dunkel += summe[static_cast<std::size_t>(i)][static_cast<std::size_t>(x + breite)] -
                          summe[static_cast<std::size_t>(i)][static_cast<std::size_t>(x)];
            groesste = std::max(groesste, static_cast<double>(dunkel) / (breite * hoehe));
        }
    }
    return groesste;
}

}  // namespace

class TestArbeitsblatt : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ersteSeiteMitDenAufgaben();
    void loesungenMitRechenwegUndErgebnis();
    void ohneErgebnisKeineLoesungsseite();
    void dichteTeileKeinSchwarzerBlock();
    void nichtSchreibbar_data();
    void nichtSchreibbar();
    void platteVoll();

private:
    QTemporaryDir ordner_;
    std::vector<Loesung> loesungen_;
    QString pfad_;
};

void TestArbeitsblatt::initTestCase() {
    loesungen_ = allePanels();
    pfad_ = ordner_.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    QCOMPARE(speichereArbeitsblattAlsPdf(loesungen_, datum, pfad_), QString());
    QVERIFY2(!pdfText(pfad_).isEmpty(), "pdftotext is missing or read nothing");
}

void TestArbeitsblatt::ersteSeiteMitDenAufgaben() {
    const QString seite = ohneSeitenzahlen(pdfText(pfad_, 1));
    QVERIFY2(seite.startsWith(kopfzeile), qPrintable(seite));
    QVERIFY(seite.contains(QStringLiteral("Aufgaben")));
    QVERIFY(!seite.contains(QStringLiteral("Lösungen")));
    QVERIFY(!seite.contains(ueberschrift(1, loesungen_[0])));

    int nummer = 0;
    for (const Loesung& loesung : loesungen_) {
        if (!loesung.hatErgebnis) continue;
        ++nummer;
        const QString anfang = QStringLiteral("%1. %2").arg(nummer).arg(anweisungen[nummer - 1]);
        const QString aufgabe = abschnitt(seite, anfang, QStringLiteral("%1. ").arg(nummer + 1));
        QVERIFY2(!aufgabe.isEmpty(), qPrintable(anfang + QStringLiteral(" in ") + seite));
        if (loesung.aufgabe.panel == Panel::Term) continue;
        // The fields are laid out as fractions, so they come line by line;
        // the new denominator stands in the instruction.
        const QStringList woerter =
            aufgabe.split(QRegularExpression(QStringLiteral("[ :]")), Qt::SkipEmptyParts);
        for (const std::string& feld : loesung.aufgabe.felder)
            QVERIFY2(woerter.contains(QString::fromStdString(feld)), qPrintable(aufgabe));
    }
    QCOMPARE(nummer, 8);
    QVERIFY2(seite.endsWith(ausgelassen), qPrintable(seite));
}

namespace {

// The words pdftotext reads from the stacked result: each number, "=", and
// the minus in front of a negative fraction as a word of its own.
QStringList woerterDesErgebnisses(const Loesung& loesung) {
    const auto zahl = [](Rechenweg::Gross wert) {
        return QString::fromStdString(Rechenweg::zahlAlsText(wert));
    };
    QStringList woerter;
    for (const Rechenweg::Element& element : Rechenweg::ergebnisZeile(loesung)) {
        if (const auto* b = std::get_if<Rechenweg::Bruch>(&element.inhalt)) {
            if (b->z < 0 && b->n > 0)
                woerter << QStringLiteral("\u2212") << zahl(-b->z) << zahl(b->n);
            else
                woerter << zahl(b->z) << zahl(b->n);
        } else if (const auto* g = std::get_if<Rechenweg::GemischteZahl>(&element.inhalt)) {
            woerter << zahl(g->ganz) << zahl(g->z) << zahl(g->n);
        } else if (const auto* z = std::get_if<Rechenweg::Zahl>(&element.inhalt)) {
            woerter << zahl(z->wert);
        } else {
            woerter << QStringLiteral("=");
        }
    }
    return woerter;
}

}  // namespace

void TestArbeitsblatt::loesungenMitRechenwegUndErgebnis() {
    const QString ganz = ohneSeitenzahlen(pdfText(pfad_));
    const QString teil = ganz.mid(ganz.indexOf(QStringLiteral("Lösungen")));
    QVERIFY2(teil.startsWith(QStringLiteral("Lösungen 1. ")), qPrintable(ganz));
    QVERIFY(!teil.contains(QStringLiteral("1/2 : 0/3")));
    QVERIFY(!teil.contains(QStringLiteral("Kein Ergebnis")));

    std::vector<const Loesung*> mitErgebnis;
    for (const Loesung& loesung : loesungen_)
        if (loesung.hatErgebnis) mitErgebnis.push_back(&loesung);
    for (std::size_t i = 0; i < mitErgebnis.size(); ++i) {
        const int nummer = static_cast<int>(i) + 1;
        const QString ende =
            i + 1 < mitErgebnis.size() ? ueberschrift(nummer + 1, *mitErgebnis[i + 1]) : QString();
        const QString loesung = abschnitt(teil, ueberschrift(nummer, *mitErgebnis[i]), ende);
        QVERIFY2(!loesung.isEmpty(), qPrintable(ueberschrift(nummer, *mitErgebnis[i])));
        for (const Schritt& schritt : mitErgebnis[i]->schritte)
            QVERIFY2(loesung.contains(QString::fromStdString(schritt.satz)),
                     qPrintable(QString::fromStdString(schritt.satz) + QStringLiteral(" in ") +
                                loesung));
        // Where the main window shows another form, a line below the result
        // says so; pdftotext may read it before the stacked result.
        QString ohneHinweis = loesung;
        const QString hinweis = QString::fromStdString(hauptfensterSatz(*mitErgebnis[i]));
        if (!hinweis.isEmpty()) {
            QVERIFY2(loesung.contains(hinweis), qPrintable(loesung));
            ohneHinweis.remove(hinweis);
        }
        // The stacked result is read line by line, its numerator before the
        // word: compare the last words as a set.
        QStringList erwartet{QStringLiteral("Ergebnis:")};
        erwartet << woerterDesErgebnisses(*mitErgebnis[i]);
        // The minus in front of a fraction may stand close to the "=" before it.
        const QStringList woerter =
            ohneHinweis.replace(QStringLiteral("\u2212"), QStringLiteral(" \u2212 "))
                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList zuletzt = woerter.mid(woerter.size() - erwartet.size());
        zuletzt.sort();
        erwartet.sort();
        QVERIFY2(zuletzt == erwartet, qPrintable(loesung));
    }
}

void TestArbeitsblatt::ohneErgebnisKeineLoesungsseite() {
    const QString pfad = ordner_.filePath(QStringLiteral("leer.pdf"));
    QCOMPARE(speichereArbeitsblattAlsPdf(geloest({divisionDurchNull}), datum, pfad), QString());
    QCOMPARE(pdfText(pfad),
             kopfzeile + QStringLiteral(" Name: ____________________ Aufgaben ") + ausgelassen);
}

// 25/57 beside a row of the solutions: 57 part lines in a bar as narrow as
// that would print as a solid black block. The bar is drawn as the screen
// draws one past its limit, with the note saying what a part is.
void TestArbeitsblatt::dichteTeileKeinSchwarzerBlock() {
    const QString pfad = ordner_.filePath(QStringLiteral("Teile.pdf"));
    QCOMPARE(speichereArbeitsblattAlsPdf(geloest({{Panel::Kuerzen, {"25", "57"}}}), datum, pfad),
             QString());
    constexpr int dpi = 100;
    const QImage seite = seitenbild(pfad, 2, dpi);
    QVERIFY2(!seite.isNull(), "pdftoppm is missing or rendered nothing");
    // Black over most of two centimetres by four millimetres; the bold
    // heading "Lösungen" reaches less than half.
    const double fleck = dunkelsterFleck(seite, dpi * 200 / 254, dpi * 40 / 254);
    QVERIFY2(fleck < 0.6, qPrintable(QStringLiteral("%1 of an area dark").arg(fleck)));

    const QString loesung = abschnitt(pdfText(pfad), QStringLiteral("Lösungen "), {});
    QVERIFY2(loesung.contains(QStringLiteral("zu viele Teile zum Zeichnen: 1 Teil = 1/57")),
             qPrintable(loesung));
}

void TestArbeitsblatt::nichtSchreibbar_data() {
    QTest::addColumn<QString>("relativ");
    QTest::newRow("Ordner fehlt") << "fehlt/Arbeitsblatt.pdf";
    QTest::newRow("Name ist ein Ordner") << "ordner";
}

void TestArbeitsblatt::nichtSchreibbar() {
    QFETCH(QString, relativ);
    QTemporaryDir ordner;
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner")));
    const QString pfad = ordner.filePath(relativ);

    const QString meldung = speichereArbeitsblattAlsPdf(loesungen_, datum, pfad);
    QVERIFY2(meldung.startsWith(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden. ")
                                    .arg(QDir::toNativeSeparators(pfad))),
             qPrintable(meldung));
    QVERIFY(QFileInfo(ordner.filePath(QStringLiteral("ordner"))).isDir());
    QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("ordner")});
}

// The disk fills after the first kilobyte: the message comes, and the sheet
// saved there before stays as it was.
void TestArbeitsblatt::platteVoll() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    QVERIFY(QFile::copy(pfad_, pfad));

    QString meldung;
    {
        const Dateigrenze platte(1024);
        QVERIFY(platte.gesetzt());
        meldung = speichereArbeitsblattAlsPdf(geloest({divisionDurchNull}), datum, pfad);
    }
    QVERIFY2(meldung.startsWith(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden. ")
                                    .arg(QDir::toNativeSeparators(pfad))),
             qPrintable(meldung));
    QFile vorher(pfad_);
    QFile danach(pfad);
    QVERIFY(vorher.open(QIODevice::ReadOnly) && danach.open(QIODevice::ReadOnly));
    QCOMPARE(danach.readAll(), vorher.readAll());
    QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("Arbeitsblatt.pdf")});
}

QTEST_MAIN(TestArbeitsblatt)
#include "tst_arbeitsblatt.moc"
