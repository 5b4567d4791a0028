// Reading the "Rechenweg" window aloud: F3 and the button read the steps,
// the result and the verdict, a second press or Escape stops, the button's
// menu chooses how fractions are spoken.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "Teststart.h"
#include "Vorlesen.h"
#include "rechenweg/sprache/Sprechtext.h"
#include "rechenweg/sprache/Vorlesetext.h"

using Rechenweg::Sprechweise;

namespace {

QString beschreibung(QWidget* feld) {
    return QAccessible::queryAccessibleInterface(feld)->text(QAccessible::Description);
}

// The arrow part of the button, where its menu opens.
QPoint pfeilVon(QToolButton& knopf) {
    QStyleOptionToolButton option;
    option.initFrom(&knopf);
    option.features = QStyleOptionToolButton::MenuButtonPopup;
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    return knopf.style()
        ->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, &knopf)
        .center();
}

}  // namespace

class TstVorlesen : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }

    void liestAufgabeSchritteUndUrteil();
    void zweiterDruckUndEscapeHaltenAn();
    void f3ImHauptfenster();
    void sprechweiseAusDemMenue();
    void ergebnisfelderBeschrieben();
};

// F3 reads the steps one after the other, each highlighted while read, then
// the result and the verdict; at the end the verdict's step is highlighted
// again.
void TstVorlesen::liestAufgabeSchritteUndUrteil() {
    Vorlesen f;
    QVERIFY(f.oeffne());
    f.pruefe("2", "5");
    const int markiert = f.ansicht().hervorgehoben();
    QVERIFY(markiert >= 0);
    const std::string urteil =
        f.rechenweg().findChild<QLabel*>("Bewertung")->text().mid(2).toStdString();
    std::vector<Rechenweg::Vorlesezeile> soll =
        Rechenweg::vorlesezeilen(f.loesung(), urteil, Sprechweise::Schule);

    f.druecke(Qt::Key_F3);
    QCOMPARE(f.knopf()->text(), QStringLiteral("Anhalten"));
    for (std::size_t i = 0; i < soll.size(); ++i) {
        QCOMPARE(f.aufnahme->gesagt.size(), static_cast<qsizetype>(i + 1));
        QCOMPARE(f.aufnahme->gesagt.back(), QString::fromStdString(soll[i].text));
        QCOMPARE(f.ansicht().hervorgehoben(), soll[i].schritt);
        f.aufnahme->fertigGesprochen();
    }
    QVERIFY(
        f.aufnahme->gesagt.front().startsWith("Die Brüche addieren: ein halb plus ein Drittel"));
    QVERIFY(f.aufnahme->gesagt.back().startsWith("Leider falsch."));
    QVERIFY(f.aufnahme->gesagt.back().contains("zwei Fünftel"));
    for (const QString& text : f.aufnahme->gesagt) QVERIFY2(!text.contains('/'), qPrintable(text));
    QCOMPARE(f.knopf()->text(), QStringLiteral("Vorlesen"));
    QCOMPARE(f.ansicht().hervorgehoben(), markiert);
    QCOMPARE(f.aufnahme->angehalten, 0);
}

// A click on the button while it reads, or Escape, stops it; Escape
// closes the window only when nothing is read.
void TstVorlesen::zweiterDruckUndEscapeHaltenAn() {
    Vorlesen f;
    QVERIFY(f.oeffne());
    klicke(f.knopf());
    QCOMPARE(f.aufnahme->gesagt.size(), 1);
    QCOMPARE(f.ansicht().hervorgehoben(), 0);
    f.aufnahme->fertigGesprochen();
    QCOMPARE(f.ansicht().hervorgehoben(), 1);
    QCOMPARE(f.knopf()->accessibleName(), QStringLiteral("Vorlesen anhalten"));

    klicke(f.knopf());
    QCOMPARE(f.aufnahme->angehalten, 1);
    QCOMPARE(f.ansicht().hervorgehoben(), -1);
    QCOMPARE(f.knopf()->text(), QStringLiteral("Vorlesen"));
    // A text finished after the stop reads nothing more.
    f.aufnahme->fertigGesprochen();
    QCOMPARE(f.aufnahme->gesagt.size(), 2);

    f.druecke(Qt::Key_F3);
    QCOMPARE(f.aufnahme->gesagt.size(), 3);
    f.druecke(Qt::Key_Escape);
    QCOMPARE(f.aufnahme->angehalten, 2);
    QVERIFY(f.rechenweg().isVisible());
    f.druecke(Qt::Key_Escape);
    QVERIFY(!f.rechenweg().isVisible());

    // The focus moving inside the panel lets it read on; another task while
    // reading stops it: nothing of the old one is read on.
    QVERIFY(f.oeffne());
    f.druecke(Qt::Key_F3);
    const qsizetype gesagt = f.aufnahme->gesagt.size();
    aktiviere(f.form);
    klicke(f.kind("eAN2"));
    QCOMPARE(f.aufnahme->angehalten, 0);
    f.aufnahme->fertigGesprochen();
    QCOMPARE(f.aufnahme->gesagt.size(), gesagt + 1);
    tippe(f.kind("eAN2"), "5");
    QCOMPARE(f.aufnahme->angehalten, 1);
    f.aufnahme->fertigGesprochen();
    QCOMPARE(f.aufnahme->gesagt.size(), gesagt + 1);
}

// F3 in the main window opens the Rechenweg window if needed and reads it
// out; the keyboard stays in the main window, where F3 stops it again.
void TstVorlesen::f3ImHauptfenster() {
    Vorlesen f;
    QVERIFY(f.zeigeAktiv());
    auto aufnahme = std::make_unique<Aufnahme>();
    Aufnahme& gesagt = *aufnahme;
    f.rechenweg().vorleser().setzeSprecher(std::move(aufnahme));
    klicke(f.kind("eZ1"));
    tippe(f.kind("eZ1"), "12");
    klicke(f.kind("eN1"));
    tippe(f.kind("eN1"), "18");
    QVERIFY(!f.rechenweg().isVisible());

    QTest::keyClick(f.kind("eN1"), Qt::Key_F3);
    QVERIFY(f.rechenweg().isVisible());
    QCOMPARE(gesagt.gesagt, QStringList{"Den Bruch kürzen: zwölf Achtzehntel"});
    QCOMPARE(QApplication::focusWidget(), f.kind("eN1"));
    QTest::keyClick(f.kind("eN1"), Qt::Key_F3);
    QCOMPARE(gesagt.angehalten, 1);
    QTest::keyClick(f.kind("eN1"), Qt::Key_F3);
    QCOMPARE(gesagt.gesagt.size(), 2);
}

// The button's menu chooses "durch": the reading, the rows a screen reader
// finds and the main window's result fields follow, and the choice is kept.
void TstVorlesen::sprechweiseAusDemMenue() {
    Vorlesen f;
    QVERIFY(f.oeffne());
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(&f.ansicht());
    const int letzte = liste->childCount() - 1;
    QCOMPARE(liste->child(letzte)->text(QAccessible::Name),
             QStringLiteral("Ergebnis: fünf Sechstel"));
    QCOMPARE(beschreibung(f.kind("eAZ3")), QStringLiteral("Ergebnis: fünf Sechstel"));

    QToolButton* knopf = f.knopf();
    QVERIFY(knopf->window()->childAt(knopf->mapTo(knopf->window(), pfeilVon(*knopf))) == knopf);
    bool gewaehlt = false;
    QTimer::singleShot(0, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QTEST_ASSERT(menue != nullptr);
        for (QAction* aktion : menue->actions()) {
            if (!aktion->text().contains("durch")) continue;
            QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(aktion).center());
            gewaehlt = true;
        }
    });
    QTest::mouseClick(knopf, Qt::LeftButton, {}, pfeilVon(*knopf));
    QVERIFY(
        QTest::qWaitFor([&] { return gewaehlt && QApplication::activePopupWidget() == nullptr; }));

    QCOMPARE(liste->child(letzte)->text(QAccessible::Name),
             QStringLiteral("Ergebnis: fünf durch sechs"));
    QCOMPARE(beschreibung(f.kind("eAZ3")), QStringLiteral("Ergebnis: fünf durch sechs"));
    QCOMPARE(QSettings().value("Vorlesen/Sprechweise").toString(), QStringLiteral("durch"));
    QVERIFY(f.aufnahme->gesagt.isEmpty());
    klicke(f.knopf());
    QCOMPARE(f.aufnahme->gesagt.size(), 1);
    QCOMPARE(f.aufnahme->gesagt.front(),
             QStringLiteral("Die Brüche addieren: eins durch zwei plus eins durch drei"));

    // The next run reads the same way.
    Vorlesen g;
    QVERIFY(g.zeige());
    QTRY_COMPARE(beschreibung(g.kind("eAZ3")).left(10), QStringLiteral("Ergebnis: "));
    klicke(g.kind("eAZ1"));
    tippe(g.kind("eAZ1"), "3");
    tippe(g.kind("eAN1"), "4");
    QVERIFY(beschreibung(g.kind("eAZ3")).contains(" durch "));
}

// Every panel's result fields carry the result in words; a stale one is
// "veraltet"; the widest values too.
void TstVorlesen::ergebnisfelderBeschrieben() {
    Vorlesen f;
    QVERIFY(f.zeigeAktiv());
    const auto tippeIn = [&](const char* name, const QString& text) {
        klicke(f.kind(name));
        tippe(f.kind(name), text);
    };
    tippeIn("eZ1", "-2147483648");
    tippeIn("eN1", "1");
    QCOMPARE(beschreibung(f.kind("eN2")),
             QStringLiteral("Ergebnis: minus zwei Milliarden einhundertsiebenundvierzig Millionen "
                            "vierhundertdreiundachtzigtausendsechshundertachtundvierzig"));
    tippeIn("eN1", "0");
    QCOMPARE(beschreibung(f.kind("eZ2")), QStringLiteral("veraltet"));

    tippeIn("eZ3", "3");
    tippeIn("eN3", "4");
    tippeIn("eN4", "20");
    QCOMPARE(beschreibung(f.kind("eZ4")), QStringLiteral("Ergebnis: fünfzehn Zwanzigstel"));

    tippeIn("eGZ2", "-11");
    tippeIn("eGN2", "4");
    klicke(f.kind<QPushButton>("bNachLinks"));
    QCOMPARE(beschreibung(f.kind("eG")), QStringLiteral("Ergebnis: minus zwei und drei Viertel"));
    QCOMPARE(beschreibung(f.kind("eGZ2")), QString());

    tippeIn("eTerm", "1/2-3/2");
    QCOMPARE(beschreibung(f.kind("e4TZ")), QStringLiteral("Ergebnis: minus eins"));
}

int main(int argc, char** argv) { return starteMitRechenweg<TstVorlesen>(argc, argv); }

#include "tst_vorlesen.moc"
