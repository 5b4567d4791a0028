#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>

#include "Modal.h"
#include "app/Programmfenster.h"
#include "app/Uebersetzung.h"
#include "engine/ByteCode.h"
#include "ui/blatt/BlattFenster.h"

namespace {

// The commands of a menu bar and of its menus, all levels down.
QList<QAction*> befehleIn(const QList<QAction*>& aktionen) {
    QList<QAction*> befehle;
    for (QAction* aktion : aktionen) {
        befehle.append(aktion);
        if (aktion->menu() != nullptr) befehle.append(befehleIn(aktion->menu()->actions()));
    }
    return befehle;
}

// The command's name as the menu shows it, without its mnemonic and dots.
QString nameVon(const QAction& befehl) {
    QString name = befehl.text();
    name.remove(QLatin1Char('&')).remove(QStringLiteral("…"));
    return name.trimmed();
}

}  // namespace

// The quick guide names every command that has a key, with its key as the
// menus show it, in one paragraph.
class TstKurzanleitung : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nenntJedeTasteDerMenues();
};

// The sheet window opened here keeps its files and settings apart.
void TstKurzanleitung::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
    QVERIFY(ladeQtUebersetzung(*qApp));
}

void TstKurzanleitung::nenntJedeTasteDerMenues() {
    MeinParserXY_Math::TermEngine engine;
    Programmfenster fenster(engine);
    TForm1& form = fenster.form1();
    fenster.zeige();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QString anleitung;
    TfKurzanleitung& kurzanleitung = fenster.kurzanleitung();
    waehrendModal(
        kurzanleitung,
        [&] {
            QMenuBar* menue = form.menuBar();
            QAction* befehl = form.findChild<QAction*>(QStringLiteral("Kurzanleitung1"));
            QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(befehl).center());
        },
        [&] {
            anleitung =
                kurzanleitung.findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText();
        });
    QVERIFY(!anleitung.isEmpty());
    const QStringList absaetze = anleitung.split(QStringLiteral("\n\n"));

    QList<QAction*> befehle = befehleIn(form.menuBar()->actions()) + form.actions();
    QTest::keyClick(&form, Qt::Key_B, Qt::ControlModifier);
    BlattFenster& blatt = form.blattFenster();
    QVERIFY(QTest::qWaitForWindowExposed(&blatt));
    befehle += befehleIn(blatt.menuBar()->actions());

    QStringList fehlt;
    int mitTaste = 0;
    for (const QAction* befehl : befehle) {
        const QString name = nameVon(*befehl);
        for (const QKeySequence& taste : befehl->shortcuts()) {
            ++mitTaste;
            const QString tastenname = taste.toString(QKeySequence::NativeText);
            const bool genannt = std::any_of(
                absaetze.begin(), absaetze.end(),
                [&](const QString& a) { return a.contains(tastenname) && a.contains(name); });
            if (!genannt) fehlt.append(name + QStringLiteral(" (") + tastenname + ')');
        }
    }
    QVERIFY(mitTaste >= 14);
    QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt.join(QStringLiteral(", "))));
    QVERIFY(anleitung.contains(nameVon(*form.findChild<QAction*>(QStringLiteral("Lernstand1")))));
}

QTEST_MAIN(TstKurzanleitung)
#include "tst_kurzanleitung.moc"
