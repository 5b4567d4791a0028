#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryFile>

#include "Fenster.h"
#include "ui/RechenwegFenster.h"

// A main window with its "Rechenweg" window, for the tests of how that
// window opens, stands and closes.
struct MitRechenweg : Fenster {
    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }

    bool zeigeAktiv() {
        form.show();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }

    // Clicks the visible point of the widget nearest to its centre.
    void klicke(QWidget* ziel) {
        const QPoint mitte = ziel->rect().center();
        for (int abstand = 0; abstand <= mitte.y(); ++abstand) {
            for (const int dy : {-abstand, abstand}) {
                const QPoint punkt = mitte + QPoint(0, dy);
                if (ziel->window()->childAt(ziel->mapTo(ziel->window(), punkt)) == ziel) {
                    QTest::mouseClick(ziel, Qt::LeftButton, {}, punkt);
                    return;
                }
            }
        }
        QTEST_ASSERT(!"widget covered");
    }

    // F2 where the keyboard focus is.
    void drueckeF2() {
        QWidget* ziel = QApplication::focusWidget();
        QTEST_ASSERT(ziel != nullptr);
        QTest::keyClick(ziel, Qt::Key_F2);
    }
};

// Makes the offscreen test screen `breite` × `hoehe` pixels large, from a
// configuration file that must live as long as the application. Call before
// the application object is built.
inline void richteTestbildschirmEin(QTemporaryFile& datei, int breite, int hoehe) {
    datei.setFileTemplate(QDir::tempPath() + "/quotano-bildschirm-XXXXXX.json");
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !datei.open()) return;
    datei.write(QStringLiteral(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": %1,
                            "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96,
                            "dpr": 1}]})")
                    .arg(breite)
                    .arg(hoehe)
                    .toUtf8());
    datei.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + datei.fileName().toLocal8Bit());
}
