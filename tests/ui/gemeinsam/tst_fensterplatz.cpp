// Where a new window stands beside the main window, on the screens a school
// has: tables of screens, main windows, panels in use and window sizes, with
// no window system needed.
#include <QTest>

#include "ui/gemeinsam/Fensterplatz.h"

namespace {

QString alsText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The main window centred on the screen as it opens, its frame included
// (a title bar of 20 pixels, 10 at twice the scale), its menu's entries and
// one of its panels, all as the window system shows them.
enum class Panel { Kuerzen, Dividieren, Term };

Fensterlage lageAuf(QSize schirm, Panel panel, QSize groesse, QSize mindestens,
                    bool linksZuerst = false) {
    const bool doppelt = schirm.height() <= 600;
    const int titel = doppelt ? 10 : 20;
    const QSize haupt(692, 479 + titel);
    const QPoint ecke((schirm.width() - haupt.width()) / 2, (schirm.height() - haupt.height()) / 2);
    const QRect menue(ecke + QPoint(7, titel), QSize(634, 18));
    const QPoint feld = menue.bottomLeft() + QPoint(2, 8);
    const QRect flaeche = panel == Panel::Kuerzen ? QRect(feld, QSize(209, 97))
                          : panel == Panel::Dividieren
                              ? QRect(feld + QPoint(344, 216), QSize(329, 105))
                              : QRect(feld + QPoint(0, 328), QSize(465, 97));
    // The windows' title bars are as high as the main window's.
    const QSize titelDazu(0, titel - 20);
    return {QRect(QPoint(0, 0), schirm), QRect(ecke, haupt),     {menue, flaeche},
            groesse + titelDazu,         mindestens + titelDazu, linksZuerst};
}

// The three windows' sizes with their frames (a title bar of 20 pixels):
// wished for and smallest with their buttons and three rows.
const QSize RechenwegGroesse(542, 499), RechenwegMindestens(440, 526);
const QSize BlattGroesse(662, 621), BlattMindestens(392, 447);
const QSize LernstandGroesse(642, 581), LernstandMindestens(440, 385);

}  // namespace

Q_DECLARE_METATYPE(Fensterlage)

class TstFensterplatz : public QObject {
    Q_OBJECT
private slots:
    void fensterplatz_data();
    void fensterplatz();
    void aufBildschirmGeholt_data();
    void aufBildschirmGeholt();
};

// "frei": off the main window; "neben": off its menu and panel in use;
// "-": the screen has room for neither. An expected place, where given, is
// the one worked out by hand.
void TstFensterplatz::fensterplatz_data() {
    QTest::addColumn<Fensterlage>("lage");
    QTest::addColumn<QString>("frei");
    QTest::addColumn<QRect>("platz");  // empty: only what "frei" says is checked

    const QSize s1920(1920, 1080), s1600(1600, 1200), s1280(1280, 1024), s1024(1024, 768);
    const QSize s200(800, 600);  // 1600 × 1200 at twice the scale
    QTest::newRow("1920, Rechenweg rechts daneben")
        << lageAuf(s1920, Panel::Kuerzen, RechenwegGroesse, RechenwegMindestens) << "frei"
        << QRect(1306, 290, 542, 526);
    QTest::newRow("1920, Blatt links daneben, schmaler")
        << lageAuf(s1920, Panel::Kuerzen, BlattGroesse, BlattMindestens, true) << "frei"
        << QRect(0, 290, 614, 621);
    QTest::newRow("1600, Rechenweg rechts, schmaler")
        << lageAuf(s1600, Panel::Kuerzen, RechenwegGroesse, RechenwegMindestens) << "frei"
        << QRect(1146, 350, 454, 526);
    QTest::newRow("1600, Lernstand")
        << lageAuf(s1600, Panel::Dividieren, LernstandGroesse, LernstandMindestens) << "frei"
        << QRect();

    // Too little room beside the main window: at the screen's edge, at its
    // smallest, off the menu and the panel.
    QTest::newRow("1280, Rechenweg unten rechts am Rand")
        << lageAuf(s1280, Panel::Kuerzen, RechenwegGroesse, RechenwegMindestens) << "neben"
        << QRect(840, 498, 440, 526);
    QTest::newRow("1024, Rechenweg unten rechts am Rand")
        << lageAuf(s1024, Panel::Kuerzen, RechenwegGroesse, RechenwegMindestens) << "neben"
        << QRect(584, 242, 440, 526);
    QTest::newRow("1024, Blatt unten links am Rand")
        << lageAuf(s1024, Panel::Kuerzen, BlattGroesse, BlattMindestens, true) << "neben"
        << QRect(0, 321, 392, 447);
    for (const auto& [name, schirm] :
         {std::pair{"1280", s1280}, {"1024", s1024}, {"200 %", s200}}) {
        for (const auto& [fenster, groesse, mindestens] :
             {std::tuple{"Rechenweg", RechenwegGroesse, RechenwegMindestens},
              {"Blatt", BlattGroesse, BlattMindestens},
              {"Lernstand", LernstandGroesse, LernstandMindestens}}) {
            QTest::addRow("%s, %s, Kürzen", name, fenster)
                << lageAuf(schirm, Panel::Kuerzen, groesse, mindestens) << "neben" << QRect();
            if (schirm != s200)
                QTest::addRow("%s, %s, Dividieren", name, fenster)
                    << lageAuf(schirm, Panel::Dividieren, groesse, mindestens) << "neben"
                    << QRect();
        }
    }
    QTest::newRow("200 %, Rechenweg unter dem Menü")
        << lageAuf(s200, Panel::Kuerzen, RechenwegGroesse, RechenwegMindestens) << "neben"
        << QRect(360, 84, 440, 516);
    // 440 wide beside a panel 329 wide on a screen 800 wide: it covers the
    // least of the panel it can, at the screen's left edge.
    QTest::newRow("200 %, Rechenweg, Dividieren: kein Platz")
        << lageAuf(s200, Panel::Dividieren, RechenwegGroesse, RechenwegMindestens) << "-"
        << QRect(0, 84, 440, 516);
    QTest::newRow("1024, Lernstand, Term: kein Platz")
        << lageAuf(s1024, Panel::Term, LernstandGroesse, LernstandMindestens) << "-" << QRect();

    QTest::newRow("Minimum größer als der Bildschirm") << Fensterlage{QRect(0, 0, 800, 600),
                                                                      QRect(55, 40, 690, 520),
                                                                      {},
                                                                      QSize(480, 520),
                                                                      QSize(900, 700)}
                                                       << "-" << QRect(0, 0, 800, 600);
    QTest::newRow("Bildschirm nicht im Ursprung, vom Hauptfenster bedeckt")
        << Fensterlage{QRect(1920, 0, 1280, 1024),
                       QRect(1940, 0, 1240, 1024),
                       {},
                       QSize(480, 1000),
                       QSize(260, 210)}
        << "-" << QRect(2940, 0, 260, 210);
}

void TstFensterplatz::fensterplatz() {
    QFETCH(Fensterlage, lage);
    QFETCH(QString, frei);
    QFETCH(QRect, platz);
    const QRect ergebnis = ::fensterplatz(lage);
    const QString text = alsText(ergebnis);
    if (!platz.isEmpty()) QCOMPARE(text, alsText(platz));
    QVERIFY2(lage.bildschirm.contains(ergebnis), qPrintable(text));
    const QSize mindestens = lage.mindestens.boundedTo(lage.bildschirm.size());
    QVERIFY2(ergebnis.width() >= mindestens.width() && ergebnis.height() >= mindestens.height(),
             qPrintable(text));
    const QSize hoechstens = lage.groesse.expandedTo(mindestens);
    QVERIFY2(ergebnis.width() <= hoechstens.width() && ergebnis.height() <= hoechstens.height(),
             qPrintable(text));
    if (frei == "frei") QVERIFY2(!ergebnis.intersects(lage.hauptfenster), qPrintable(text));
    if (frei != "-") {
        for (const QRect& teil : lage.freihalten)
            QVERIFY2(!ergebnis.intersects(teil), qPrintable(text + " über " + alsText(teil)));
    }
}

void TstFensterplatz::aufBildschirmGeholt_data() {
    QTest::addColumn<QRect>("schirm");
    QTest::addColumn<QRect>("gemerkt");
    QTest::addColumn<QRect>("platz");
    const QRect schirm(0, 0, 1000, 800);
    QTest::newRow("schon darauf") << schirm << QRect(100, 100, 400, 300)
                                  << QRect(100, 100, 400, 300);
    QTest::newRow("vom größeren Bildschirm, rechts unten hinaus")
        << schirm << QRect(1500, 900, 700, 600) << QRect(300, 200, 700, 600);
    QTest::newRow("größer als der Bildschirm")
        << schirm << QRect(-50, -20, 1200, 900) << QRect(0, 0, 1000, 800);
    QTest::newRow("halb über dem oberen Rand")
        << schirm << QRect(200, -150, 480, 500) << QRect(200, 0, 480, 500);
    QTest::newRow("Bildschirm nicht im Ursprung")
        << QRect(1920, 0, 1280, 1024) << QRect(100, 100, 400, 300) << QRect(1920, 100, 400, 300);
}

void TstFensterplatz::aufBildschirmGeholt() {
    QFETCH(QRect, schirm);
    QFETCH(QRect, gemerkt);
    QFETCH(QRect, platz);
    QCOMPARE(alsText(aufBildschirm(gemerkt, schirm)), alsText(platz));
}

QTEST_APPLESS_MAIN(TstFensterplatz)

#include "tst_fensterplatz.moc"
