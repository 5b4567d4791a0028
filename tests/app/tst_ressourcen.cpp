/*
 * Checks the two embedded pictures, the background and the program icon, against fixed colours and
 * boxes. lade() brings a picture into one format so that its pixels can be compared directly. Two
 * measurements complement each other: umriss() shows that a figure reaches all four edges of its
 * box, and ausserhalb() that its colour appears nowhere else.
 */
#include <QImage>
#include <QRect>
#include <QSet>
#include <QTest>

#include <algorithm>

#include "Symbolpunkte.h"
#include "resources/Ressourcen.h"

namespace {

// qRgb() sets alpha to 255, as pixel() does for an RGB32 picture, so the colours compare equal
// without a mask.
constexpr QRgb Feld = qRgb(217, 217, 217);
constexpr QRgb Wasserzeichen = qRgb(200, 200, 200);
constexpr QRgb Schwarz = qRgb(0, 0, 0);
constexpr QRgb Rot = qRgb(255, 0, 0);
constexpr QRgb Gruen = qRgb(0, 255, 0);

QImage lade(const char* pfad) {
    return QImage(QString::fromLatin1(pfad)).convertToFormat(QImage::Format_RGB32);
}

// Inclusive box from rows and columns as the picture's description counts them.
QRect bereich(int spalteVon, int spalteBis, int zeileVon, int zeileBis) {
    // Both ends belong to the box: columns 3 to 7 and rows 4 to 17 give 5 × 14 pixels.
    return QRect(QPoint(spalteVon, zeileVon), QPoint(spalteBis, zeileBis));
}

// The smallest box around the pixels of `farbe` inside `innerhalb`.
QRect umriss(const QImage& bild, QRgb farbe, const QRect& innerhalb) {
    // Starts empty and grows with each match: pixels at 3,4 and 7,17 give the box from 3,4 to
    // 7,17. Without a match it stays empty and equals none of the expected boxes.
    QRect box;
    for (int y = innerhalb.top(); y <= innerhalb.bottom(); ++y)
        for (int x = innerhalb.left(); x <= innerhalb.right(); ++x)
            if (bild.pixel(x, y) == farbe) box |= QRect(x, y, 1, 1);
    return box;
}

// Pixels of `farbe` outside all of `bereiche`.
int ausserhalb(const QImage& bild, QRgb farbe, const QList<QRect>& bereiche) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == farbe &&
                std::none_of(bereiche.begin(), bereiche.end(),
                             [&](const QRect& b) { return b.contains(x, y); }))
                ++anzahl;
    return anzahl;
}

QSet<QRgb> farben(const QImage& bild) {
    QSet<QRgb> gefunden;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) gefunden.insert(bild.pixel(x, y));
    return gefunden;
}

// The order matters, as the rows of hintergrundDreiAbschriften_data() pick them by index. They
// measure 485 × 93, 583 × 111 and 631 × 121 pixels, and no two share a row of the picture.
const QList<QRect> Abschriften{
    bereich(191, 675, 26, 118),
    bereich(15, 597, 144, 254),
    bereich(39, 669, 288, 408),
};

// The places of the icon's red figures; the fraction bar, for example, is 6 × 2 pixels.
const QRect Eins = bereich(3, 7, 4, 17);
const QRect Drei = bereich(12, 15, 3, 8);
const QRect Strich = bereich(11, 16, 10, 11);
const QRect Sieben = bereich(12, 14, 13, 18);

}  // namespace

class TstRessourcen : public QObject {
    Q_OBJECT
private slots:
    void hintergrundNurZweiFarben();
    void hintergrundDreiAbschriften_data();
    void hintergrundDreiAbschriften();
    void symbolGroesseUndFarben();
    void symbolRahmenUndFeld();
    void symbolZiffernUndStrich_data();
    void symbolZiffernUndStrich();
};

void TstRessourcen::hintergrundNurZweiFarben() {
    // One bit a pixel, which the main window decodes at every start several
    // times faster than 24.
    QCOMPARE(QImage(QStringLiteral(":/background.png")).format(), QImage::Format_Mono);
    // Converted only after the format check, since lade() replaces the file's own format.
    const QImage bild = lade(":/background.png");
    QCOMPARE(bild.size(), QSize(690, 441));
    // Equal sets mean that both colours occur and no third one does.
    QCOMPARE(farben(bild), (QSet<QRgb>{Feld, Wasserzeichen}));
    QCOMPARE(ausserhalb(bild, Wasserzeichen, Abschriften), 0);
}

void TstRessourcen::hintergrundDreiAbschriften_data() {
    QTest::addColumn<QRect>("abschrift");
    QTest::newRow("klein, oben rechts") << Abschriften[0];
    QTest::newRow("mittel, links") << Abschriften[1];
    QTest::newRow("gross, unten") << Abschriften[2];
}

void TstRessourcen::hintergrundDreiAbschriften() {
    QFETCH(QRect, abschrift);
    const QImage bild = lade(":/background.png");
    // The search stays inside the box, so this notices a copy that is too small but not one that
    // is too large; hintergrundNurZweiFarben() covers that.
    QCOMPARE(umriss(bild, Wasserzeichen, abschrift), abschrift);
}

void TstRessourcen::symbolGroesseUndFarben() {
    // Loaded without lade(), which would do away with the palette that is checked here.
    const QImage datei(QStringLiteral(":/quotano.png"));
    QCOMPARE(datei.size(), QSize(32, 32));
    QCOMPARE(datei.format(), QImage::Format_Indexed8);
    QVERIFY(datei.colorCount() <= 16);
    const QString abweichung = abweichungVomProgrammsymbol(
        Ressourcen::programmsymbol().pixmap(32, 32).toImage().convertToFormat(
            QImage::Format_RGB32));
    QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
}

void TstRessourcen::symbolRahmenUndFeld() {
    const QImage symbol = lade(":/quotano.png");
    for (int i = 0; i < 32; ++i) {
        // One pixel on each edge per step, so i from 0 to 31 covers the whole frame, corners
        // twice.
        for (const QPoint rand : {QPoint(i, 0), QPoint(i, 31), QPoint(0, i), QPoint(31, i)})
            QVERIFY2(symbol.pixel(rand) == Schwarz,
                     qPrintable(QStringLiteral("Rahmen %1,%2").arg(rand.x()).arg(rand.y())));
    }
    // The cut-out is columns and rows 1 to 30, the icon without its frame.
    QCOMPARE(farben(symbol.copy(1, 1, 30, 30)), (QSet<QRgb>{Gruen, Rot}));
    QCOMPARE(ausserhalb(symbol, Rot, {Eins, Drei, Strich, Sieben}), 0);
}

void TstRessourcen::symbolZiffernUndStrich_data() {
    QTest::addColumn<QRect>("figur");
    QTest::addColumn<bool>("voll");
    QTest::newRow("1") << Eins << false;
    QTest::newRow("3") << Drei << false;
    // Only the bar has to fill its box with red; for the digits it is enough to touch all four
    // edges.
    QTest::newRow("Bruchstrich") << Strich << true;
    QTest::newRow("7") << Sieben << false;
}

void TstRessourcen::symbolZiffernUndStrich() {
    QFETCH(QRect, figur);
    QFETCH(bool, voll);
    const QImage symbol = lade(":/quotano.png");
    QCOMPARE(umriss(symbol, Rot, figur), figur);
    if (voll) QCOMPARE(farben(symbol.copy(figur)), QSet<QRgb>{Rot});
}

QTEST_MAIN(TstRessourcen)
#include "tst_ressourcen.moc"
