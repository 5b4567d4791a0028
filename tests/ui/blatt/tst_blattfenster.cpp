// The "Aufgabenblatt" window used with the keyboard and the mouse: rows
// typed, moved, removed and checked, and the Rechenweg window following them.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "Ablage.h"
#include "Fenster.h"
#include "Teststart.h"
#include "tests/ui/blatt/Blattbedienung.h"
#include "ui/blatt/BlattFenster.h"
#include "ui/blatt/BlattZeile.h"
#include "ui/blatt/Zeilenliste.h"
#include "ui/gemeinsam/Zahlenfeld.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"

namespace {

// Panel numbers for the first argument of tippeAufgabe, counted from 0. The list that follows it
// in a call holds the texts for that panel's input fields, so its length depends on the panel.
constexpr int Kuerzen = 0;
constexpr int BruchZuGemischt = 3;
constexpr int Addieren = 4;
constexpr int Multiplizieren = 6;

}  // namespace

class TestBlattFenster : public QObject {
    Q_OBJECT
private slots:
    // No settings and no automatic copy of a sheet from an earlier test.
    void init() { raeumeAuf(); }

    // Three rows typed, answered with Tab and Enter, checked with Ctrl+Enter.
    void dreiZeilenPruefen() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(Addieren, {"1", "2", "1", "3"});
        f.tippeAufgabe(Kuerzen, {"6", "8"});
        f.tippeAufgabe(Multiplizieren, {"2", "3", "3", "4"});
        QCOMPARE(f.liste().anzahl(), 3);
        QCOMPARE(vorgelesen(&f.zeile(0), QAccessible::Name),
                 QStringLiteral("Aufgabe 1: Addiere: ein halb plus ein Drittel"));

        klicke(f.zeile(0).felder()[1]);
        tasten("2");
        taste(Qt::Key_Tab);
        tasten("5");
        taste(Qt::Key_Return);
        QCOMPARE(fokus(), f.zeile(1).felder()[1]);
        tasten("3");
        taste(Qt::Key_Tab);
        tasten("4");
        taste(Qt::Key_Return);
        tasten("6");
        taste(Qt::Key_Tab);
        tasten("12");
        QCOMPARE(f.zusammenfassung(), QString());
        QSignalSpy geprueft(&f.blatt(), &BlattFenster::antwortGeprueft);
        taste(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(geprueft.size(), 3);

        QCOMPARE(f.zusammenfassung(),
                 QStringLiteral("1 von 3 richtig, 1 fast richtig, 1 falsch — häufigster Fehler: "
                                "Zähler und Nenner einzeln gerechnet"));
        QCOMPARE(vorgelesen(&f.zeile(0).urteil(), QAccessible::Name),
                 QStringLiteral("Aufgabe 1: Falsch"));
        QVERIFY(vorgelesen(&f.zeile(0).urteil(), QAccessible::Description)
                    .startsWith(QStringLiteral("Leider falsch.")));
        QCOMPARE(vorgelesen(&f.zeile(1).urteil(), QAccessible::Name),
                 QStringLiteral("Aufgabe 2: Richtig"));
        QCOMPARE(vorgelesen(&f.zeile(2).urteil(), QAccessible::Name),
                 QStringLiteral("Aufgabe 3: Fast richtig"));
        QCOMPARE(f.zeile(1).urteil().text(), QStringLiteral("✓ Richtig"));
        // Drawn in the verdict's colours: its background at the label's edge.
        const QImage bild = f.zeile(1).urteil().grab().toImage();
        QCOMPARE(bild.pixelColor(1, bild.height() / 2), QColor(196, 234, 196));

        // A new answer drops that row's verdict, and the line says so.
        klicke(f.zeile(1).felder()[2]);
        tasten("0");
        QCOMPARE(vorgelesen(&f.zeile(1).urteil(), QAccessible::Name),
                 QStringLiteral("Aufgabe 2: nicht geprüft"));
        QVERIFY(f.zusammenfassung().contains(QStringLiteral("1 noch nicht geprüft")));

        // Checked again, only the changed row counts as a new answer.
        taste(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(geprueft.size(), 4);
        const auto antwort = geprueft.last().at(1).value<Rechenweg::Antwort>();
        QCOMPARE(antwort.felder, (std::vector<std::string>{"", "3", "40"}));
    }

    // Tab and Shift+Tab go through every answer field row by row, whatever
    // the number of fields of a row, each row's "Mein Rechenweg" after its
    // fields, also after a row was moved.
    void tabfolge() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(BruchZuGemischt, {"7", "4"});
        f.tippeAufgabe(Kuerzen, {"6", "8"});
        f.tippeAufgabe(1, {"3", "4", "20"});
        klicke(f.zeile(2).felder()[0]);
        taste(Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(f.zeile(1).felder().size(), std::size_t(1));
        std::vector<QWidget*> folge;
        for (int i = 0; i < 3; ++i) {
            for (Zahlenfeld* feld : f.zeile(i).felder()) folge.push_back(feld);
            folge.push_back(&f.zeile(i).meinRechenweg());
        }
        QCOMPARE(folge.size(),
                 std::size_t(10));  // ganze Zahl, Zähler, Nenner; the expand panel's Zähler
        klicke(folge.front());
        for (std::size_t i = 1; i < folge.size(); ++i) {
            taste(Qt::Key_Tab);
            QCOMPARE(fokus(), folge[i]);
        }
        for (std::size_t i = folge.size() - 1; i > 0; --i) {
            taste(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(fokus(), folge[i - 1]);
        }
        // Enter in the last row leads on to "Alle prüfen".
        klicke(folge[folge.size() - 2]);
        taste(Qt::Key_Return);
        QCOMPARE(fokus()->objectName(), QStringLiteral("bAllePruefen"));
    }

    // A field that does not read, or a task without a result, is named, and
    // nothing goes onto the sheet; a row checked without an answer says so.
    void eingabefehler() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        // "4/0" cannot be read as a Nenner, so the message names that field. The 6 and 0 further
        // down can each be read, but the task they form has no result, which gives a different
        // message.
        f.tippeAufgabe(Kuerzen, {"3", "4/0"});
        QCOMPARE(f.liste().anzahl(), 0);
        // The same label serves the whole test: its text changes with the kind of error, and it is
        // hidden once a task is accepted.
        auto* fehler = f.blatt().findChild<QLabel*>(QStringLiteral("lEingabefehler"));
        QVERIFY(fehler->isVisible());
        QVERIFY(fehler->text().contains(QStringLiteral("Nenner")));
        f.tippeAufgabe(Kuerzen, {"6", "0"});
        QCOMPARE(f.liste().anzahl(), 0);
        QVERIFY(fehler->text().contains(QStringLiteral("kein Ergebnis")));

        f.tippeAufgabe(Kuerzen, {"6", "8"});
        QCOMPARE(f.liste().anzahl(), 1);
        QVERIFY(!fehler->isVisible());
        // A newly added row becomes the selected one; the index counts from 0.
        QCOMPARE(f.liste().gewaehlt(), 0);
        taste(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.zeile(0).urteil().text(), QStringLiteral("– ohne Antwort"));
    }

    // Ctrl+Shift+B in the main window and the button in the Rechenweg window
    // put the panel's task onto the sheet; the keyboard stays where it was.
    void aufgabeAufsBlatt() {
        MitBlatt f;
        QVERIFY(f.zeigeAktiv());
        tippe(f.kind(QStringLiteral("eAZ1")), QStringLiteral("1"));
        tippe(f.kind(QStringLiteral("eAN1")), QStringLiteral("4"));
        tippe(f.kind(QStringLiteral("eAZ2")), QStringLiteral("1"));
        tippe(f.kind(QStringLiteral("eAN2")), QStringLiteral("6"));
        klicke(f.kind(QStringLiteral("eAN2")));
        taste(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(f.blatt().isVisible());
        QCOMPARE(f.liste().anzahl(), 1);
        QCOMPARE(vorgelesen(&f.zeile(0), QAccessible::Name),
                 QStringLiteral("Aufgabe 1: Addiere: ein Viertel plus ein Sechstel"));
        QCOMPARE(fokus(), f.kind(QStringLiteral("eAN2")));

        taste(Qt::Key_F2);
        RechenwegFenster& rechenweg = f.form.rechenwegFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&rechenweg));
        aktiviere(rechenweg);
        auto* knopf = rechenweg.findChild<QPushButton*>(QStringLiteral("bAufsBlatt"));
        klicke(knopf);
        QCOMPARE(f.liste().anzahl(), 2);
        QCOMPARE(f.blatt().blatt().zeilen()[1].aufgabe.felder,
                 (std::vector<std::string>{"1", "4", "1", "6"}));
    }

    // The Rechenweg window follows the selected row, marks the step its
    // verdict names, and keeps an unchecked row's steps covered when asked.
    void rechenwegFolgtZeile() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(Addieren, {"1", "2", "1", "3"});
        f.tippeAufgabe(Kuerzen, {"6", "8"});
        klicke(f.zeile(0).felder()[1]);
        tasten("2");
        taste(Qt::Key_Tab);
        tasten("5");
        // Checks 2/5 for 1/2 + 1/3, so row 1 gets a verdict, while row 2 has no answer.
        taste(Qt::Key_Return, Qt::ControlModifier);

        taste(Qt::Key_F2);
        RechenwegFenster& rechenweg = f.form.rechenwegFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&rechenweg));
        QCOMPARE(rechenweg.windowTitle(),
                 QStringLiteral("Rechenweg – Aufgabe 1 des Aufgabenblatts"));
        // A reference into the sheet's own row, valid as long as that row stays. It must not be
        // used after the first removal further down. The dereference needs the check above to have
        // run.
        const Rechenweg::Bewertung& bewertung = *f.blatt().blatt().zeilen()[0].bewertung;
        // Without this, the comparison that follows could succeed on two negative values and prove
        // nothing about a marked step.
        QVERIFY(bewertung.schritt >= 0);
        QCOMPARE(rechenweg.ansicht().hervorgehoben(), bewertung.schritt);
        // The task shown already comes from the sheet, so it cannot be put there once more.
        QVERIFY(!rechenweg.findChild<QPushButton*>(QStringLiteral("bAufsBlatt"))->isEnabled());

        aktiviere(rechenweg);
        klicke(rechenweg.findChild<QCheckBox*>(QStringLiteral("erstNachPruefen")));
        // The click on the check box happened in the Rechenweg window; the sheet has to be active
        // again before its rows are used.
        aktiviere(f.blatt());
        klicke(f.zeile(1).felder()[0]);
        QCOMPARE(rechenweg.windowTitle(),
                 QStringLiteral("Rechenweg – Aufgabe 2 des Aufgabenblatts"));
        QVERIFY(rechenweg.ansicht().verdeckt());
        klicke(f.zeile(0).felder()[1]);
        QVERIFY(!rechenweg.ansicht().verdeckt());
        QCOMPARE(rechenweg.ansicht().hervorgehoben(), bewertung.schritt);

        // Without a selected row it follows the main window's panel again.
        auto* entfernen = f.blatt().findChild<QPushButton*>(QStringLiteral("bEntfernen"));
        // Row 1 is selected and goes. The former row 2 moves up, takes the number 1 and the
        // selection, so the title reads the same but means another task. The second click empties
        // the list.
        klicke(entfernen);
        QCOMPARE(rechenweg.windowTitle(),
                 QStringLiteral("Rechenweg – Aufgabe 1 des Aufgabenblatts"));
        klicke(entfernen);
        QCOMPARE(rechenweg.windowTitle(), QStringLiteral("Rechenweg – Kürzen"));
    }

    // The buttons move and remove the selected row; numbers follow.
    void verschiebenUndEntfernen() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(Kuerzen, {"2", "4"});
        f.tippeAufgabe(Kuerzen, {"3", "9"});
        f.tippeAufgabe(Kuerzen, {"4", "16"});
        const auto nenner = [&] {
            QStringList n;
            for (const auto& zeile : f.blatt().blatt().zeilen())
                n << QString::fromStdString(zeile.aufgabe.felder[1]);
            return n;
        };
        klicke(f.zeile(2).felder()[1]);
        tasten("1");
        klicke(f.blatt().findChild<QPushButton*>(QStringLiteral("bNachOben")));
        QCOMPARE(nenner(), (QStringList{"4", "16", "9"}));
        QCOMPARE(f.liste().gewaehlt(), 1);
        QCOMPARE(f.zeile(1).felder()[1]->text(), QStringLiteral("1"));
        QCOMPARE(vorgelesen(&f.zeile(1), QAccessible::Name),
                 QStringLiteral("Aufgabe 2: Kürze: vier Sechzehntel"));
        taste(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(nenner(), (QStringList{"4", "9", "16"}));
        klicke(f.blatt().findChild<QPushButton*>(QStringLiteral("bEntfernen")));
        QCOMPARE(nenner(), (QStringList{"4", "9"}));
        QCOMPARE(f.liste().gewaehlt(), 1);
        QVERIFY(!f.blatt().findChild<QPushButton*>(QStringLiteral("bNachUnten"))->isEnabled());
    }

    // The widest numbers fit their fields, the verdict its label.
    void breiteWerte() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        // -2147483648 is the smallest 32-bit integer and, with its sign, the longest such number
        // at 11 characters.
        f.tippeAufgabe(BruchZuGemischt, {"-2147483648", "3"});
        BlattZeile& zeile = f.zeile(0);
        klicke(zeile.felder()[0]);
        for (int i = 0; i < 3; ++i) {
            tasten("-2147483648");
            // No Tab after the third field, so the focus stays in the row for the check.
            if (i < 2) taste(Qt::Key_Tab);
        }
        taste(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(vorgelesen(&zeile.urteil(), QAccessible::Name),
                 QStringLiteral("Aufgabe 1: Falsch"));
        klicke(f.blatt().findChild<QPushButton*>(QStringLiteral("bAllePruefen")));
        for (Zahlenfeld* feld : zeile.felder()) {
            QCOMPARE(feld->text(), QStringLiteral("-2147483648"));
            const QFontMetrics metrik(feld->zeichenSchrift());
            // Measures with the font the field draws in against the rectangle left for its text,
            // not against the outer width of the widget.
            QVERIFY(metrik.horizontalAdvance(feld->text()) <= feld->textRechteck().width());
        }
        QLabel& urteil = zeile.urteil();
        // contentsRect leaves out the frame but still includes the label's margin, which is taken
        // off once for the left and once for the right.
        QVERIFY(urteil.fontMetrics().horizontalAdvance(urteil.text()) <=
                urteil.contentsRect().width() - 2 * urteil.margin());
        // A row wider than the viewport would be cut off or need scrolling sideways.
        QVERIFY(zeile.geometry().right() <= f.liste().viewport()->width());
    }
};

int main(int argc, char** argv) { return starteMitRechenweg<TestBlattFenster>(argc, argv); }

#include "tst_blattfenster.moc"
