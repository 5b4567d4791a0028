#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <vector>

#include "rechenweg/bild/Bild.h"
#include "ui/gemeinsam/Bildmaler.h"
#include "ui/gemeinsam/Bildplan.h"
#include "ui/gemeinsam/Schriften.h"

using namespace Rechenweg;

namespace {

constexpr int Breite = 600;

Bild balken(Gross markiert, Gross teile, std::string ganzes, std::string teil,
            std::string markierterTeil, Bildfarbe farbe = Bildfarbe::Ergebnis) {
    Bild bild;
    bild.art = Bildart::Groesse;
    bild.groesse = {teile,
                    markiert,
                    std::max(teile, markiert) <= maxTeileBalken,
                    farbe,
                    std::move(ganzes),
                    std::move(teil),
                    std::move(markierterTeil)};
    if (!bild.groesse.teilstriche) bild.hinweis = "zu viele Teile zum Zeichnen: 1 Teil = 1/840";
    return bild;
}

Bild strahl(std::vector<Marke> marken, Gross links, Gross rechts) {
    Bild bild;
    bild.art = Bildart::Zahlenstrahl;
    bild.form = Bildform::Zahlenstrahl;
    bild.ganzeLinks = links;
    bild.ganzeRechts = rechts;
    bild.marken = std::move(marken);
    return bild;
}

// The picture drawn at the scale (1 for 100 %, 2 for 200 %) with its plan
// on the same device, in logical units.
struct Gemalt {
    QImage punkte;
    QImage probe;
    QFont schrift = Schrift::sansSerif(18);
    QFontMetricsF masse{schrift};
    QRectF rechteck;

    Gemalt(const Bild& bild, int skala, const Bildmaler::Farben& farben = {}) {
        probe = QImage(Breite * skala, 10, QImage::Format_RGB32);
        probe.setDevicePixelRatio(skala);
        masse = QFontMetricsF(schrift, &probe);
        const qreal hoehe = Bildmaler::hoehe(bild, Breite, schrift, &probe);
        rechteck = QRectF(0, 0, Breite, std::ceil(hoehe));
        punkte = QImage(Breite * skala, static_cast<int>(rechteck.height()) * skala,
                        QImage::Format_RGB32);
        punkte.setDevicePixelRatio(skala);
        punkte.fill(farben.papier);
        QPainter maler(&punkte);
        Bildmaler::zeichne(maler, rechteck, bild, schrift, farben);
    }
};

bool inFarbe(QRgb punkt, Bildfarbe farbe) {
    const QColor c(punkt);
    const QColor soll = Bildmaler::fuellung(farbe);
    if (c.hsvSaturationF() < 0.6 || c.valueF() < 0.2) return false;
    const int abstand = std::abs(c.hsvHue() - soll.hsvHue());
    return std::min(abstand, 360 - abstand) <= 7;
}

// Coloured stretches of the colour along the row y of device pixels.
int laeufe(const QImage& bild, Bildfarbe farbe, int y) {
    int anzahl = 0;
    bool drin = false;
    for (int x = 0; x < bild.width(); ++x) {
        const bool jetzt = inFarbe(bild.pixel(x, y), farbe);
        if (jetzt && !drin) ++anzahl;
        drin = jetzt;
    }
    return anzahl;
}

// Every saturated point of the picture is in one of the palette's colours.
bool nurPalette(const QImage& bild) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c(bild.pixel(x, y));
            if (c.hsvSaturationF() < 0.6 || c.valueF() < 0.3) continue;
            bool bekannt = false;
            for (const Bildfarbe f :
                 {Bildfarbe::Erster, Bildfarbe::Zweiter, Bildfarbe::Ergebnis, Bildfarbe::Schueler})
                bekannt = bekannt || inFarbe(c.rgb(), f);
            if (!bekannt) return false;
        }
    return true;
}

QString ueberlappung(const std::vector<QRectF>& texte, const QRectF& rahmen) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (!rahmen.contains(texte[i]))
            return QStringLiteral("Text %1 außerhalb des Bildes").arg(i);
        for (std::size_t j = i + 1; j < texte.size(); ++j)
            if (texte[i].intersects(texte[j]))
                return QStringLiteral("Texte %1 und %2 überlappen").arg(i).arg(j);
    }
    return {};
}

std::vector<QRectF> groessentexte(const Bildplan& plan) {
    const Groessenlage& lage = plan.groessenlage();
    std::vector<QRectF> texte = lage.teilTexte;
    for (const QRectF& r : {lage.markiertText, lage.ganzesText, plan.hinweis()})
        if (!r.isEmpty()) texte.push_back(r);
    return texte;
}

}  // namespace

Q_DECLARE_METATYPE(Rechenweg::Bild)

class TstWeiterebilder : public QObject {
    Q_OBJECT
private slots:
    void groessenbalken_data();
    void groessenbalken();
    void balkenAufDunklemPapier();
    void markenUeberlappenNicht_data();
    void markenUeberlappenNicht();
};

void TstWeiterebilder::groessenbalken_data() {
    QTest::addColumn<Bild>("bild");
    QTest::addColumn<int>("skala");
    // Coloured stretches along the top of the bar: one per marked part,
    // one for a proportional bar.
    QTest::addColumn<int>("gefaerbt");
    // The marked length against the whole's; below 0 where it is too thin
    // to be measured.
    QTest::addColumn<double>("verhaeltnis");
    for (const int skala : {1, 2}) {
        const QString s = QStringLiteral(" %1 %").arg(skala * 100);
        QTest::newRow(qPrintable("3/4 von 20 €" + s))
            << balken(3, 4, "20 €", "5 €", "15 €") << skala << 3 << 0.75;
        QTest::newRow(qPrintable("Ganzes gesucht" + s))
            << balken(3, 4, "?", "", "15 €", Bildfarbe::Erster) << skala << 3 << 0.75;
        // The bar runs past the whole; one part's text no longer fits into
        // the 12 narrow parts and goes into a line of its own.
        QTest::newRow(qPrintable("13/12 von 1 h" + s))
            << balken(13, 12, "1 h", "5 min", "1 h 5 min") << skala << 13 << 13.0 / 12;
        QTest::newRow(qPrintable("proportional 210/840" + s))
            << balken(210, 840, "840 g", "1 g", "210 g") << skala << 1 << 0.25;
        // Too thin to measure, but still seen.
        QTest::newRow(qPrintable("proportional 3/840" + s))
            << balken(3, 840, "840 g", "1 g", "3 g") << skala << 1 << -1.0;
    }
}

// The marked parts counted and measured, the texts apart from each other
// inside the picture, only the palette's colours.
void TstWeiterebilder::groessenbalken() {
    QFETCH(Bild, bild);
    QFETCH(int, skala);
    QFETCH(int, gefaerbt);
    QFETCH(double, verhaeltnis);
    const Gemalt g(bild, skala);
    const Bildplan plan(bild, g.rechteck, g.masse);
    const Groessenlage& lage = plan.groessenlage();
    const QString fehler = ueberlappung(groessentexte(plan), g.rechteck);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QVERIFY(!lage.balken.isEmpty());
    const int oben = static_cast<int>((lage.balken.top() + lage.balken.height() * 0.2) * skala);
    QCOMPARE(laeufe(g.punkte, bild.groesse.farbe, oben), gefaerbt);
    const double laenge =
        (lage.markiertEnde - lage.balken.left()) / (lage.ganzesEnde - lage.balken.left());
    if (verhaeltnis > 0)
        QVERIFY2(std::abs(laenge - verhaeltnis) < 0.01, qPrintable(QString::number(laenge)));
    QVERIFY(nurPalette(g.punkte));
    // The whole's text is under the bar, the marked part's over it.
    QVERIFY(lage.markiertText.bottom() <= lage.balken.top());
    QVERIFY(lage.ganzesText.top() >= lage.balken.bottom());
}

// On dark paper each part's value stands in light ink on a dark plate,
// also inside the marked parts.
void TstWeiterebilder::balkenAufDunklemPapier() {
    const Bildmaler::Farben dunkel{QColor(230, 230, 230), QColor(30, 30, 30)};
    const Bild bild = balken(3, 4, "20 €", "5 €", "15 €");
    const Gemalt g(bild, 1, dunkel);
    const Bildplan plan(bild, g.rechteck, g.masse);
    const Groessenlage& lage = plan.groessenlage();
    QCOMPARE(lage.teilTexte.size(), std::size_t{4});
    QVERIFY(lage.teilInTeilen);
    for (const QRectF& platz : lage.teilTexte) {
        int hell = 0;
        int dunkler = 0;
        const QRect r = platz.toAlignedRect().adjusted(2, 3, -2, -3);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c(g.punkte.pixel(x, y));
                hell += qGray(c.rgb()) > 180 && c.hsvSaturationF() < 0.2;
                dunkler += qGray(c.rgb()) < 50;
            }
        QVERIFY2(hell > 10 && dunkler > hell, qPrintable(QString::number(platz.left())));
    }
}

void TstWeiterebilder::markenUeberlappenNicht_data() {
    QTest::addColumn<Bild>("bild");
    QTest::addColumn<int>("skala");
    for (const int skala : {1, 2}) {
        const QString s = QStringLiteral(" %1 %").arg(skala * 100);
        // 1/2 and 2/4 at one point, -2 3/4 near -3.
        QTest::newRow(qPrintable("gleiche Werte" + s))
            << strahl({{{1, 4}, "1/4"}, {{1, 2}, "1/2"}, {{-11, 4}, "-2 3/4"}, {{2, 4}, "2/4"}}, 3,
                      1)
            << skala;
        QTest::newRow(qPrintable("sechs dicht beieinander" + s)) << strahl({{{1, 7}, "1/7"},
                                                                            {{1, 6}, "1/6"},
                                                                            {{1, 5}, "1/5"},
                                                                            {{2, 9}, "2/9"},
                                                                            {{1, 4}, "1/4"},
                                                                            {{100, 99}, "100/99"}},
                                                                           0, 2)
                                                                 << skala;
    }
}

void TstWeiterebilder::markenUeberlappenNicht() {
    QFETCH(Bild, bild);
    QFETCH(int, skala);
    const Gemalt g(bild, skala);
    const Bildplan plan(bild, g.rechteck, g.masse);
    std::vector<QRectF> texte;
    for (std::size_t i = 0; i < bild.marken.size(); ++i) texte.push_back(plan.markentext(i));
    const QString fehler = ueberlappung(texte, g.rechteck);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QVERIFY(nurPalette(g.punkte));
}

QTEST_MAIN(TstWeiterebilder)
#include "tst_weiterebilder.moc"
