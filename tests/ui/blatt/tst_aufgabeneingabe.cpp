#include <QLabel>
#include <QSettings>
#include <QTest>

#include "Fenster.h"
#include "Teststart.h"
#include "tests/ui/blatt/Blattbedienung.h"

namespace {

constexpr int Kuerzen = 0;
constexpr int Addieren = 4;
constexpr int Term = 8;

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
