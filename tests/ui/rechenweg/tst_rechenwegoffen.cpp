// Whether the "Rechenweg" window opens again at the next start, and how F2
// moves the keyboard between it and the main window.
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "Nebenfenster.h"
#include "Teststart.h"

namespace {

// Runs the application's event loop as the program does, with `ende` as its
// first event; returns exec()'s result, or -1 when the program did not end.
int laufeBis(const std::function<void()>& ende) {
    QTimer::singleShot(0, qApp, ende);
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, qApp, [] { QCoreApplication::exit(-1); });
    notbremse.start(5000);
    return QApplication::exec();
}

// Closes the window as the window system does for its close button or
// Alt+F4.
void schliesseWieFenstersystem(QWidget& fenster) { fenster.windowHandle()->close(); }

}  // namespace

class TstRechenwegOffen : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }

    void offenBeimNaechstenStart_data();
    void offenBeimNaechstenStart();
    void f2WechseltZwischenDenFenstern();
};

void TstRechenwegOffen::offenBeimNaechstenStart_data() {
    QTest::addColumn<QString>("rechenwegZu");  // how the user closes it first; empty: not
    QTest::addColumn<QString>("programmende");
    QTest::addColumn<bool>("wiederOffen");
    QTest::newRow("Knopf Ende") << ""
                                << "Knopf Ende" << true;
    QTest::newRow("Menü Beenden (Alt+B)") << ""
                                          << "Alt+B" << true;
    QTest::newRow("Alt+F4 am Hauptfenster") << ""
                                            << "Alt+F4" << true;
    QTest::newRow("Programmende von außen") << ""
                                            << "quit" << true;
    QTest::newRow("Esc im Rechenweg, dann Ende") << "Esc"
                                                 << "Knopf Ende" << false;
    QTest::newRow("Schließknopf des Rechenwegs, dann Alt+F4") << "Schließknopf"
                                                              << "Alt+F4" << false;
}

void TstRechenwegOffen::offenBeimNaechstenStart() {
    QFETCH(QString, rechenwegZu);
    QFETCH(QString, programmende);
    QFETCH(bool, wiederOffen);
    const QRect ort(1400, 120, 460, 560);
    {
        MitRechenweg f;
        QVERIFY(f.zeigeAktiv());
        f.drueckeF2();
        QVERIFY(f.rechenweg().isVisible());
        if (rechenwegZu == "Esc") {
            f.rechenweg().activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &f.rechenweg());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else if (rechenwegZu == "Schließknopf") {
            schliesseWieFenstersystem(f.rechenweg());
        }
        QCOMPARE(f.rechenweg().isVisible(), rechenwegZu.isEmpty());
        if (wiederOffen) f.rechenweg().setGeometry(ort);
        f.form.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &f.form);

        const int ergebnis = laufeBis([&] {
            if (programmende == "Knopf Ende")
                klicke(f.kind<QPushButton>("bEnde"));
            else if (programmende == "Alt+B")
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
            else if (programmende == "Alt+F4")
                schliesseWieFenstersystem(f.form);
            else
                QCoreApplication::quit();
        });
        QCOMPARE(ergebnis, 0);
        QVERIFY(!f.form.isVisible());
    }
    MitRechenweg g;
    QVERIFY(g.zeigeAktiv());
    if (wiederOffen) {
        QTRY_VERIFY(g.rechenweg().isVisible());
        QCOMPARE(g.rechenweg().geometry(), ort);
    } else {
        QTest::qWait(50);
        QVERIFY(!g.rechenweg().isVisible());
    }
}

// With the window open, F2 raises it with the keyboard focus, and F2 there
// gives the focus back to the field that had it. (The offscreen test screen
// activates every window it shows, so the first opening, which leaves the
// focus where it is, is put back by hand here.)
void TstRechenwegOffen::f2WechseltZwischenDenFenstern() {
    MitRechenweg f;
    QVERIFY(f.zeigeAktiv());
    QLineEdit* feld = f.kind("eN1");
    klicke(feld);
    f.drueckeF2();
    QVERIFY(f.rechenweg().isVisible());
    f.form.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &f.form);
    QCOMPARE(QApplication::focusWidget(), feld);

    for (int runde = 0; runde < 2; ++runde) {
        f.drueckeF2();
        QTRY_COMPARE(QApplication::activeWindow(), &f.rechenweg());
        QVERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->window(), &f.rechenweg());

        f.drueckeF2();
        QTRY_COMPARE(QApplication::activeWindow(), &f.form);
        QCOMPARE(QApplication::focusWidget(), feld);
        QVERIFY(f.rechenweg().isVisible());
    }
    QTest::keyClick(feld, Qt::Key_End);
    QTest::keyClick(feld, Qt::Key_7);
    QCOMPARE(f.text("eN1"), QStringLiteral("17"));
    // Closed and opened again, it still opens without taking the focus.
    f.rechenweg().close();
    f.drueckeF2();
    QVERIFY(f.rechenweg().isVisible());
    QVERIFY(f.rechenweg().testAttribute(Qt::WA_ShowWithoutActivating));
}

int main(int argc, char** argv) { return starteMitRechenweg<TstRechenwegOffen>(argc, argv); }

#include "tst_rechenwegoffen.moc"
