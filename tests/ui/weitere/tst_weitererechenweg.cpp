// The Rechenweg window beside "Weitere Aufgaben": it follows the group typed
// in and every key there, checks the pupil's answer to the group's task, and
// the group's task goes on the sheet from either window.
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include "Teststart.h"
#include "Weitere.h"
#include "rechenweg/loesung/Klartext.h"
#include "ui/blatt/BlattFenster.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"

namespace {

struct MitRechenweg : Weitere {
    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }
    const Rechenweg::Loesung& gezeigt() { return rechenweg().ansicht().loesung(); }

    // F2 in the window "Weitere Aufgaben", which keeps the keyboard.
    void oeffneRechenweg() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTEST_ASSERT(QTest::qWaitForWindowExposed(&rechenweg()));
    }

    QLineEdit* antwortfeld(const QString& name) {
        for (QLineEdit* feld : rechenweg().findChildren<QLineEdit*>())
            if (feld->isVisible() && feld->accessibleName() == "Dein Ergebnis: " + name)
                return feld;
        QTEST_ASSERT(!"no such answer field");
        return nullptr;
    }

    QLabel* urteil() { return rechenweg().findChild<QLabel*>(QStringLiteral("Bewertung")); }
};

QString titel(Panel panel) {
    return QStringLiteral("Rechenweg – ") + QString::fromStdString(Rechenweg::panelTitel(panel));
}

}  // namespace

class TstWeitereRechenweg : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }
    void folgtDerGruppeUndJederTaste();
    void f2FuehrtZurueckWoherDieAufgabeKommt();
    void antwortzeileBleibtSoBreit();
    void antwortPruefen_data();
    void antwortPruefen();
    void aufgabeAufsBlatt_data();
    void aufgabeAufsBlatt();
};

// A click into a group shows its task's steps, each key there the new
// ones; a click back into the main window its panel again.
void TstWeitereRechenweg::folgtDerGruppeUndJederTaste() {
    MitRechenweg w;
    w.oeffne();
    klicke(w.feld(Panel::Vergleichen, 1));
    w.oeffneRechenweg();
    aktiviere(w.weitere());
    for (const Panel panel : Rechenweg::WeiterePanels) {
        klicke(w.feld(panel, 0));
        QCOMPARE(w.rechenweg().windowTitle(), titel(panel));
        QCOMPARE(w.gezeigt().aufgabe, w.weitere().aufgabe(panel));
        QVERIFY2(w.gezeigt().hatErgebnis, w.gezeigt().grund.c_str());
        QVERIFY(w.gezeigt().schritte.size() >= 2);
    }
    QLineEdit* nenner = w.feld(Panel::GanzesAusTeil, 2);
    klicke(nenner);
    tippeZeichen(nenner, '0');
    QCOMPARE(w.gezeigt().aufgabe.felder[2], std::string("40"));
    QTest::keyClick(nenner, Qt::Key_Backspace);
    QTest::keyClick(nenner, Qt::Key_Backspace);
    QCOMPARE(w.gezeigt().aufgabe.felder[2], std::string());
    QVERIFY(!w.gezeigt().hatErgebnis);

    aktiviere(w.form);
    klicke(w.kind("eAZ1"));
    QCOMPARE(w.rechenweg().windowTitle(), QStringLiteral("Rechenweg – Addieren"));
    // A change in a group not followed leaves the Rechenweg as it is.
    w.feld(Panel::Ordnen, 1)->setText(QStringLiteral("7"));
    QCOMPARE(w.rechenweg().windowTitle(), QStringLiteral("Rechenweg – Addieren"));
}

// F2 in the Rechenweg window gives the keyboard back to the window whose
// task it shows: "Weitere Aufgaben" for a group, the main window for a panel.
void TstWeitereRechenweg::f2FuehrtZurueckWoherDieAufgabeKommt() {
    MitRechenweg w;
    w.oeffne();
    klicke(w.feld(Panel::Ordnen, 1));
    w.oeffneRechenweg();
    aktiviere(w.rechenweg());
    QTest::keyClick(&w.rechenweg(), Qt::Key_F2);
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w.weitere(); }));

    aktiviere(w.form);
    klicke(w.kind("eAZ1"));
    aktiviere(w.rechenweg());
    QTest::keyClick(&w.rechenweg(), Qt::Key_F2);
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w.form; }));
}

// The answer's row of every group needs no more width than that of a
// mixed number, so the window, placed for the main window's panels, grows
// off no screen when it follows a group.
void TstWeitereRechenweg::antwortzeileBleibtSoBreit() {
    MitRechenweg w;
    w.oeffne();
    w.oeffneRechenweg();
    aktiviere(w.form);
    klicke(w.kind("eAZ1"));
    const int breite = w.rechenweg().minimumSizeHint().width();
    aktiviere(w.weitere());
    for (const Panel panel : Rechenweg::WeiterePanels) {
        klicke(w.feld(panel, 0));
        QCOMPARE(w.rechenweg().windowTitle(), titel(panel));
        QVERIFY2(w.rechenweg().minimumSizeHint().width() <= breite, qPrintable(titel(panel)));
    }
}

void TstWeitereRechenweg::antwortPruefen_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("zeichen");  // of the verdict
    QTest::newRow("Vergleichen, richtig") << int(Panel::Vergleichen) << "Zeichen"
                                          << ">"
                                          << "✓";
    QTest::newRow("Vergleichen, falsch") << int(Panel::Vergleichen) << "Zeichen"
                                         << "<"
                                         << "✗";
    QTest::newRow("Ordnen, richtig") << int(Panel::Ordnen) << "Reihenfolge"
                                     << "1/2 < 2/3 < 3/4"
                                     << "✓";
    QTest::newRow("Ordnen, falsch") << int(Panel::Ordnen) << "Reihenfolge"
                                    << "1/2 < 3/4 < 2/3"
                                    << "✗";
    QTest::newRow("Bruchteil, richtig") << int(Panel::TeilVonGroesse) << "Größe"
                                        << "15 €"
                                        << "✓";
    QTest::newRow("Bruchteil, falsch") << int(Panel::TeilVonGroesse) << "Größe"
                                       << "5 €"
                                       << "✗";
    QTest::newRow("Ganzes, richtig") << int(Panel::GanzesAusTeil) << "Größe"
                                     << "20 €"
                                     << "✓";
    QTest::newRow("Ganzes, falsch") << int(Panel::GanzesAusTeil) << "Größe"
                                    << "11,25 €"
                                    << "✗";
    QTest::newRow("Anteil, richtig") << int(Panel::AnteilVonGroesse) << "Zähler"
                                     << "3"
                                     << "✓";
    QTest::newRow("Anteil, falsch") << int(Panel::AnteilVonGroesse) << "Zähler"
                                    << "4"
                                    << "✗";
}

// The answer typed into the Rechenweg window's fields for the group's task
// and confirmed with Enter; the fraction of a quantity over the denominator.
void TstWeitereRechenweg::antwortPruefen() {
    QFETCH(int, panel);
    QFETCH(QString, feld);
    QFETCH(QString, antwort);
    QFETCH(QString, zeichen);
    MitRechenweg w;
    w.oeffne();
    klicke(w.feld(Panel(panel), 0));
    w.oeffneRechenweg();
    aktiviere(w.rechenweg());
    if (Panel(panel) == Panel::AnteilVonGroesse) {
        klicke(w.antwortfeld(QStringLiteral("Nenner")));
        tippe(w.antwortfeld(QStringLiteral("Nenner")), QStringLiteral("4"));
    }
    QLineEdit* eingabe = w.antwortfeld(feld);
    klicke(eingabe);
    for (const QChar c : antwort) tippeZeichen(eingabe, c);
    QTest::keyClick(eingabe, Qt::Key_Return);
    QVERIFY(w.urteil()->isVisible());
    QVERIFY2(w.urteil()->text().startsWith(zeichen), qPrintable(w.urteil()->text()));
}

void TstWeitereRechenweg::aufgabeAufsBlatt_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("Knopf im Fenster") << "Knopf";
    QTest::newRow("Strg+Umschalt+B im Fenster") << "Taste";
    QTest::newRow("Knopf im Rechenweg") << "Rechenweg";
}

// The task of the group typed in last, as its fields hold it.
void TstWeitereRechenweg::aufgabeAufsBlatt() {
    QFETCH(QString, weg);
    MitRechenweg w;
    w.oeffne();
    w.tippeIn(Panel::TeilVonGroesse, 2, QStringLiteral("2 €"));
    if (weg == "Knopf") {
        klicke(w.weitere().findChild<QPushButton*>(QStringLiteral("bAufsBlatt")));
    } else if (weg == "Taste") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B,
                        Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        w.oeffneRechenweg();
        aktiviere(w.rechenweg());
        klicke(w.rechenweg().findChild<QPushButton*>(QStringLiteral("bAufsBlatt")));
    }
    QTRY_VERIFY(w.form.blattFenster().isVisible());
    const auto& zeilen = w.form.blattFenster().blatt().zeilen();
    QCOMPARE(zeilen.size(), std::size_t(1));
    QCOMPARE(zeilen[0].aufgabe, (Rechenweg::Aufgabe{Panel::TeilVonGroesse, {"3", "4", "2 €"}}));
}

int main(int argc, char** argv) { return starteMitRechenweg<TstWeitereRechenweg>(argc, argv); }

#include "tst_weitererechenweg.moc"
