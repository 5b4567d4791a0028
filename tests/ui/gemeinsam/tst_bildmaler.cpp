#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <map>
#include <set>

#include "rechenweg/bild/Bild.h"
#include "ui/gemeinsam/Bildmaler.h"
#include "ui/gemeinsam/Schriften.h"

using namespace Rechenweg;

namespace {

constexpr int Breite = 600;

Streifen streifen(Bruch wert, Gross ganze, Gross teile, Gross gruppe,
                  std::vector<Faerbung> faerbungen, std::string beschriftung = {}) {
    return {std::move(beschriftung), wert, ganze, teile, gruppe, std::move(faerbungen)};
}

Bild balken(std::vector<Streifen> liste, Gross ganzeRechts, Bildform form = Bildform::Balken,
            Gross ganzeLinks = 0) {
    Bild bild;
    bild.art = Bildart::Anteile;
    bild.form = form;
    bild.ganzeLinks = ganzeLinks;
    bild.ganzeRechts = ganzeRechts;
    bild.streifen = std::move(liste);
    return bild;
}

QImage gemalt(const Bild& bild, const Bildmaler::Farben& farben = {}) {
    const QFont schrift = Schrift::sansSerif(18);
    QImage probe(1, 1, QImage::Format_RGB32);
    const int hoehe = static_cast<int>(std::ceil(Bildmaler::hoehe(bild, Breite, schrift, &probe)));
    QImage bildpunkte(Breite, std::max(hoehe, 1), QImage::Format_RGB32);
    bildpunkte.fill(farben.papier);
    QPainter maler(&bildpunkte);
    Bildmaler::zeichne(maler, bildpunkte.rect(), bild, schrift, farben);
    return bildpunkte;
}

// A point in the colour's fill or its hatching, also where the edge of a
// line blends into it: its hue, clearly saturated.
bool inFarbe(QRgb punkt, Bildfarbe farbe) {
    const QColor c(punkt);
    const QColor soll = Bildmaler::fuellung(farbe);
    if (c.hsvSaturationF() < 0.6 || c.valueF() < 0.2) return false;
    const int abstand = std::abs(c.hsvHue() - soll.hsvHue());
    return std::min(abstand, 360 - abstand) <= 7;
}

// The box around all points of the colour.
QRect umrissVon(const QImage& bild, Bildfarbe farbe) {
    QRect umriss;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (inFarbe(bild.pixel(x, y), farbe)) umriss |= QRect(x, y, 1, 1);
    return umriss;
}

// Coloured stretches along a line of points, parted by what lies between:
// the coloured parts of a strip along its middle.
int laeufe(const QImage& bild, Bildfarbe farbe, const std::vector<QPoint>& weg) {
    int anzahl = 0;
    bool drin = false;
    for (const QPoint& p : weg) {
        const bool jetzt = inFarbe(bild.pixel(p), farbe);
        if (jetzt && !drin) ++anzahl;
        drin = jetzt;
    }
    return anzahl;
}

std::vector<QPoint> waagrecht(int y, int von, int bis) {
    std::vector<QPoint> weg;
    for (int x = von; x <= bis; ++x) weg.emplace_back(x, y);
    return weg;
}

std::vector<QPoint> senkrecht(int x, int von, int bis) {
    std::vector<QPoint> weg;
    for (int y = von; y <= bis; ++y) weg.emplace_back(x, y);
    return weg;
}

// Stretches of dark ink along a row: the outlines and strong lines it
// crosses, not the thin grey lines of the fine parts.
int starkeLinien(const QImage& bild, int y) {
    int anzahl = 0;
    bool drin = false;
    for (int x = 0; x < bild.width(); ++x) {
        const bool jetzt = QColor(bild.pixel(x, y)).valueF() < 0.2;
        if (jetzt && !drin) ++anzahl;
        drin = jetzt;
    }
    return anzahl;
}

// The colours of the picture, each counted along its middle row of points:
// the parts of a strip; for a circle around its centre.
std::map<Bildfarbe, int> gezaehlt(const QImage& bild, bool kreis) {
    std::map<Bildfarbe, int> zahl;
    for (const Bildfarbe farbe :
         {Bildfarbe::Erster, Bildfarbe::Zweiter, Bildfarbe::Ergebnis, Bildfarbe::Schueler}) {
        const QRect umriss = umrissVon(bild, farbe);
        if (umriss.isEmpty()) continue;
        if (!kreis) {
            zahl[farbe] = laeufe(bild, farbe, waagrecht(umriss.center().y(), 0, bild.width() - 1));
            continue;
        }
        // Around the centre of the whole circle, which the coloured
        // sectors need not fill.
        const QRect scheibe = QRect(umriss.topLeft(), QSize(umriss.height(), umriss.height()));
        std::vector<QPoint> weg;
        for (int grad = 0; grad < 360; ++grad) {
            const double bogen = grad * M_PI / 180 + 0.01;
            weg.emplace_back(scheibe.center() +
                             QPoint(static_cast<int>(scheibe.width() * 0.3 * std::sin(bogen)),
                                    static_cast<int>(-scheibe.width() * 0.3 * std::cos(bogen))));
        }
        zahl[farbe] = laeufe(bild, farbe, weg);
    }
    return zahl;
}

// The direction along which the grey values of the area change least:
// the direction of its hatching.
int schraffurRichtung(const QImage& grau, const QRect& gebiet) {
    const QPoint schritte[] = {{1, 0}, {0, 1}, {1, -1}, {1, 1}};
    int beste = -1;
    double kleinste = 1e9;
    for (int r = 0; r < 4; ++r) {
        double summe = 0;
        int anzahl = 0;
        for (int y = gebiet.top() + 1; y < gebiet.bottom() - 1; ++y) {
            for (int x = gebiet.left() + 1; x < gebiet.right() - 1; ++x) {
                const QPoint p(x, y);
                summe += std::abs(qGray(grau.pixel(p)) - qGray(grau.pixel(p + schritte[r])));
                ++anzahl;
            }
        }
        if (summe / anzahl < kleinste) {
            kleinste = summe / anzahl;
            beste = r;
        }
    }
    return beste;
}

}  // namespace

Q_DECLARE_METATYPE(Rechenweg::Bild)

class TstBildmaler : public QObject {
    Q_OBJECT
private slots:
    void farbigeTeile_data();
    void farbigeTeile();
    void flaechenmodell();
    void vergleichAufEinerSkala();
    void teilsprungBisZumDividenden();
    void anteileEinesDividenden();
    void schraffurUnterscheidetInGrau();
    void dunklesPapier();
    void keinBildNurHinweis();
};

void TstBildmaler::farbigeTeile_data() {
    QTest::addColumn<Bild>("bild");
    QTest::addColumn<bool>("kreis");
    QTest::addColumn<int>("erster");
    QTest::addColumn<int>("zweiter");
    QTest::addColumn<int>("ergebnis");
    // Along the middle of the first strip; -1 for a circle.
    QTest::addColumn<int>("linien");
    const Faerbung dreiViertel{0, 3, Bildfarbe::Erster};
    QTest::newRow("3/4: 3 von 4 Teilen")
        << balken({streifen({3, 4}, 1, 4, 1, {dreiViertel})}, 1) << false << 3 << 0 << 0 << 5;
    QTest::newRow("5/4: zwei Balken, 4 und 1 Teil")
        << balken({streifen({5, 4}, 2, 4, 1, {{0, 5, Bildfarbe::Ergebnis}})}, 2) << false << 0 << 0
        << 5 << 10;
    QTest::newRow("3/6 + 2/6: zwei Farben auf einem Balken")
        << balken(
               {streifen({5, 6}, 1, 6, 1, {{0, 3, Bildfarbe::Erster}, {3, 2, Bildfarbe::Zweiter}})},
               1)
        << false << 3 << 2 << 0 << 7;
    // Two bars, the axis at 0 and the minus mark left of the bars.
    QTest::newRow("-7/4: links der 0")
        << balken({streifen({-7, 4}, 2, 4, 1, {{0, 7, Bildfarbe::Ergebnis}})}, 0, Bildform::Balken,
                  2)
        << false << 0 << 0 << 7 << 12;
    QTest::newRow("Kreis 3/4: 3 von 4 Sektoren")
        << balken({streifen({3, 4}, 1, 4, 1, {dreiViertel})}, 1, Bildform::Kreis) << true << 3 << 0
        << 0 << -1;
    // 12/18 reduced to 2/3: 12 fine parts coloured, strong lines only
    // between the groups of 6.
    QTest::newRow("12/18 gekürzt: 18 feine Teile in Gruppen zu 6")
        << balken({streifen({12, 18}, 1, 18, 6, {{0, 12, Bildfarbe::Erster}})}, 1) << false << 12
        << 0 << 0 << 4;
    // Beyond the limits: one coloured stretch of the right length, no part
    // lines inside the outline.
    QTest::newRow("proportional: 1/2 als 420/840 ohne Teilstriche")
        << balken({streifen({420, 840}, 1, 0, 1, {{0, 420, Bildfarbe::Ergebnis}})}, 1) << false << 0
        << 0 << 1 << 2;
}

void TstBildmaler::farbigeTeile() {
    QFETCH(Bild, bild);
    QFETCH(bool, kreis);
    QFETCH(int, erster);
    QFETCH(int, zweiter);
    QFETCH(int, ergebnis);
    QFETCH(int, linien);
    const QImage bildpunkte = gemalt(bild);
    std::map<Bildfarbe, int> zahl = gezaehlt(bildpunkte, kreis);
    QCOMPARE(zahl[Bildfarbe::Erster], erster);
    QCOMPARE(zahl[Bildfarbe::Zweiter], zweiter);
    QCOMPARE(zahl[Bildfarbe::Ergebnis], ergebnis);
    if (linien >= 0) {
        const Bildfarbe farbe = bild.streifen.front().faerbungen.front().farbe;
        QCOMPARE(starkeLinien(bildpunkte, umrissVon(bildpunkte, farbe).center().y()), linien);
    }
}

// 2/3 · 4/5: 3 columns, 5 rows; 2 columns and 4 rows coloured, their
// overlap (8 of 15 cells) in the result's colour.
void TstBildmaler::flaechenmodell() {
    Bild bild;
    bild.art = Bildart::Flaeche;
    bild.flaeche = {3, 5, 2, 4};
    const QImage bildpunkte = gemalt(bild);
    const QRect gruen = umrissVon(bildpunkte, Bildfarbe::Ergebnis);
    const QRect orange = umrissVon(bildpunkte, Bildfarbe::Erster);
    const QRect blau = umrissVon(bildpunkte, Bildfarbe::Zweiter);
    QVERIFY(!gruen.isEmpty() && !orange.isEmpty() && !blau.isEmpty());
    // Along the top row of cells: 2 cells of the overlap, then the second
    // factor's colour; down the first column: 4 cells of overlap, then the
    // first factor's.
    const int obenY = gruen.top() + gruen.height() / 8;
    QCOMPARE(laeufe(bildpunkte, Bildfarbe::Ergebnis, waagrecht(obenY, 0, Breite - 1)), 2);
    QCOMPARE(laeufe(bildpunkte, Bildfarbe::Zweiter, waagrecht(obenY, 0, Breite - 1)), 1);
    const int linksX = gruen.left() + gruen.width() / 4;
    QCOMPARE(laeufe(bildpunkte, Bildfarbe::Ergebnis, senkrecht(linksX, 0, bildpunkte.height() - 1)),
             4);
    QCOMPARE(laeufe(bildpunkte, Bildfarbe::Erster, senkrecht(linksX, 0, bildpunkte.height() - 1)),
             1);
    QVERIFY(orange.bottom() > gruen.bottom());
    QVERIFY(blau.right() > gruen.right());
}

// 1/2 + 1/3 = 5/6 and the pupil's 2/5 on one scale: the pupil's strip
// lies below the right one and is visibly shorter.
void TstBildmaler::vergleichAufEinerSkala() {
    const Bild bild =
        balken({streifen({5, 6}, 1, 6, 1, {{0, 5, Bildfarbe::Ergebnis}}, "Richtig"),
                streifen({2, 5}, 1, 5, 1, {{0, 2, Bildfarbe::Schueler}}, "Dein Ergebnis")},
               1);
    const QImage bildpunkte = gemalt(bild);
    const QRect richtig = umrissVon(bildpunkte, Bildfarbe::Ergebnis);
    const QRect schueler = umrissVon(bildpunkte, Bildfarbe::Schueler);
    QVERIFY(schueler.top() > richtig.bottom());
    QCOMPARE(schueler.left(), richtig.left());
    // 2/5 against 5/6 of the same whole.
    const double verhaeltnis = double(schueler.width()) / richtig.width();
    QVERIFY2(std::abs(verhaeltnis - (2.0 / 5) / (5.0 / 6)) < 0.03,
             qPrintable(QString::number(verhaeltnis)));
}

// 1/2 measured with jumps of 3/2: no whole jump; the one jump is drawn at
// its full length, but in the divisor's colour only up to the end of 1/2.
void TstBildmaler::teilsprungBisZumDividenden() {
    Bild bild = balken({streifen({1, 2}, 1, 2, 1, {{0, 1, Bildfarbe::Erster}}, "1/2")}, 2,
                       Bildform::Zahlenstrahl);
    bild.art = Bildart::Messen;
    bild.messung = {{3, 2}, 0, {1, 3}};
    const QImage bildpunkte = gemalt(bild);
    const QRect dividend = umrissVon(bildpunkte, Bildfarbe::Erster);
    const QRect sprung = umrissVon(bildpunkte, Bildfarbe::Zweiter);
    QVERIFY(!dividend.isEmpty() && !sprung.isEmpty());
    QVERIFY(sprung.bottom() < dividend.top());
    QVERIFY2(std::abs(sprung.right() - dividend.right()) <= 4,
             qPrintable(QStringLiteral("%1 gegen %2").arg(sprung.right()).arg(dividend.right())));
    // The rest of the jump: grey dots above the line up to 3/2, three
    // times as far from 0 as the end of 1/2.
    const int jenseits = dividend.left() + 3 * dividend.width() - 6;
    bool grau = false;
    for (int y = sprung.top(); y < dividend.top(); ++y) {
        const QColor c(bildpunkte.pixel(jenseits, y));
        grau = grau || (c.valueF() < 0.85 && c.hsvSaturationF() < 0.2);
    }
    QVERIFY(grau);
}

// 2/3 : 4 on twelfths: the first of the 4 shares of 2/3 in the result's
// colour, the three others in the first fraction's; a strong line ends
// every share.
void TstBildmaler::anteileEinesDividenden() {
    Bild bild = balken(
        {streifen({8, 12}, 1, 12, 4, {{0, 2, Bildfarbe::Ergebnis}, {2, 6, Bildfarbe::Erster}})}, 1);
    bild.art = Bildart::Teilen;
    bild.teilung = {4, {1, 6}, "ein Viertel von 2/3 ist 1/6"};
    const QImage bildpunkte = gemalt(bild);
    const QRect anteil = umrissVon(bildpunkte, Bildfarbe::Ergebnis);
    const QRect rest = umrissVon(bildpunkte, Bildfarbe::Erster);
    QVERIFY(!anteil.isEmpty() && !rest.isEmpty());
    // Twelfths: 2 in the share, 6 in the three others.
    const std::vector<QPoint> mitte = waagrecht(rest.center().y(), 0, bildpunkte.width() - 1);
    QCOMPARE(laeufe(bildpunkte, Bildfarbe::Ergebnis, mitte), 2);
    QCOMPARE(laeufe(bildpunkte, Bildfarbe::Erster, mitte), 6);
    const double verhaeltnis = double(rest.right() - anteil.left()) / anteil.width();
    QVERIFY2(std::abs(verhaeltnis - 4) < 0.2, qPrintable(QString::number(verhaeltnis)));
    // The bar's two ends, the 4 ends of the shares and the line at 1/3.
    QCOMPARE(starkeLinien(bildpunkte, rest.center().y()), 6);
}

// Printed in grey, each colour still shows its own hatching.
void TstBildmaler::schraffurUnterscheidetInGrau() {
    const std::vector<Bildfarbe> farben{Bildfarbe::Erster, Bildfarbe::Zweiter, Bildfarbe::Ergebnis,
                                        Bildfarbe::Schueler};
    std::vector<Faerbung> faerbungen;
    for (std::size_t i = 0; i < farben.size(); ++i)
        faerbungen.push_back({static_cast<Gross>(i), 1, farben[i]});
    const QImage bildpunkte = gemalt(balken({streifen({4, 4}, 1, 4, 1, faerbungen)}, 1));
    const QImage grau = bildpunkte.convertToFormat(QImage::Format_Grayscale8);
    std::set<int> richtungen;
    for (const Bildfarbe farbe : farben) {
        const QRect gebiet = umrissVon(bildpunkte, farbe).adjusted(6, 6, -6, -6);
        QVERIFY(gebiet.width() > 20 && gebiet.height() > 10);
        richtungen.insert(schraffurRichtung(grau, gebiet));
    }
    QCOMPARE(richtungen.size(), farben.size());
}

// On dark paper the lines take the light ink: no black line on the dark
// ground, the outline of the bar in the ink's colour.
void TstBildmaler::dunklesPapier() {
    const Bildmaler::Farben dunkel{QColor(230, 230, 230), QColor(30, 30, 30)};
    const QImage bildpunkte =
        gemalt(balken({streifen({1, 4}, 1, 4, 1, {{0, 1, Bildfarbe::Erster}})}, 1), dunkel);
    int hell = 0;
    int schwarz = 0;
    for (int y = 0; y < bildpunkte.height(); ++y) {
        for (int x = 0; x < bildpunkte.width(); ++x) {
            const int g = qGray(bildpunkte.pixel(x, y));
            hell += g > 200;
            schwarz += g < 15;
        }
    }
    QVERIFY(hell > 100);
    QCOMPARE(schwarz, 0);
}

// Without a picture only its note is drawn, and a screen reader hears it.
void TstBildmaler::keinBildNurHinweis() {
    Bild bild;
    bild.hinweis = "Der Wert ist zu groß für ein Bild.";
    const QImage bildpunkte = gemalt(bild);
    QVERIFY(bildpunkte.height() > 10 && bildpunkte.height() < 80);
    for (const Bildfarbe farbe : {Bildfarbe::Erster, Bildfarbe::Ergebnis})
        QVERIFY(umrissVon(bildpunkte, farbe).isEmpty());
    bild.beschreibung = "Kein Bild.";
    QCOMPARE(Bildmaler::beschreibung(bild),
             QStringLiteral("Kein Bild. Der Wert ist zu groß für ein Bild."));
}

QTEST_MAIN(TstBildmaler)
#include "tst_bildmaler.moc"
