// How the "Rechenweg" window opens and closes, and where it stands beside
// the main window, remembered for the next run.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "Menue.h"
#include "RechenwegTest.h"
#include "Teststart.h"

using Rechenweg::Panel;

class TstRechenwegOeffnen : public QObject {
    Q_OBJECT
private slots:
    void init();

    void oeffnen_data();
    void oeffnen();
    void geschlossenOhneAktualisierung();
    void merktOffenUndOrt();
    void decktHauptfensterNie_data();
    void decktHauptfensterNie();
};

void TstRechenwegOeffnen::init() { QSettings().clear(); }

void TstRechenwegOeffnen::oeffnen_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("Alt+Ü, R") << "Alt+Ü, R";
    QTest::newRow("F2") << "F2";
    QTest::newRow("Mausklick auf \"Üben\", \"Rechenweg\"") << "Maus";
}

void TstRechenwegOeffnen::oeffnen() {
    QFETCH(QString, weg);
    RechenwegTest f;
    QVERIFY(f.zeigeAktiv());
    QVERIFY(!f.rechenweg().isVisible());
    if (weg == "Alt+Ü, R") {
        QTest::keyClick(f.kind("eZ1"), Qt::Key_Udiaeresis, Qt::AltModifier);
        QVERIFY(QTest::qWaitForWindowExposed(f.kind<QMenu>("Ueben1")));
        QTest::keyClick(f.kind<QMenu>("Ueben1"), Qt::Key_R);
    } else if (weg == "F2") {
        QTest::keyClick(f.kind("eZ1"), Qt::Key_F2);
    } else {
        klickeBefehl(f.form, "Rechenweg1");
    }
    QTRY_VERIFY(f.rechenweg().isVisible());
    QCOMPARE(f.rechenweg().windowTitle(), QStringLiteral("Rechenweg – Kürzen"));
    QCOMPARE(f.vorgelesen(), erwartet({Panel::Kuerzen, {"1", "1"}}));
    QCOMPARE(abErgebnis(f.vorgelesen()),
             QStringLiteral("Ergebnis: 1\nIm Hauptfenster steht 1/1; das ist dieselbe Zahl."));
    // The main window keeps the focus: typing goes on in its field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QCOMPARE(f.text("eZ1"), QStringLiteral("12"));
    QCOMPARE(abErgebnis(f.vorgelesen()),
             QStringLiteral("Ergebnis: 12\nIm Hauptfenster steht 12/1; das ist dieselbe Zahl."));
}

// A closed window is not recomputed; opening it again shows the task as it
// stands then.
void TstRechenwegOeffnen::geschlossenOhneAktualisierung() {
    RechenwegTest f;
    QVERIFY(f.zeigeAktiv());
    f.oeffneMitF2();
    const QString vorher = f.vorgelesen();
    f.rechenweg().close();
    tippe(f.kind("eZ1"), "6");
    tippe(f.kind("eN1"), "8");
    QCOMPARE(f.vorgelesen(), vorher);
    f.oeffneMitF2();
    QCOMPARE(abErgebnis(f.vorgelesen()), QStringLiteral("Ergebnis: 3/4"));
}

void TstRechenwegOeffnen::merktOffenUndOrt() {
    const QRect ort(1400, 120, 460, 560);
    {
        RechenwegTest f;
        QVERIFY(f.zeigeAktiv());
        f.oeffneMitF2();
        QVERIFY(!f.rechenweg().frameGeometry().intersects(f.form.frameGeometry()));
        f.rechenweg().setGeometry(ort);
        QCOMPARE(f.rechenweg().geometry(), ort);
    }
    {
        RechenwegTest f;
        QVERIFY(!f.rechenweg().isVisible());
        QVERIFY(f.zeigeAktiv());
        QTRY_VERIFY(f.rechenweg().isVisible());
        QCOMPARE(f.rechenweg().geometry(), ort);
        QCOMPARE(abErgebnis(f.vorgelesen()),
                 QStringLiteral("Ergebnis: 1\nIm Hauptfenster steht 1/1; das ist dieselbe Zahl."));
        // Esc closes the window.
        f.rechenweg().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &f.rechenweg());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!f.rechenweg().isVisible());
    }
    {
        RechenwegTest f;
        QVERIFY(f.zeigeAktiv());
        QTest::qWait(50);
        QVERIFY(!f.rechenweg().isVisible());
        f.oeffneMitF2();
        QCOMPARE(f.rechenweg().geometry(), ort);
    }
}

void TstRechenwegOeffnen::decktHauptfensterNie_data() {
    QTest::addColumn<QPoint>("hauptOrt");
    QTest::addColumn<bool>("rechts");
    QTest::newRow("Platz rechts") << QPoint(0, 100) << true;
    QTest::newRow("Platz nur links") << QPoint(1200, 100) << false;
}

void TstRechenwegOeffnen::decktHauptfensterNie() {
    QFETCH(QPoint, hauptOrt);
    QFETCH(bool, rechts);
    RechenwegTest f;
    f.form.move(hauptOrt);
    QVERIFY(f.zeigeAktiv());
    f.oeffneMitF2();
    const QRect haupt = f.form.frameGeometry();
    const QRect neben = f.rechenweg().frameGeometry();
    QVERIFY2(!neben.intersects(haupt), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(neben.x())
                                                      .arg(neben.y())
                                                      .arg(neben.width())
                                                      .arg(neben.height())));
    QCOMPARE(neben.left() > haupt.right(), rechts);
    QVERIFY(neben.left() == haupt.right() + 1 || neben.right() == haupt.left() - 1);
    QCOMPARE(neben.top(), haupt.top());
    QVERIFY(f.form.screen()->availableGeometry().contains(neben));
}

int main(int argc, char** argv) { return starteMitRechenweg<TstRechenwegOeffnen>(argc, argv); }

#include "tst_rechenwegoeffnen.moc"
