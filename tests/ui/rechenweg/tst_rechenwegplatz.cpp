// Where the "Rechenweg" window stands: always wholly on the screen, also on
// a small one and from a place remembered elsewhere.
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "Nebenfenster.h"
#include "Teststart.h"
#include "ui/rechenweg/Fensterplatz.h"

namespace {

QString alsText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TstRechenwegPlatz : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }

    void platzNebenMitMindestgroesse_data();
    void platzNebenMitMindestgroesse();
    void aufBildschirmGeholt_data();
    void aufBildschirmGeholt();
    void fensterGanzAufDemBildschirm_data();
    void fensterGanzAufDemBildschirm();
};

void TstRechenwegPlatz::platzNebenMitMindestgroesse_data() {
    QTest::addColumn<QRect>("schirm");
    QTest::addColumn<QRect>("haupt");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QSize>("mindestens");
    QTest::addColumn<QRect>("platz");
    const QRect schirm(0, 0, 1000, 800);
    // 1600 × 1200 pixels at twice the scale: beside and below the main
    // window only strips narrower than the window's minimum are free.
    QTest::newRow("kleiner Bildschirm, Streifen schmaler als das Minimum")
        << QRect(0, 0, 800, 600) << QRect(55, 40, 690, 520) << QSize(480, 520) << QSize(260, 210)
        << QRect(540, 40, 260, 520);
    QTest::newRow("Hauptfenster so groß wie der Bildschirm")
        << schirm << schirm << QSize(480, 800) << QSize(300, 200) << QRect(700, 0, 300, 800);
    QTest::newRow("links breiter als rechts")
        << schirm << QRect(100, 50, 850, 700) << QSize(480, 700) << QSize(300, 200)
        << QRect(0, 50, 300, 700);
    QTest::newRow("oben, Mindesthöhe") << schirm << QRect(0, 100, 1000, 620) << QSize(480, 620)
                                       << QSize(300, 250) << QRect(0, 0, 480, 250);
    QTest::newRow("Platz rechts, Minimum größer als gewünscht")
        << schirm << QRect(0, 0, 500, 400) << QSize(200, 300) << QSize(300, 350)
        << QRect(500, 0, 300, 350);
    QTest::newRow("Bildschirm nicht im Ursprung")
        << QRect(1920, 0, 1280, 1024) << QRect(1940, 0, 1240, 1024) << QSize(480, 1000)
        << QSize(260, 210) << QRect(2940, 0, 260, 1000);
}

void TstRechenwegPlatz::platzNebenMitMindestgroesse() {
    QFETCH(QRect, schirm);
    QFETCH(QRect, haupt);
    QFETCH(QSize, groesse);
    QFETCH(QSize, mindestens);
    QFETCH(QRect, platz);
    const QRect ergebnis = platzNeben(haupt, groesse, schirm, mindestens);
    QCOMPARE(alsText(ergebnis), alsText(platz));
    QVERIFY(schirm.contains(ergebnis));
}

void TstRechenwegPlatz::aufBildschirmGeholt_data() {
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
    QTest::newRow("vom abgezogenen Bildschirm links")
        << schirm << QRect(-1920, 100, 480, 500) << QRect(0, 100, 480, 500);
    QTest::newRow("halb über dem oberen Rand")
        << schirm << QRect(200, -150, 480, 500) << QRect(200, 0, 480, 500);
    QTest::newRow("Bildschirm nicht im Ursprung")
        << QRect(1920, 0, 1280, 1024) << QRect(100, 100, 400, 300) << QRect(1920, 100, 400, 300);
}

void TstRechenwegPlatz::aufBildschirmGeholt() {
    QFETCH(QRect, schirm);
    QFETCH(QRect, gemerkt);
    QFETCH(QRect, platz);
    QCOMPARE(alsText(aufBildschirm(gemerkt, schirm)), alsText(platz));
}

// On a 1600 × 1200 screen at twice the scale the window opens wholly on the
// screen, whatever place it remembers.
void TstRechenwegPlatz::fensterGanzAufDemBildschirm_data() {
    QTest::addColumn<QRect>("gemerkt");  // empty: nothing remembered
    QTest::newRow("erstes Öffnen") << QRect();
    QTest::newRow("gemerkt auf einem größeren Bildschirm") << QRect(1500, 900, 700, 800);
    QTest::newRow("gemerkt auf einem abgezogenen Bildschirm") << QRect(-1900, 50, 480, 500);
    QTest::newRow("gemerkt kleiner als das Minimum") << QRect(700, 560, 60, 30);
}

void TstRechenwegPlatz::fensterGanzAufDemBildschirm() {
    QFETCH(QRect, gemerkt);
    if (!gemerkt.isEmpty()) {
        QWidget muster;
        muster.setGeometry(gemerkt);
        QSettings().setValue("Rechenweg/Geometrie", muster.saveGeometry());
    }
    MitRechenweg f;
    QVERIFY(f.zeigeAktiv());
    const QRect schirm = f.form.screen()->availableGeometry();
    QCOMPARE(schirm.size(), QSize(800, 600));
    f.drueckeF2();
    QVERIFY(QTest::qWaitForWindowExposed(&f.rechenweg()));
    QTest::qWait(20);
    const QRect neben = f.rechenweg().frameGeometry();
    QVERIFY2(f.rechenweg().screen()->availableGeometry().contains(neben),
             qPrintable(alsText(neben)));
    QVERIFY2(schirm.contains(neben), qPrintable(alsText(neben)));
}

int main(int argc, char** argv) {
    QTemporaryFile bildschirm;
    richteTestbildschirmEin(bildschirm, 1600, 1200);
    qputenv("QT_SCALE_FACTOR", "2");
    QStandardPaths::setTestModeEnabled(true);
    QApplication anwendung(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuotanoTest"));
    TstRechenwegPlatz test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rechenwegplatz.moc"
