// Where the "Rechenweg" window stands: always wholly on the screen, also on
// a small one and from a place remembered elsewhere. (The place itself is
// worked out in tests/ui/gemeinsam/tst_fensterplatz.cpp, the other windows'
// in tests/ui/hauptfenster/tst_fensterplaetze.cpp.)
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "Nebenfenster.h"
#include "Teststart.h"

namespace {

QString alsText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TstRechenwegPlatz : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }

    void fensterGanzAufDemBildschirm_data();
    void fensterGanzAufDemBildschirm();
};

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
