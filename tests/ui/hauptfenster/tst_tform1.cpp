#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolTip>

#include <array>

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
    void bruchUmSeinenStrich_data();
    void bruchUmSeinenStrich();
    void felderInIhrerGruppe();
    void beendenSchliesst_data();
    void beendenSchliesst();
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
    const auto felder =
        f.kind<QWidget>(QStringLiteral("Arbeitsflaeche"))->findChildren<QLineEdit*>();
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
             QStringLiteral("Fehlerstelle"));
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

void TstTForm1::bruchUmSeinenStrich_data() {
    QTest::addColumn<QString>("zaehler");
    QTest::addColumn<QString>("strich");
    QTest::addColumn<QString>("nenner");
    const QList<std::array<const char*, 3>> brueche{
        {"eZ1", "Panel1", "eN1"},    {"eZ2", "Panel2", "eN2"},    {"eZ3", "Panel3", "eN3"},
        {"eZ4", "Panel4", "eN4"},    {"eGZ1", "Panel17", "eGN1"}, {"eGZ2", "Panel18", "eGN2"},
        {"eAZ1", "Panel7", "eAN1"},  {"eAZ2", "Panel8", "eAN2"},  {"eAZ3", "Panel10", "eAN3"},
        {"eSZ1", "Panel14", "eSN1"}, {"eSZ2", "Panel15", "eSN2"}, {"eSZ3", "Panel16", "eSN3"},
        {"eMZ1", "Panel5", "eMN1"},  {"eMZ2", "Panel6", "eMN2"},  {"eMZ3", "Panel9", "eMN3"},
        {"eDZ1", "Panel11", "eDN1"}, {"eDZ2", "Panel12", "eDN2"}, {"eDZ3", "Panel13", "eDN3"},
        {"e4TZ", "Panel19", "e4TN"}};
    for (const auto& [z, s, n] : brueche) {
        QTest::newRow(z) << QString::fromLatin1(z) << QString::fromLatin1(s)
                         << QString::fromLatin1(n);
    }
}

// Numerator and denominator field stand one above the other, centred on their
// bar, which reaches past both on either side; the gaps above and below the
// bar differ by at most a pixel and are those of the "Kürzen" fraction, so
// every fraction of the window looks alike.
void TstTForm1::bruchUmSeinenStrich() {
    QFETCH(QString, zaehler);
    QFETCH(QString, strich);
    QFETCH(QString, nenner);
    Fenster f;
    auto luecken = [&f](const QString& zName, const QString& sName, const QString& nName) {
        const QRect z = f.kind<QWidget>(zName)->geometry();
        const QRect s = f.kind<QWidget>(sName)->geometry();
        const QRect n = f.kind<QWidget>(nName)->geometry();
        return QPair<int, int>(s.top() - z.bottom() - 1, n.top() - s.bottom() - 1);
    };
    const QRect z = f.kind<QWidget>(zaehler)->geometry();
    const QRect s = f.kind<QWidget>(strich)->geometry();
    const QRect n = f.kind<QWidget>(nenner)->geometry();
    QCOMPARE(z.width(), n.width());
    QCOMPARE(2 * z.x() + z.width(), 2 * s.x() + s.width());
    QCOMPARE(2 * n.x() + n.width(), 2 * s.x() + s.width());
    QVERIFY(s.width() > z.width());

    const auto [oben, unten] = luecken(zaehler, strich, nenner);
    QVERIFY(oben > 0);
    QVERIFY(qAbs(oben - unten) <= 1);
    QCOMPARE((QPair<int, int>(oben, unten)), luecken("eZ1", "Panel1", "eN1"));
}

// Every field lies inside the frame of its group box, below the caption; the
// whole part of a mixed number stands centred on the bar beside it.
void TstTForm1::felderInIhrerGruppe() {
    Fenster f;
    for (QLineEdit* feld :
         f.kind<QWidget>(QStringLiteral("Arbeitsflaeche"))->findChildren<QLineEdit*>()) {
        auto* box = qobject_cast<QGroupBox*>(feld->parentWidget());
        QVERIFY(box);
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect rahmen = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxFrame, box);
        const QRect titel = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        const int rand = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QRect innen =
            rahmen.adjusted(rand, qMax(rand, titel.bottom() + 1 - rahmen.top()), -rand, -rand);
        QVERIFY2(innen.contains(feld->geometry()), qPrintable(feld->objectName()));
    }
    const QRect ganz = f.kind<QWidget>("eG")->geometry();
    const QRect strich = f.kind<QWidget>("Panel17")->geometry();
    QVERIFY(qAbs((2 * ganz.y() + ganz.height()) - (2 * strich.y() + strich.height())) <= 1);
    QVERIFY(ganz.right() < strich.left());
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
