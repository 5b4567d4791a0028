#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include "Fenster.h"
#include "Menue.h"
#include "Teststart.h"
#include "blatt/Pruefung.h"
#include "tests/ui/blatt/Blattbedienung.h"
#include "lernstand/Auswertung.h"
#include "rechenweg/loesung/Groesse.h"
#include "rechenweg/loesung/Loeser.h"
#include "ui/lernstand/LernstandFenster.h"
#include "ui/lernstand/Lernprotokoll.h"
#include "ui/lernstand/Lernspeicher.h"

namespace {

// The text a screen reader reads for the table's cell.
QString zelle(QTableWidget* tabelle, int zeile, int spalte) {
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(tabelle);
    QTEST_ASSERT(schnittstelle != nullptr && schnittstelle->tableInterface() != nullptr);
    QAccessibleInterface* feld = schnittstelle->tableInterface()->cellAt(zeile, spalte);
    QTEST_ASSERT(feld != nullptr);
    return feld->text(QAccessible::Name);
}

// Six weeks of made-up answers of one profile: "Zähler und Nenner einzeln
// gerechnet" often in the first weeks and then no more, "nicht vollständig
// gekürzt" now and then; each week also right answers.
void schreibeVerlauf(std::int64_t jetzt) {
    Lernspeicher speicher;
    const Rechenweg::Aufgabe summe{Rechenweg::Panel::Addieren, {"1", "4", "1", "6"}};
    const Rechenweg::Aufgabe kuerzen{Rechenweg::Panel::Kuerzen, {"6", "8"}};
    for (int tag = 0; tag < 42; ++tag) {
        const std::int64_t zeit = jetzt - (41 - tag) * Lernstand::SekundenProTag;
        const auto nimmAuf = [&](const Rechenweg::Aufgabe& aufgabe, Rechenweg::Urteil urteil,
                                 std::vector<std::string> fehler) {
            QTEST_ASSERT(speicher.nimmAuf({zeit,
                                           Lernprotokoll::OhneNamen.toStdString(),
                                           aufgabe,
                                           0,
                                           {{"", "1", "2"}},
                                           urteil,
                                           std::move(fehler),
                                           {}}));
        };
        if (tag < 21 && tag % 2 == 0)
            nimmAuf(summe, Rechenweg::Urteil::Falsch, {"Zähler und Nenner einzeln gerechnet"});
        if (tag % 5 == 0)
            nimmAuf(kuerzen, Rechenweg::Urteil::FastRichtig, {"nicht vollständig gekürzt"});
        nimmAuf(summe, Rechenweg::Urteil::Richtig, {});
    }
}

}  // namespace

class TestLernstandFenster : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QSettings().clear();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    // Three answers checked on the sheet are in the Lernstand; "Das üben"
    // makes a sheet of the kinds where the mistake happens.
    void dreiAntwortenUndDasUeben() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(4, {"1", "2", "1", "3"});
        f.tippeAufgabe(4, {"1", "4", "1", "6"});
        f.tippeAufgabe(0, {"6", "8"});
        klicke(f.zeile(0).felder()[1]);
        // Numerator, Tab, denominator, Enter to the next row.
        for (const auto& [zaehler, nenner] : {std::pair{"2", "5"}, {"2", "10"}, {"3", "4"}}) {
            tasten(QString::fromLatin1(zaehler));
            taste(Qt::Key_Tab);
            tasten(QString::fromLatin1(nenner));
            taste(Qt::Key_Return);
        }
        taste(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.zeile(2).urteil().text(), QStringLiteral("✓ Richtig"));

        aktiviere(f.form);
        klickeBefehl(f.form, "Lernstand1");
        LernstandFenster& lernstand = f.form.lernstandFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&lernstand));
        auto* fehler = lernstand.findChild<QTableWidget*>(QStringLiteral("twFehler"));
        QCOMPARE(fehler->rowCount(), 1);
        QCOMPARE(zelle(fehler, 0, 0), QStringLiteral("Zähler und Nenner einzeln gerechnet"));
        QCOMPARE(zelle(fehler, 0, 1), QStringLiteral("2"));
        QCOMPARE(zelle(fehler, 0, 3), QStringLiteral("2"));
        auto* arten = lernstand.findChild<QTableWidget*>(QStringLiteral("twArten"));
        QCOMPARE(arten->rowCount(), 2);
        QCOMPARE(zelle(arten, 0, 0), QStringLiteral("Kürzen"));
        QCOMPARE(zelle(arten, 0, 2), QStringLiteral("1"));
        QCOMPARE(zelle(arten, 1, 0), QStringLiteral("Addieren"));
        QCOMPARE(zelle(arten, 1, 4), QStringLiteral("2"));

        // The sheet holds unsaved answers: the question comes first.
        QTimer::singleShot(0, &lernstand, [] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QTEST_ASSERT(frage != nullptr);
            for (QAbstractButton* knopf : frage->buttons())
                if (knopf->text() == QStringLiteral("Nicht speichern")) klicke(knopf);
        });
        aktiviere(lernstand);
        klicke(lernstand.findChild<QPushButton*>(QStringLiteral("bDasUeben")));
        QTRY_COMPARE(f.blatt().blatt().zeilen().size(), std::size_t(10));
        for (const Blatt::Aufgabenzeile& zeile : f.blatt().blatt().zeilen()) {
            QVERIFY(zeile.aufgabe.panel == Rechenweg::Panel::Addieren ||
                    zeile.aufgabe.panel == Rechenweg::Panel::Subtrahieren);
        }
    }

    // A quantity answered without its unit on the sheet: the Lernstand
    // names the mistake and the kind with their labels, and "Das üben"
    // makes a sheet of quantity tasks that change the unit.
    void weitereAufgabeImLernstand() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(11, {"3", "4", "1 h"});
        QCOMPARE(f.liste().anzahl(), 1);
        klicke(f.zeile(0).ersteEingabe());
        tasten(QStringLiteral("45"));
        taste(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.zeile(0).urteil().text(), QStringLiteral("✗ Falsch"));

        aktiviere(f.form);
        klickeBefehl(f.form, "Lernstand1");
        LernstandFenster& lernstand = f.form.lernstandFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&lernstand));
        auto* fehler = lernstand.findChild<QTableWidget*>(QStringLiteral("twFehler"));
        QCOMPARE(fehler->rowCount(), 1);
        QCOMPARE(zelle(fehler, 0, 0), QStringLiteral("Einheit vergessen"));
        auto* arten = lernstand.findChild<QTableWidget*>(QStringLiteral("twArten"));
        QCOMPARE(arten->rowCount(), 1);
        QCOMPARE(zelle(arten, 0, 0), QStringLiteral("Bruchteil einer Größe"));

        QTimer::singleShot(0, &lernstand, [] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QTEST_ASSERT(frage != nullptr);
            for (QAbstractButton* knopf : frage->buttons())
                if (knopf->text() == QStringLiteral("Nicht speichern")) klicke(knopf);
        });
        aktiviere(lernstand);
        klicke(lernstand.findChild<QPushButton*>(QStringLiteral("bDasUeben")));
        QTRY_COMPARE(f.blatt().blatt().zeilen().size(), std::size_t(10));
        MeinParserXY_Math::TermEngine engine;
        for (const Blatt::Aufgabenzeile& zeile : f.blatt().blatt().zeilen()) {
            QCOMPARE(zeile.aufgabe.panel, Rechenweg::Panel::TeilVonGroesse);
            const Rechenweg::Loesung loesung = Rechenweg::loese(zeile.aufgabe, engine);
            QVERIFY(loesung.hatErgebnis);
            QVERIFY2(static_cast<Rechenweg::Einheit>(loesung.ergebnis[2]) !=
                         Rechenweg::liesGroesse(zeile.aufgabe.felder[2]).groesse->einheit,
                     zeile.aufgabe.felder[2].c_str());
        }
    }

    // With the window open, "Alle prüfen" on three rows shows the three
    // answers with one update of the window, not one per row.
    void einmalProPruefung() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(4, {"1", "4", "1", "6"});
        f.tippeAufgabe(4, {"1", "2", "1", "3"});
        f.tippeAufgabe(4, {"1", "3", "1", "5"});
        klicke(f.zeile(0).felder()[1]);
        for (const char* nenner : {"10", "5", "8"}) {
            tasten(QStringLiteral("2"));
            taste(Qt::Key_Tab);
            tasten(QString::fromLatin1(nenner));
            taste(Qt::Key_Return);
        }
        LernstandFenster& lernstand = f.form.lernstandFenster();
        lernstand.oeffne();
        QVERIFY(QTest::qWaitForWindowExposed(&lernstand));
        aktiviere(f.blatt());
        QSignalSpy gezeigt(&lernstand, &LernstandFenster::gezeigt);
        taste(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.zeile(2).urteil().text(), QStringLiteral("✗ Falsch"));
        auto* fehler = lernstand.findChild<QTableWidget*>(QStringLiteral("twFehler"));
        QTRY_COMPARE(fehler->rowCount(), 1);
        QCOMPARE(zelle(fehler, 0, 0), QStringLiteral("Zähler und Nenner einzeln gerechnet"));
        QCOMPARE(zelle(fehler, 0, 3), QStringLiteral("3"));
        auto* arten = lernstand.findChild<QTableWidget*>(QStringLiteral("twArten"));
        QCOMPARE(zelle(arten, 0, 1), QStringLiteral("3"));
        QCoreApplication::processEvents();
        QCOMPARE(gezeigt.count(), 1);
    }

    // Another program holds the Lernstand while a row is checked: the
    // message does not claim that nothing is recorded for the rest of the
    // run, and the next check is recorded once the file is free.
    void belegtUndWeiter() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(0, {"6", "8"});
        f.tippeAufgabe(0, {"6", "9"});
        QVERIFY(Lernspeicher().verfuegbar());
        {
            QSqlDatabase anderes =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("anderes"));
            anderes.setDatabaseName(Lernspeicher::standardPfad());
            QVERIFY(anderes.open());
            QVERIFY(QSqlQuery(anderes).exec(QStringLiteral("BEGIN EXCLUSIVE")));
            klicke(f.zeile(0).felder()[1]);
            tasten(QStringLiteral("3"));
            taste(Qt::Key_Tab);
            tasten(QStringLiteral("4"));
            taste(Qt::Key_Return, Qt::ControlModifier);
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
            auto* meldung = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY2(meldung->informativeText().contains(QStringLiteral("belegt")),
                     qPrintable(meldung->informativeText()));
            QVERIFY(!meldung->informativeText().contains(QStringLiteral("in dieser Sitzung")));
            QVERIFY(
                meldung->informativeText().contains(QStringLiteral("versucht Quotano es wieder")));
            klicke(meldung->button(QMessageBox::Ok));
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
            QVERIFY(QSqlQuery(anderes).exec(QStringLiteral("ROLLBACK")));
            anderes.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("anderes"));
        aktiviere(f.blatt());
        klicke(f.zeile(1).felder()[1]);
        tasten(QStringLiteral("2"));
        taste(Qt::Key_Tab);
        tasten(QStringLiteral("3"));
        taste(Qt::Key_Return, Qt::ControlModifier);
        const std::vector<Lernstand::Eintrag> gespeichert =
            Lernspeicher().aufzeichnungen(QString());
        QCOMPARE(gespeichert.size(), std::size_t(1));
        QCOMPARE(gespeichert[0].aufgabe.felder, (std::vector<std::string>{"6", "9"}));
    }

    // A mistake no longer made is getting rarer; its chart shows the weeks,
    // also to screen readers.
    void verlaufUeberWochen() {
        const std::int64_t jetzt = QDateTime::currentSecsSinceEpoch();
        schreibeVerlauf(jetzt);
        Fenster f;
        QVERIFY(f.zeige());
        LernstandFenster& lernstand = f.form.lernstandFenster();
        lernstand.oeffne();
        QVERIFY(QTest::qWaitForWindowExposed(&lernstand));
        auto* fehler = lernstand.findChild<QTableWidget*>(QStringLiteral("twFehler"));
        QCOMPARE(fehler->rowCount(), 2);
        int einzeln =
            zelle(fehler, 0, 0) == QStringLiteral("Zähler und Nenner einzeln gerechnet") ? 0 : 1;
        QCOMPARE(zelle(fehler, einzeln, 1), QStringLiteral("0"));
        QCOMPARE(zelle(fehler, einzeln, 3), QStringLiteral("11"));
        QCOMPARE(zelle(fehler, einzeln, 5), QStringLiteral("wird seltener"));
        QWidget* balken = fehler->cellWidget(einzeln, 4);
        QVERIFY(balken != nullptr);
        QVERIFY(
            balken->accessibleName().startsWith(QStringLiteral("Verlauf der letzten 8 Wochen: ")));
        if (const QByteArray ordner = qgetenv("QUOTANO_BILDER"); !ordner.isEmpty())
            lernstand.grab().save(QString::fromLocal8Bit(ordner) +
                                  QStringLiteral("/lernstand.png"));
    }

    // Another name starts its own Lernstand; the first one's stays.
    void werUebt() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(0, {"12", "16"});
        klicke(f.zeile(0).felder()[1]);
        tasten("6");
        taste(Qt::Key_Tab);
        tasten("8");
        taste(Qt::Key_Return, Qt::ControlModifier);

        LernstandFenster& lernstand = f.form.lernstandFenster();
        lernstand.oeffne();
        QVERIFY(QTest::qWaitForWindowExposed(&lernstand));
        auto* arten = lernstand.findChild<QTableWidget*>(QStringLiteral("twArten"));
        QCOMPARE(zelle(arten, 0, 3), QStringLiteral("1"));  // fast richtig: not reduced

        auto* wer = lernstand.findChild<QComboBox*>(QStringLiteral("cbProfil"));
        QTimer::singleShot(0, &lernstand, [] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            QWidget* dialog = QApplication::activeModalWidget();
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("Mia"));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        wer->setFocus();
        QTest::keyClick(wer, Qt::Key_End);
        QTRY_COMPARE(wer->currentText(), QStringLiteral("Mia"));
        QCOMPARE(arten->rowCount(), 0);
        QVERIFY(lernstand.findChild<QLabel*>(QStringLiteral("lLeer"))->isVisible());
        QTest::keyClick(wer, Qt::Key_Home);
        QTRY_COMPARE(arten->rowCount(), 1);
        // Named as the button "Es übt: …" names it.
        QCOMPARE(wer->currentText(), QStringLiteral("(ohne Namen)"));
    }
};

int main(int argc, char** argv) { return starteMitRechenweg<TestLernstandFenster>(argc, argv); }

#include "tst_lernstandfenster.moc"
