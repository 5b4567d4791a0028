#include <QImage>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/lernstand/Wochenbalken.h"

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

QPalette palette(const QColor& schrift, const QColor& grund) {
    QPalette farben;
    farben.setColor(QPalette::WindowText, schrift);
    farben.setColor(QPalette::Base, grund);
    return farben;
}

// How many pixels above the base line differ from the base colour in the
// middle of the week's column.
int balkenhoehe(const QImage& bild, int woche, const QColor& grund) {
    const int x = woche * Wochenbalken::spaltenbreite + Wochenbalken::spaltenbreite / 2;
    int hoehe = 0;
    for (int y = 0; y < bild.height() - 1; ++y)
        if (bild.pixelColor(x, y) != grund) ++hoehe;
    return hoehe;
}

}  // namespace

class TestWochenbalken : public QObject {
    Q_OBJECT

private slots:
    void balken_data();
    void balken();
    void spaltenZwischenDenBalkenFrei();
    void dieseWocheAmRechtenEnde();
};

void TestWochenbalken::balken_data() {
    QTest::addColumn<std::vector<int>>("wochen");
    QTest::addColumn<QString>("name");

    QTest::newRow("gemischt") << std::vector<int>{0, 2, 1, 0, 3, 1, 0, 0}
                              << QStringLiteral(
                                     "Verlauf der letzten 8 Wochen: 0, 2, 1, 0, 3, 1, 0, 0");
    QTest::newRow("alle null") << std::vector<int>{0, 0, 0}
                               << QStringLiteral("Verlauf der letzten 3 Wochen: 0, 0, 0");
    QTest::newRow("eins neben hundert")
        << std::vector<int>{100, 1} << QStringLiteral("Verlauf der letzten 2 Wochen: 100, 1");
    QTest::newRow("steigend") << std::vector<int>{1, 2, 3, 4}
                              << QStringLiteral("Verlauf der letzten 4 Wochen: 1, 2, 3, 4");
    QTest::newRow("eine Woche") << std::vector<int>{5}
                                << QStringLiteral("Verlauf der letzten Woche: 5");
}

// In light and in dark colours: the largest count reaches the top, every
// other bar is as tall as its share of it, a 0 week has no bar, and the
// base line runs under all weeks.
void TestWochenbalken::balken() {
    QFETCH(std::vector<int>, wochen);
    QFETCH(QString, name);

    for (const QPalette& farben : {palette(Qt::black, Qt::white), palette(Qt::white, Qt::black)}) {
        Wochenbalken balken;
        balken.setPalette(farben);
        balken.zeige(wochen);
        QCOMPARE(balken.accessibleName(), name);
        balken.resize(balken.sizeHint());
        QCOMPARE(balken.width(), static_cast<int>(wochen.size()) * Wochenbalken::spaltenbreite);
        QVERIFY(balken.height() >= 10);

        const QImage bild = balken.grab().toImage();
        const QColor grund = farben.color(QPalette::Base);
        const QColor schrift = farben.color(QPalette::WindowText);
        for (int x = 0; x < bild.width(); ++x)
            QCOMPARE(bild.pixelColor(x, bild.height() - 1), schrift);

        const int oben = bild.height() - 2;  // one pixel stays free above the tallest bar
        const int groesste = *std::max_element(wochen.begin(), wochen.end());
        for (std::size_t i = 0; i < wochen.size(); ++i) {
            const int hoehe = balkenhoehe(bild, static_cast<int>(i), grund);
            if (wochen[i] == 0) {
                QCOMPARE(hoehe, 0);
                continue;
            }
            const double anteil = static_cast<double>(wochen[i]) * oben / groesste;
            QVERIFY2(
                hoehe >= 1 && std::abs(hoehe - anteil) <= 1.0,
                qPrintable(
                    QStringLiteral("Woche %1: %2 Pixel statt %3").arg(i).arg(hoehe).arg(anteil)));
            // The bar is drawn in the text colour, at least at its edge.
            const int x = static_cast<int>(i) * Wochenbalken::spaltenbreite + 1;
            QCOMPARE(bild.pixelColor(x, bild.height() - 2), schrift);
        }
    }
}

// Neighbouring weeks stay apart: the edges of each column show the base colour.
void TestWochenbalken::spaltenZwischenDenBalkenFrei() {
    Wochenbalken balken;
    balken.setPalette(palette(Qt::black, Qt::white));
    balken.zeige({3, 3, 3});
    balken.resize(balken.sizeHint());
    const QImage bild = balken.grab().toImage();
    for (int woche = 0; woche < 3; ++woche) {
        const int links = woche * Wochenbalken::spaltenbreite;
        const int rechts = links + Wochenbalken::spaltenbreite - 1;
        QCOMPARE(bild.pixelColor(links, bild.height() / 2), QColor(Qt::white));
        QCOMPARE(bild.pixelColor(rechts, bild.height() / 2), QColor(Qt::white));
    }
}

// As wide as a table's cell: the weeks keep their columns, this week's at
// the right edge, and the base line runs across the whole width.
void TestWochenbalken::dieseWocheAmRechtenEnde() {
    Wochenbalken balken;
    balken.setPalette(palette(Qt::black, Qt::white));
    balken.zeige({0, 0, 0, 0, 0, 0, 0, 2});
    balken.resize(200, balken.sizeHint().height());
    const QImage bild = balken.grab().toImage();
    const int mitte = bild.height() / 2;
    int erste = -1;
    int letzte = -1;
    for (int x = 0; x < bild.width(); ++x) {
        if (bild.pixelColor(x, mitte) == QColor(Qt::white)) continue;
        if (erste < 0) erste = x;
        letzte = x;
    }
    QCOMPARE(erste, 200 - Wochenbalken::spaltenbreite + 1);
    QCOMPARE(letzte, 200 - 2);
    for (int x = 0; x < bild.width(); ++x)
        QCOMPARE(bild.pixelColor(x, bild.height() - 1), QColor(Qt::black));
}

QTEST_MAIN(TestWochenbalken)
#include "tst_wochenbalken.moc"
