#include <QLabel>
#include <QSettings>
#include <QTest>

#include "Fenster.h"
#include "Teststart.h"
#include "tests/ui/blatt/Blattbedienung.h"

namespace {

constexpr int Kuerzen = 0;
constexpr int Term = 8;

// Typed key by key where the focus is; a character beyond Latin-1 ("−")
// comes as a key stroke carrying its text, as a keyboard layout sends it.
void schreibe(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(fokus(), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, fokus(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Ctrl+T, the kind chosen with the arrow keys, the fields typed with Tab
// between them, Enter.
void tippe(int art, const QStringList& felder) {
    taste(Qt::Key_T, Qt::ControlModifier);
    taste(Qt::Key_Home);
    for (int i = 0; i < art; ++i) taste(Qt::Key_Down);
    for (const QString& feld : felder) {
        taste(Qt::Key_Tab);
        schreibe(feld);
    }
    taste(Qt::Key_Return);
}

QStringList gespeichert(MitBlatt& f, std::size_t zeile) {
    QStringList felder;
    for (const std::string& feld : f.blatt().blatt().zeilen().at(zeile).aufgabe.felder)
        felder << QString::fromStdString(feld);
    return felder;
}

}  // namespace

// "Aufgabe eintippen" takes the term as the book writes it and stores it as
// the term panel reads it; the fields of fractions take blanks around their
// numbers.
class TstAufgabeschreibweise : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }

    void schulformGehtAufsBlatt_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("getippt");
        QTest::addColumn<QStringList>("gespeichert");
        QTest::newRow("gemischte Zahl")
            << Term << QStringList{"1 1/2 + 3/4"} << QStringList{"(1+1/2)+3/4"};
        QTest::newRow("Minus vor gemischter Zahl, Malpunkt")
            << Term << QStringList{"−2 3/4 · 2"} << QStringList{"-(2+3/4)*2"};
        QTest::newRow("Bruch durch Bruch")
            << Term << QStringList{" 3/4 : 9/8"} << QStringList{"3/4:9/8"};
        QTest::newRow("Term mit x wie bisher") << Term << QStringList{"x+1"} << QStringList{"x+1"};
        QTest::newRow("Bruch mit Leerzeichen")
            << Kuerzen << QStringList{" 6 ", "8 "} << QStringList{"6", "8"};
    }

    void schulformGehtAufsBlatt() {
        QFETCH(int, art);
        QFETCH(QStringList, getippt);
        QFETCH(QStringList, gespeichert);
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        tippe(art, getippt);
        QVERIFY(!f.blatt().findChild<QLabel*>(QStringLiteral("lEingabefehler"))->isVisible());
        QCOMPARE(f.liste().anzahl(), 1);
        QCOMPARE(::gespeichert(f, 0), gespeichert);
    }

    // The sheet computes the stored term: 1 1/2 + 3/4 is 9/4.
    void blattRechnetMitDerGemischtenZahl() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        tippe(Term, {"1 1/2 + 3/4"});
        QCOMPARE(f.liste().anzahl(), 1);
        klicke(f.zeile(0).felder()[1]);
        tasten("9");
        taste(Qt::Key_Tab);
        tasten("4");
        taste(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.zeile(0).urteil().text(), QStringLiteral("✓ Richtig"));
    }

    // A term that does not read is named with its place in the field, and
    // nothing goes onto the sheet.
    void schulformMitFehler_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Zeichen am Ende")
            << QStringLiteral("1 1/2 +")
            << QStringLiteral("⚠ Stelle 7: Nach „+“ fehlt noch eine Zahl.");
        QTest::newRow("Kommazahl")
            << QStringLiteral("2,5 − 1")
            << QStringLiteral(
                   "⚠ Stelle 1: „2,5“ ist eine Kommazahl. Hier rechnest du "
                   "mit Brüchen: schreib sie als Bruch, zum Beispiel 25/10.");
        QTest::newRow("zu groß für die Aufgabe")
            << QStringLiteral("3000000000 : 2")
            << QStringLiteral(
                   "⚠ Die Zahl 3000000000 ist für eine Aufgabe zu groß: erlaubt sind ganze Zahlen "
                   "(-2147483648 bis 2147483647).");
    }

    void schulformMitFehler() {
        QFETCH(QString, getippt);
        QFETCH(QString, meldung);
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        tippe(Term, {getippt});
        auto* fehler = f.blatt().findChild<QLabel*>(QStringLiteral("lEingabefehler"));
        QVERIFY(fehler->isVisible());
        QCOMPARE(fehler->text(), meldung);
        QCOMPARE(f.liste().anzahl(), 0);
    }
};

int main(int argc, char** argv) { return starteMitRechenweg<TstAufgabeschreibweise>(argc, argv); }

#include "tst_aufgabeschreibweise.moc"
