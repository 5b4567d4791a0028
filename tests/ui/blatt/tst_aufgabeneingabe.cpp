#include <QLabel>
#include <QSettings>
#include <QTest>

#include "Fenster.h"
#include "Teststart.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Loeser.h"
#include "tests/ui/blatt/Blattbedienung.h"

namespace {

constexpr int Kuerzen = 0;
constexpr int Addieren = 4;
constexpr int Term = 8;
constexpr int Vergleichen = 9;
constexpr int Ordnen = 10;
constexpr int TeilVonGroesse = 11;
constexpr int GanzesAusTeil = 12;
constexpr int AnteilVonGroesse = 13;

}  // namespace

// "Aufgabe eintippen" says a field that does not compile in the pupil's
// words and puts nothing onto the sheet; a term with ":" goes on. A term
// with letters is read as the panel reads it.
class TstAufgabeneingabe : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }

    void eingabefehler_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Leerzeichen im Term mit x") << Term << QStringList{"x +2"}
                                                   << QStringLiteral(
                                                          "⚠ An Position 2 steht ein Leerzeichen – "
                                                          "schreib den Term ohne Leerzeichen: x+2");
        QTest::newRow("gemischte Zahl im Term mit x")
            << Term << QStringList{"x+1 1/2"}
            << QStringLiteral(
                   "⚠ Eine gemischte Zahl schreibst du im Term als Bruch (3/2) oder in "
                   "Klammern (1+1/2)");
        QTest::newRow("leerer Term")
            << Term << QStringList{""} << QStringLiteral("⚠ Das Feld ist leer");
        QTest::newRow("leerer Nenner")
            << Kuerzen << QStringList{"3", ""} << QStringLiteral("⚠ Das Feld „Nenner“ ist leer");
        QTest::newRow("Name im Zähler")
            << Addieren << QStringList{"1", "2", "abc", "3"}
            << QStringLiteral(
                   "⚠ An Position 1 steht „abc“ – das kennt der Term nicht; erlaubt "
                   "sind Zahlen, x, y und abs(…) (im Feld „Zähler des zweiten Bruchs“)");
    }

    void eingabefehler() {
        QFETCH(int, art);
        QFETCH(QStringList, felder);
        QFETCH(QString, meldung);
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(art, felder);
        auto* fehler = f.blatt().findChild<QLabel*>(QStringLiteral("lEingabefehler"));
        QVERIFY(fehler->isVisible());
        QCOMPARE(fehler->text(), meldung);
        QCOMPARE(f.liste().anzahl(), 0);
    }

    // A task of the further kinds typed with the keyboard goes onto the
    // sheet, its answer typed into its row is checked by "Alle prüfen" and
    // the row shows the verdict.
    void weitereAufgabeWirdGeprueft_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<QStringList>("antwort");  // typed with Tab between
        QTest::addColumn<QString>("urteil");
        QTest::newRow("Bruchteil, richtig")
            << TeilVonGroesse << QStringList{"3", "4", "20 €"}
            << QStringLiteral("Berechne den Bruchteil:") << QStringList{"15 €"}
            << QStringLiteral("Aufgabe 1: Richtig");
        QTest::newRow("Bruchteil ohne Einheit")
            << TeilVonGroesse << QStringList{"2", "5", " 2 km "}
            << QStringLiteral("Berechne den Bruchteil:") << QStringList{"800"}
            << QStringLiteral("Aufgabe 1: Falsch");
        QTest::newRow("Vergleichen, gemischte Zahl")
            << Vergleichen << QStringList{"", "3", "4", "-1", "1", "2"}
            << QStringLiteral("Setze <, = oder > ein:") << QStringList{">"}
            << QStringLiteral("Aufgabe 1: Richtig");
        QTest::newRow("Ganzes, Teil für das Ganze")
            << GanzesAusTeil << QStringList{"15 €", "3", "4"}
            << QStringLiteral("Bestimme das Ganze:") << QStringList{"15 €"}
            << QStringLiteral("Aufgabe 1: Falsch");
        QTest::newRow("Anteil, als Bruch")
            << AnteilVonGroesse << QStringList{"15 €", "20 €"}
            << QStringLiteral("Welcher Bruchteil ist das?") << QStringList{"4", "5"}
            << QStringLiteral("Aufgabe 1: Falsch");
        QTest::newRow("Ordnen, zwei von sechs")
            << Ordnen << QStringList{"", "1", "2", "", "1", "3"}
            << QStringLiteral("Ordne der Größe nach, mit dem kleinsten Bruch zuerst:")
            << QStringList{"1/3 < 1/2"} << QStringLiteral("Aufgabe 1: Richtig");
    }

    void weitereAufgabeWirdGeprueft() {
        QFETCH(int, art);
        QFETCH(QStringList, felder);
        QFETCH(QString, aufgabe);
        QFETCH(QStringList, antwort);
        QFETCH(QString, urteil);
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(art, felder);
        auto* fehler = f.blatt().findChild<QLabel*>(QStringLiteral("lEingabefehler"));
        QVERIFY2(!fehler->isVisible(), qPrintable(fehler->text()));
        QCOMPARE(f.liste().anzahl(), 1);
        QCOMPARE(f.zeile(0).findChild<QLabel*>(QStringLiteral("lAnweisung"))->text(), aufgabe);

        klicke(f.zeile(0).ersteEingabe());
        for (qsizetype i = 0; i < antwort.size(); ++i) {
            if (i > 0) taste(Qt::Key_Tab);
            tasten(antwort[i]);
        }
        taste(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(vorgelesen(&f.zeile(0).urteil(), QAccessible::Name), urteil);
    }

    // A task of the further kinds without a result is refused with the
    // reason the window "Weitere Aufgaben" shows for it.
    void weitereAufgabeMitFehler_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("felder");
        QTest::newRow("Größe ohne Einheit") << TeilVonGroesse << QStringList{"3", "4", "20 Äpfel"};
        QTest::newRow("leerer Nenner beim Vergleichen")
            << Vergleichen << QStringList{"", "3", "", "", "2", "3"};
    }

    void weitereAufgabeMitFehler() {
        QFETCH(int, art);
        QFETCH(QStringList, felder);
        Rechenweg::Aufgabe erwartet{
            Rechenweg::WeiterePanels[static_cast<std::size_t>(art - Vergleichen)], {}};
        for (const QString& feld : felder) erwartet.felder.push_back(feld.toStdString());
        MeinParserXY_Math::TermEngine engine;
        const Rechenweg::Loesung loesung = Rechenweg::loese(erwartet, engine);
        QVERIFY(!loesung.hatErgebnis);

        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(art, felder);
        auto* fehler = f.blatt().findChild<QLabel*>(QStringLiteral("lEingabefehler"));
        QVERIFY(fehler->isVisible());
        QCOMPARE(
            fehler->text(),
            QStringLiteral("⚠ ") + QString::fromStdString(Rechenweg::grundAlsSatz(loesung.grund)));
        QCOMPARE(f.liste().anzahl(), 0);
    }

    void doppelpunktGehtAufsBlatt() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(Term, {"3/4:9/8"});
        QCOMPARE(f.liste().anzahl(), 1);
        QVERIFY(!f.blatt().findChild<QLabel*>(QStringLiteral("lEingabefehler"))->isVisible());
    }
};

int main(int argc, char** argv) { return starteMitRechenweg<TstAufgabeneingabe>(argc, argv); }

#include "tst_aufgabeneingabe.moc"
