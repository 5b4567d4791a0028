// How the steps of the "Rechenweg" window are drawn: a fraction stacked
// and centred, nothing cut off, the marked step, real tasks whole.
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include "RechenwegTest.h"
#include "Teststart.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace {

bool istTinte(QRgb farbe) { return qGray(farbe) < 128; }

// Draws the view larger than it asks to be; returns how many ink pixels lie
// inside its size hint, or -1 when any lies outside.
int tinteInnerhalbDesHinweises(RechenwegAnsicht& ansicht) {
    const QSize hinweis = ansicht.sizeHint();
    ansicht.resize(hinweis + QSize(60, 60));
    const QImage bild = bildVon(ansicht);
    int innen = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (!istTinte(bild.pixel(x, y))) continue;
            if (x >= hinweis.width() || y >= hinweis.height()) return -1;
            ++innen;
        }
    }
    return innen;
}

}  // namespace

class TstRechenwegZeichnung : public QObject {
    Q_OBJECT
private slots:
    void init();

    void bruchGestapeltUndZentriert();
    void nichtsAbgeschnitten();
    void hervorhebungMitMarke();
    void beispieleGanzSichtbar_data();
    void beispieleGanzSichtbar();
};

void TstRechenwegZeichnung::init() { QSettings().clear(); }

// One fraction alone: numerator and denominator above and below one bar,
// both centred on it.
void TstRechenwegZeichnung::bruchGestapeltUndZentriert() {
    using namespace Rechenweg;
    Loesung loesung;
    loesung.schritte.push_back({Schrittart::Aufgabe, {bruch(3, 1234)}, {}});
    RechenwegAnsicht ansicht;
    ansicht.zeige(loesung);
    ansicht.resize(ansicht.sizeHint());
    const QImage bild = bildVon(ansicht);
    const QRect schritt = ansicht.schrittRechteck(0).intersected(bild.rect());

    int strich = -1;
    int strichLaenge = 0;
    for (int y = schritt.top(); y <= schritt.bottom(); ++y) {
        int laenge = 0;
        for (int x = schritt.left(); x <= schritt.right(); ++x)
            laenge += istTinte(bild.pixel(x, y));
        if (laenge > strichLaenge) {
            strichLaenge = laenge;
            strich = y;
        }
    }
    const auto spalten = [&](int von, int bis) {
        int links = bild.width();
        int rechts = -1;
        for (int y = von; y <= bis; ++y) {
            for (int x = schritt.left(); x <= schritt.right(); ++x) {
                if (istTinte(bild.pixel(x, y))) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                }
            }
        }
        return std::pair{links, rechts};
    };
    const auto [zLinks, zRechts] = spalten(schritt.top(), strich - 3);
    const auto [nLinks, nRechts] = spalten(strich + 3, schritt.bottom());
    const auto [sLinks, sRechts] = spalten(strich, strich);
    QVERIFY(zRechts >= zLinks);
    QVERIFY(nRechts - nLinks > 2 * (zRechts - zLinks));  // "1234" under "3"
    QVERIFY(sLinks <= nLinks && sRechts >= nRechts);
    QVERIFY(qAbs((zLinks + zRechts) - (nLinks + nRechts)) <= 3);
    QVERIFY(strichLaenge >= nRechts - nLinks);
}

// Everything drawn lies inside the size the view asks for, and the window
// scrolls to all of it.
void TstRechenwegZeichnung::nichtsAbgeschnitten() {
    using namespace Rechenweg;
    Loesung loesung;
    const Zeile lang{
        bruchterm({zahl(1), zeichen(Zeichen::Plus), bruch(-2147483648, 3)},
                  {zeichen(Zeichen::KlammerAuf), gemischt(-2, -1, 2), zeichen(Zeichen::KlammerZu)}),
        zeichen(Zeichen::Gleich), text("passt nicht in den Zahlenbereich")};
    for (int i = 0; i < 12; ++i)
        loesung.schritte.push_back({Schrittart::Termschritt, lang, "Satz"});
    loesung.hatErgebnis = true;
    loesung.ergebnis = {-2147483647 - 1, 2147483647};

    RechenwegAnsicht ansicht;
    ansicht.zeige(loesung);
    QVERIFY(tinteInnerhalbDesHinweises(ansicht) > 0);

    RechenwegTest f;
    f.rechenweg().zeige(loesung);
    f.rechenweg().resize(300, 200);
    f.rechenweg().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.rechenweg()));
    auto* rolle = f.rechenweg().findChild<QScrollArea*>();
    QVERIFY(rolle != nullptr);
    QCOMPARE(f.ansicht().size(), f.ansicht().sizeHint());
    // The steps lie on the scrolled sheet below the verdict and the option.
    QCOMPARE(rolle->verticalScrollBar()->maximum(),
             f.ansicht().geometry().bottom() + 1 - rolle->viewport()->height());
    QCOMPARE(rolle->horizontalScrollBar()->maximum(),
             f.ansicht().width() - rolle->viewport()->width());
}

void TstRechenwegZeichnung::hervorhebungMitMarke() {
    using namespace Rechenweg;
    Loesung loesung;
    for (const char* satz : {"Hauptnenner bilden", "Erweitern", "Zähler addieren"})
        loesung.schritte.push_back({Schrittart::Aufgabe, {bruch(1, 2)}, satz});
    RechenwegAnsicht ansicht;
    ansicht.zeige(loesung);
    ansicht.resize(ansicht.sizeHint());
    const QRect zweiter = ansicht.schrittRechteck(1);
    // The arrow stands in the margin left of the sentence and the row.
    const QRect rand(zweiter.left() + 2, zweiter.top() + 2, 26, zweiter.height() - 4);
    const auto zaehle = [&](const QImage& bild, const QRect& flaeche, auto&& passt) {
        int anzahl = 0;
        for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
            for (int x = flaeche.left(); x <= flaeche.right(); ++x)
                anzahl += passt(bild.pixel(x, y));
        return anzahl;
    };
    const auto weiss = [](QRgb p) { return p == qRgb(255, 255, 255); };
    const QImage ohne = bildVon(ansicht);
    QCOMPARE(zaehle(ohne, rand, istTinte), 0);
    QVERIFY(ansicht.accessibleDescription().isEmpty());

    ansicht.hebeHervor(1);
    const QImage mit = bildVon(ansicht);
    QVERIFY(zaehle(mit, rand, [](QRgb p) { return qGray(p) < 100; }) > 40);
    QVERIFY(zaehle(mit, zweiter, weiss) < zweiter.width() * zweiter.height() / 4);
    QVERIFY(zaehle(mit, ansicht.schrittRechteck(0), weiss) > 0);
    QCOMPARE(ansicht.accessibleDescription(),
             QStringLiteral("Hervorgehoben: Schritt 2, Erweitern"));

    ansicht.hebeHervor(-1);
    QCOMPARE(bildVon(ansicht), ohne);
}

void TstRechenwegZeichnung::beispieleGanzSichtbar_data() {
    QTest::addColumn<Texte>("texte");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("addition") << Texte{{"eAZ1", "3"}, {"eAN1", "4"}, {"eAZ2", "5"}, {"eAN2", "6"}}
                              << "Ergebnis: 19/12";
    QTest::newRow("division") << Texte{{"eDZ1", "-3"}, {"eDN1", "8"}, {"eDZ2", "9"}, {"eDN2", "20"}}
                              << "Ergebnis: -5/6";
    QTest::newRow("klammerterm")
        << Texte{{"eTerm", "(1+2)*(3-5)/4+1/3-(7-2)/(2*3)"}}
        << "Ergebnis: -2\nIm Hauptfenster steht -2/1; das ist dieselbe Zahl.";
    QTest::newRow("vorzeichen zuerst")
        << Texte{{"eAZ1", "5"}, {"eAN1", "6"}, {"eAZ2", "7"}, {"eAN2", "-10"}}
        << "Ergebnis: 2/15\nIm Hauptfenster steht -2/-15; das ist derselbe Bruch.";
    QTest::newRow("null") << Texte{{"eSZ1", "3"}, {"eSN1", "4"}, {"eSZ2", "3"}, {"eSN2", "4"}}
                          << "Ergebnis: 0\nIm Hauptfenster steht 0/16; das ist dieselbe Zahl.";
    QTest::newRow("negative operanden")
        << Texte{{"eSZ1", "-1"}, {"eSN1", "6"}, {"eSZ2", "-94"}, {"eSN2", "33"}}
        << "Ergebnis: 59/22";
    QTest::newRow("breitester Wert")
        << Texte{{"eTerm", "-2147483648/-1"}}
        << "Ergebnis: 2147483648\nIm Hauptfenster steht -2147483648/-1; das ist dieselbe Zahl.";
    QTest::newRow("schulzeichen") << Texte{{"eTerm", "3/4:(9/8)"}} << "Ergebnis: 2/3";
    QTest::newRow("fehler") << Texte{{"eTerm", "(1+2)/(3-3)+4"}}
                            << "Kein Ergebnis: Der Term hat keinen Wert (Division durch Null).";
}

// Real tasks drawn whole. With QUOTANO_BILDER set to a folder, the window
// and the whole view are saved there as pictures to look at.
void TstRechenwegZeichnung::beispieleGanzSichtbar() {
    QFETCH(Texte, texte);
    QFETCH(QString, ergebnis);
    RechenwegTest f;
    QVERIFY(f.zeigeAktiv());
    f.oeffneMitF2();
    f.tippeAlle(texte);
    QVERIFY(QTest::qWaitForWindowExposed(&f.rechenweg()));
    QCOMPARE(abErgebnis(f.vorgelesen()), ergebnis);
    // Scroll bars only where the worked solution is larger than the window.
    auto* rolle = f.rechenweg().findChild<QScrollArea*>();
    QTRY_COMPARE(
        rolle->verticalScrollBar()->maximum(),
        qMax(0, f.ansicht().y() + f.ansicht().sizeHint().height() - rolle->viewport()->height()));
    QCOMPARE(rolle->horizontalScrollBar()->maximum(),
             qMax(0, f.ansicht().sizeHint().width() - rolle->viewport()->width()));
    const QString ordner = qEnvironmentVariable("QUOTANO_BILDER");
    if (!ordner.isEmpty()) {
        const QString name = ordner + "/" + QTest::currentDataTag();
        QVERIFY(f.rechenweg().grab().save(name + "-fenster.png"));
        QVERIFY(f.ansicht().grab().save(name + "-ansicht.png"));
    }
    QVERIFY(tinteInnerhalbDesHinweises(f.ansicht()) > 0);
}

int main(int argc, char** argv) { return starteMitRechenweg<TstRechenwegZeichnung>(argc, argv); }

#include "tst_rechenwegzeichnung.moc"
