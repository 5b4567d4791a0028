/*
 * Tests the assembled program: its start, the menu commands, the secondary windows and the end of
 * the event loop. Each test builds its own Programmfenster; all but the icon test then show it
 * with zeige() and wait until the main window is exposed, so that clicks meet a window that is
 * laid out. The commands open modal dialogs, so whatever is to happen in a dialog is queued before
 * the click that opens it.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <string_view>

#include "Modal.h"
#include "Symbolpunkte.h"
#include "app/Programmfenster.h"
#include "engine/ByteCode.h"
#include "ui/blatt/BlattFenster.h"
#include "ui/lernstand/LernstandFenster.h"
#include "ui/lernstand/Lernprotokoll.h"
#include "ui/rechenweg/RechenwegFenster.h"

namespace {

// topLevelWidgets() also lists hidden windows, which are filtered out here. It covers the whole
// application, not just one Programmfenster.
QList<QWidget*> sichtbareFenster() {
    QList<QWidget*> sichtbar;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible()) sichtbar.append(fenster);
    return sichtbar;
}

QImage bildVon(const QIcon& symbol) {
    return symbol.pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
}

// Clicks the menu bar command `name` of the main window.
void klickeMenue(TForm1& form, const char* name) {
    QMenuBar* menue = form.menuBar();
    QAction* befehl = form.findChild<QAction*>(QString::fromLatin1(name));
    // A failing QVERIFY leaves only this helper, not the test that called it.
    QVERIFY(befehl != nullptr);
    // The command sits directly on the menu bar, so the middle of its rectangle there hits it.
    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(befehl).center());
}

}  // namespace

class TstProgrammstart : public QObject {
    Q_OBJECT
private slots:
    void nurHauptfensterSichtbarMitErgebnissen();
    void nebenfensterEntstehenMitIhremBefehl();
    void programmsymbolInAllenFenstern();
    void kurzanleitungUeberDasMenue();
    void infoUeberDasMenue();
    void schliessenDesHauptfenstersEndetDieSchleife();

private:
    // Used for every Programmfenster built here. As a member it outlives them, since each is local
    // to its test.
    MeinParserXY_Math::TermEngine engine;
};

void TstProgrammstart::nurHauptfensterSichtbarMitErgebnissen() {
    Programmfenster fenster(engine);
    // Computed while being built, before anything is shown.
    QCOMPARE(fenster.form1().findChild<QLineEdit*>("eAN3")->text(), QStringLiteral("1"));
    QCOMPARE(fenster.form1().findChild<QLineEdit*>("e4TZ")->text(), QStringLiteral("1"));
    // Building alone must leave the screen empty; only zeige() opens a window.
    QVERIFY(sichtbareFenster().isEmpty());

    fenster.zeige();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster.form1()));
    QCOMPARE(sichtbareFenster(), QList<QWidget*>{&fenster.form1()});
    QVERIFY(!fenster.kurzanleitung().isVisible());
    QVERIFY(!fenster.aboutBox().isVisible());
}

// The quick guide, the info window, the "Rechenweg" window, the sheet and
// the Lernstand are built when first called for, not with the main window; each command then shows the
// same window again.
void TstProgrammstart::nebenfensterEntstehenMitIhremBefehl() {
    Programmfenster fenster(engine);
    TForm1& form = fenster.form1();
    fenster.zeige();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Lets work queued at the start run, so that a window built shortly after showing would be
    // found as well.
    QTest::qWait(20);
    QVERIFY(form.findChildren<TfKurzanleitung*>().isEmpty());
    QVERIFY(form.findChildren<TAboutBox*>().isEmpty());
    QVERIFY(form.findChildren<RechenwegFenster*>().isEmpty());
    QVERIFY(form.findChildren<BlattFenster*>().isEmpty());
    QVERIFY(form.findChildren<LernstandFenster*>().isEmpty());
    QVERIFY(form.findChildren<Lernprotokoll*>().isEmpty());

    // Each command comes twice, in turn: one that built another window every time and kept the old
    // one would raise the counts below to 2.
    for (const char* befehl : {"Kurzanleitung1", "Info1", "Kurzanleitung1", "Info1"}) {
        QWidget* modal = nullptr;
        // Queued before the click, because the dialog's modal loop runs inside the click.
        QTimer::singleShot(0, &form, [&] {
            modal = QApplication::activeModalWidget();
            if (modal != nullptr) modal->close();
        });
        klickeMenue(form, befehl);
        QVERIFY(modal != nullptr);
        // The string_view compares characters, where == on two char pointers would compare
        // addresses. The name is read after the window was closed, so closing must not delete it.
        QCOMPARE(modal->objectName(), std::string_view(befehl) == "Info1"
                                          ? QStringLiteral("AboutBox")
                                          : QStringLiteral("fKurzanleitung"));
    }
    QCOMPARE(form.findChildren<TfKurzanleitung*>().size(), 1);
    QCOMPARE(form.findChildren<TAboutBox*>().size(), 1);
}

void TstProgrammstart::programmsymbolInAllenFenstern() {
    Programmfenster fenster(engine);
    // The list's type is written out because the three pointers differ in type and none could be
    // deduced.
    for (const QWidget* mitSymbol : std::initializer_list<const QWidget*>{
             &fenster.form1(), &fenster.kurzanleitung(), &fenster.aboutBox()}) {
        const QString abweichung = abweichungVomProgrammsymbol(bildVon(mitSymbol->windowIcon()));
        QVERIFY2(abweichung.isEmpty(), qPrintable(mitSymbol->objectName() + ": " + abweichung));
    }
}

void TstProgrammstart::kurzanleitungUeberDasMenue() {
    Programmfenster fenster(engine);
    fenster.form1().move(40, 30);
    fenster.zeige();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster.form1()));
    // Fetched before the click because waehrendModal() needs the object; comparing it with `modal`
    // then proves that the command opens this same dialog.
    TfKurzanleitung& anleitung = fenster.kurzanleitung();
    QTextEdit* text = anleitung.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));

    QWidget* modal = nullptr;
    QPoint ort;
    int lage = -1;
    waehrendModal(
        anleitung, [&] { klickeMenue(fenster.form1(), "Kurzanleitung1"); },
        [&] {
            modal = QApplication::activeModalWidget();
            ort = anleitung.pos();
            QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
            QTest::keyClick(text, Qt::Key_PageDown);
            lage = text->verticalScrollBar()->value();
            anleitung.close();
        });
    QCOMPARE(modal, &anleitung);
    QCOMPARE(ort, QPoint(422, 188));
    // At 0 the comparison after the second opening would prove nothing.
    QVERIFY(lage > 0);

    int wiederLage = -1;
    waehrendModal(
        anleitung, [&] { klickeMenue(fenster.form1(), "Kurzanleitung1"); },
        [&] {
            wiederLage = text->verticalScrollBar()->value();
            anleitung.close();
        });
    QCOMPARE(wiederLage, lage);
    QVERIFY(fenster.form1().isVisible());
}

void TstProgrammstart::infoUeberDasMenue() {
    Programmfenster fenster(engine);
    fenster.form1().move(10, 10);
    fenster.zeige();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster.form1()));
    TAboutBox& info = fenster.aboutBox();

    QWidget* modal = nullptr;
    QPoint mitte;
    // Starts as true so that the test fails if the steps inside the dialog never run.
    bool nachEnterSichtbar = true;
    waehrendModal(
        info, [&] { klickeMenue(fenster.form1(), "Info1"); },
        [&] {
            modal = QApplication::activeModalWidget();
            mitte = info.frameGeometry().center();
            QTest::keyClick(&info, Qt::Key_Return);
            // Read straight after the key, before waehrendModal() closes a dialog that is still
            // open.
            nachEnterSichtbar = info.isVisible();
        });
    QCOMPARE(modal, &info);
    QVERIFY((mitte - info.screen()->geometry().center()).manhattanLength() <= 1);
    QVERIFY(!nachEnterSichtbar);
    QCOMPARE(info.result(), int(QDialog::Accepted));
}

void TstProgrammstart::schliessenDesHauptfenstersEndetDieSchleife() {
    Programmfenster fenster(engine);
    fenster.zeige();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster.form1()));

    // Queued because exec() blocks; the click happens once the loop is running.
    QTimer::singleShot(0, &fenster.form1(), [&] {
        QTest::mouseClick(fenster.form1().findChild<QPushButton*>("bEnde"), Qt::LeftButton);
    });
    QTimer notbremse;
    notbremse.setSingleShot(true);
    connect(&notbremse, &QTimer::timeout, qApp, &QCoreApplication::quit);
    // Ends the loop after 5 s if the click does not, so that a failure cannot hang the test.
    notbremse.start(5000);

    QCOMPARE(QApplication::exec(), 0);
    // exec() returns 0 after the timer's quit() too. Only the timer still being active, and so not
    // having fired, shows that the button ended the loop.
    QVERIFY(notbremse.isActive());
    QVERIFY(!fenster.form1().isVisible());
}

QTEST_MAIN(TstProgrammstart)
#include "tst_programmstart.moc"
