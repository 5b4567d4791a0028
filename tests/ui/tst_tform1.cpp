#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include "Fenster.h"

using Panel = StatusLeiste::Panel;

namespace {
const QString OperandErwartet = QStringLiteral("Konstante, Variable oder Funktion erwartet");

const QStringList Ergebnisfelder{"eZ2",  "eN2",  "eZ4",  "eAZ3", "eAN3", "eSZ3", "eSN3",
                                 "eMZ3", "eMN3", "eDZ3", "eDN3", "e4TZ", "e4TN"};
}  // namespace

class TstTForm1 : public QObject {
    Q_OBJECT
private slots:
    void startzustand();
    void keinPiepBeimStart();
    void festeGroesse();
    void bildLiegtUnterAllem();
    void fensterfarbe();
    void tabulatorReihenfolge();
    void ergebnisfelderNurLesbar();
    void hinweiseAuchUeberDenFeldern_data();
    void hinweiseAuchUeberDenFeldern();
    void zugaenglicheNamen();
    void zeichenAufHoeheDerBruchstriche();
    void menueMitDreiBefehlen();
    void beendenSchliesst_data();
    void beendenSchliesst();
    void menuezeigtFensterModal_data();
    void menuezeigtFensterModal();
    void statusprotokollUeberPanelsHinweg();
};

void TstTForm1::startzustand() {
    Fenster f;
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Quotano"));
    QCOMPARE(f.status(Panel::Ergebnis), QStringLiteral("OK"));
    QCOMPARE(f.status(Panel::Meldung), QString());
    QCOMPARE(f.status(Panel::Position), QStringLiteral("OK"));

    const QList<QPair<QString, QString>> erwartet{
        {"eZ2", "1"},  {"eN2", "1"},  {"eZ4", "1"},  {"eAZ3", "0"}, {"eAN3", "1"},
        {"eSZ3", "0"}, {"eSN3", "1"}, {"eMZ3", "1"}, {"eMN3", "1"}, {"eDZ3", "1"},
        {"eDN3", "1"}, {"e4TZ", "1"}, {"e4TN", "1"}, {"eG", "1"},   {"eGZ1", "0"},
        {"eGN1", "1"}, {"eGZ2", "1"}, {"eGN2", "1"}, {"eTerm", "1"}};
    for (const auto& [name, text] : erwartet) {
        QCOMPARE(f.text(name), text);
    }
    QCOMPARE(f.kind<QLabel>("lPos")->text(), QString());

    QVERIFY(f.zeige());
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QCOMPARE(QApplication::focusWidget(), f.kind("eZ1"));
}

void TstTForm1::keinPiepBeimStart() {
    Fenster f;
    QCOMPARE(f.pieptoene, 0);
}

void TstTForm1::festeGroesse() {
    Fenster f;
    QVERIFY(f.zeige());
    const int menue = f.form.menuBar()->height();
    QVERIFY(menue > 0);
    QCOMPARE(f.form.centralWidget()->geometry(), QRect(0, menue, 690, 441));
    QCOMPARE(f.form.statusBar()->geometry(), QRect(0, menue + 441, 690, 19));
    QCOMPARE(f.form.size(), QSize(690, menue + 460));
    QCOMPARE(f.form.minimumSize(), f.form.maximumSize());

    f.form.resize(900, 700);
    QCOMPARE(f.form.size(), QSize(690, menue + 460));
}

void TstTForm1::bildLiegtUnterAllem() {
    Fenster f;
    auto* bild = f.kind<QLabel>("Image1");
    QCOMPARE(bild->geometry(), QRect(0, 0, 690, 441));
    QCOMPARE(bild->pixmap().size(), QSize(690, 441));
    QWidget* flaeche = f.form.centralWidget();
    // In the margins the picture shows; over a group box the box does.
    QCOMPARE(flaeche->childAt(3, 3), bild);
    QCOMPARE(flaeche->childAt(640, 380), bild);
    QVERIFY(flaeche->childAt(100, 10) != bild);
    QCOMPARE(flaeche->childAt(620, 415), f.kind<QPushButton>("bEnde"));
}

void TstTForm1::fensterfarbe() {
    Fenster f;
    const QColor farbe(225, 230, 230);
    QCOMPARE(f.form.palette().color(QPalette::Window), farbe);
    for (int i = 1; i <= 8; ++i) {
        auto* box = f.kind<QGroupBox>(QStringLiteral("GroupBox%1").arg(i));
        QVERIFY(box->autoFillBackground());
        QCOMPARE(box->palette().color(QPalette::Window), farbe);
    }
    const QImage bar = f.kind<QWidget>("Panel10")->grab().toImage();
    QCOMPARE(QColor(bar.pixel(5, 1)), QColor(Qt::black));
}

void TstTForm1::tabulatorReihenfolge() {
    Fenster f;
    QVERIFY(f.zeige());
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));

    const QStringList erwartet{"eZ1",  "eN1",  "eZ3",  "eN3",  "eN4",         "eGZ1",
                               "eGN1", "eGZ2", "eGN2", "eG",   "bNachRechts", "bNachLinks",
                               "eAZ1", "eAN1", "eAZ2", "eAN2", "eSZ1",        "eSN1",
                               "eSZ2", "eSN2", "eMZ1", "eMN1", "eMZ2",        "eMN2",
                               "eDZ1", "eDN1", "eDZ2", "eDN2", "eTerm",       "bEnde"};
    QStringList besucht{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < erwartet.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        besucht << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(besucht, erwartet);
}

void TstTForm1::ergebnisfelderNurLesbar() {
    Fenster f;
    for (const QString& name : Ergebnisfelder) {
        QLineEdit* feld = f.kind(name);
        QVERIFY2(feld->isReadOnly(), qPrintable(name));
        QCOMPARE(feld->focusPolicy(), Qt::NoFocus);
        QVERIFY2(feld->isEnabled(), "enabled, so the number is not greyed out");
        QCOMPARE(feld->palette().color(QPalette::Text), QColor(Qt::black));
        const QString vorher = feld->text();
        QTest::keyClicks(feld, "7");
        QCOMPARE(feld->text(), vorher);
    }
}

void TstTForm1::hinweiseAuchUeberDenFeldern_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("hinweis");

    const QString zweiBrueche = QStringLiteral(
        "Bei beiden Brüchen links vom Gleichheitszeichen jeweils Zähler und Nenner eingeben.");
    QTest::newRow("Kürzen") << "eN1"
                            << QStringLiteral("Im linken Bruch Zähler und Nenner eingeben.");
    QTest::newRow("Erweitern") << "eZ4"
                               << QStringLiteral(
                                      "Im linken Bruch Zähler und Nenner, im rechten "
                                      "Bruch den neuen Nenner eingeben.");
    QTest::newRow("Gemischte Zahlen")
        << "bNachLinks"
        << QStringLiteral(
               "Entweder links gemischte Zahl oder rechts Bruch eingeben. Umwandlung "
               "erfolgt durch Drücken der jeweiligen Richtungstaste.");
    QTest::newRow("Addieren") << "eAZ1" << zweiBrueche;
    QTest::newRow("Subtrahieren") << "Panel15" << zweiBrueche;
    QTest::newRow("Multiplizieren") << "Label3" << zweiBrueche;
    QTest::newRow("Dividieren") << "eDN3" << zweiBrueche;
    QTest::newRow("Term") << "lPos"
                          << QStringLiteral(
                                 "Links einen beliebigen Term aus ganzen Zahlen "
                                 "eingeben. Vier Grundrechenarten und Klammern werden "
                                 "berücksichtigt. Fehler im Term werden angezeigt.");
    QTest::newRow("Ende") << "bEnde" << QStringLiteral("Beendet das Programm");
}

void TstTForm1::hinweiseAuchUeberDenFeldern() {
    QFETCH(QString, kind);
    QFETCH(QString, hinweis);
    Fenster f;
    QVERIFY(f.zeige());
    auto* widget = f.kind<QWidget>(kind);
    QHelpEvent frage(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &frage);
    QTRY_COMPARE(QToolTip::text(), hinweis);
    QToolTip::hideText();
}

void TstTForm1::zugaenglicheNamen() {
    Fenster f;
    QSet<QString> namen;
    const auto felder = f.form.findChildren<QLineEdit*>();
    QCOMPARE(felder.size(), 40);
    for (QLineEdit* feld : felder) {
        const QString name = QAccessible::queryAccessibleInterface(feld)->text(QAccessible::Name);
        auto* box = qobject_cast<QGroupBox*>(feld->parentWidget());
        QVERIFY(box);
        QVERIFY2(name.startsWith(box->title() + QStringLiteral(": ")), qPrintable(name));
        QVERIFY2(!namen.contains(name), qPrintable(name));
        namen.insert(name);
    }
    QVERIFY(namen.contains(QStringLiteral("Addieren: Zähler des ersten Bruchs")));
    QVERIFY(namen.contains(QStringLiteral("Addieren: Ergebnis Nenner")));
    for (const char* knopf : {"bNachRechts", "bNachLinks"}) {
        QVERIFY(!QAccessible::queryAccessibleInterface(f.kind<QPushButton>(knopf))
                     ->text(QAccessible::Name)
                     .isEmpty());
    }

    tippe(f.kind("eTerm"), "1+");
    QCOMPARE(QAccessible::queryAccessibleInterface(f.kind<QLabel>("lPos"))->text(QAccessible::Name),
             QStringLiteral("   ^"));
}

void TstTForm1::zeichenAufHoeheDerBruchstriche() {
    Fenster f;
    // Glyph and the fraction bar beside it; centres compared twice over to
    // stay in whole pixels.
    const QList<QPair<const char*, const char*>> paare{
        {"Label1", "Panel1"},   {"Label2", "Panel3"},  {"Label11", "Panel17"},
        {"Label4", "Panel7"},   {"Label6", "Panel10"}, {"Label9", "Panel14"},
        {"Label10", "Panel16"}, {"Label3", "Panel5"},  {"Label5", "Panel9"},
        {"Label7", "Panel11"},  {"Label8", "Panel13"}, {"Label12", "Panel19"}};
    for (const auto& [zeichen, strich] : paare) {
        const QRect z = f.kind<QWidget>(zeichen)->geometry();
        const QRect s = f.kind<QWidget>(strich)->geometry();
        QVERIFY2(qAbs((2 * z.y() + z.height()) - (2 * s.y() + s.height())) <= 1, zeichen);
    }
}

void TstTForm1::menueMitDreiBefehlen() {
    Fenster f;
    QStringList texte;
    for (QAction* aktion : f.form.menuBar()->actions()) {
        QVERIFY(aktion->menu() == nullptr);
        texte << aktion->text();
    }
    QCOMPARE(texte, (QStringList{"&Beenden", "&Kurzanleitung", "&Rechenweg", "&Info"}));
}

void TstTForm1::beendenSchliesst_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("Ende-Knopf") << "bEnde";
    QTest::newRow("Menü Beenden") << "Beenden1";
}

void TstTForm1::beendenSchliesst() {
    QFETCH(QString, weg);
    Fenster f;
    QVERIFY(f.zeige());
    if (weg == "bEnde") {
        QTest::mouseClick(f.kind<QPushButton>(weg), Qt::LeftButton);
    } else {
        QMenuBar* menue = f.form.menuBar();
        QTest::mouseClick(menue, Qt::LeftButton, {},
                          menue->actionGeometry(f.kind<QAction>(weg)).center());
    }
    QTRY_VERIFY(!f.form.isVisible());
}

void TstTForm1::menuezeigtFensterModal_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<int>("fenster");
    QTest::newRow("Kurzanleitung") << "Kurzanleitung1" << 0;
    QTest::newRow("Info") << "Info1" << 1;
}

void TstTForm1::menuezeigtFensterModal() {
    QFETCH(QString, aktion);
    QFETCH(int, fenster);
    Fenster f;
    QDialog kurzanleitung;
    QDialog info;
    f.form.setSecondaryWindows(&kurzanleitung, &info);
    QDialog* gezeigt = fenster == 0 ? &kurzanleitung : &info;
    QVERIFY(f.zeige());

    QWidget* modal = nullptr;
    QTimer::singleShot(0, gezeigt, [&] {
        modal = QApplication::activeModalWidget();
        gezeigt->accept();
    });
    QMenuBar* menue = f.form.menuBar();
    QTest::mouseClick(menue, Qt::LeftButton, {},
                      menue->actionGeometry(f.kind<QAction>(aktion)).center());
    QTRY_COMPARE(modal, gezeigt);
    QVERIFY(f.form.isVisible());
}

void TstTForm1::statusprotokollUeberPanelsHinweg() {
    Fenster f;
    // A failed read in the add panel ...
    tippe(f.kind("eAN1"), "");
    QCOMPARE(f.status(Panel::Ergebnis), QStringLiteral("Fehler!"));
    QCOMPARE(f.status(Panel::Meldung), OperandErwartet);
    QCOMPARE(f.status(Panel::Position), QStringLiteral("Position 1"));
    // ... stays in panels 1 and 2 while the expand panel, which reads plain
    // integers, fails ...
    tippe(f.kind("eZ3"), "2*3");
    QCOMPARE(f.status(Panel::Ergebnis), QStringLiteral("Fehler!"));
    QCOMPARE(f.status(Panel::Meldung), OperandErwartet);
    QCOMPARE(f.status(Panel::Position), QStringLiteral("Position 1"));
    // ... and a good read in another panel empties them.
    tippe(f.kind("eZ1"), "4");
    QCOMPARE(f.status(Panel::Ergebnis), QStringLiteral("OK"));
    QCOMPARE(f.status(Panel::Meldung), QString());
    QCOMPARE(f.status(Panel::Position), QString());

    // A term error is cleared from panel 2 by a field read; its caret stays.
    tippe(f.kind("eTerm"), "1+");
    QCOMPARE(f.status(Panel::Position),
             QStringLiteral("Fehler im Term! Position: 3  Art: ") + OperandErwartet);
    tippe(f.kind("eN1"), "8");
    QCOMPARE(f.status(Panel::Ergebnis), QStringLiteral("OK"));
    QCOMPARE(f.status(Panel::Position), QString());
    QCOMPARE(f.kind<QLabel>("lPos")->text(), QStringLiteral("   ^"));
    QCOMPARE(f.text("eZ2"), QStringLiteral("1"));
    QCOMPARE(f.text("eN2"), QStringLiteral("2"));
}

QTEST_MAIN(TstTForm1)
#include "tst_tform1.moc"
