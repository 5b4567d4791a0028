#pragma once

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>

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

// Runs a test of the main window with its "Rechenweg" window: a test screen
// wide enough for both side by side, and settings of the test's own.
template <typename Test>
int starteMitRechenweg(int argc, char** argv) {
    QTemporaryFile bildschirm;
    richteTestbildschirmEin(bildschirm, 1920, 1080);
    QStandardPaths::setTestModeEnabled(true);
    QApplication anwendung(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuotanoTest"));
    Test test;
    return QTest::qExec(&test, argc, argv);
}
