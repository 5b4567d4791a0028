// What a sheet row says of its task.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "Fenster.h"
#include "Teststart.h"
#include "tests/ui/blatt/Blattbedienung.h"
#include "ui/blatt/BlattFenster.h"
#include "ui/blatt/BlattZeile.h"
#include "ui/blatt/Formelzeile.h"
#include "ui/blatt/Zeilenliste.h"

namespace {

constexpr int Kuerzen = 0;
constexpr int Addieren = 4;

QLabel& anweisung(BlattZeile& zeile) {
    auto* label = zeile.findChild<QLabel*>(QStringLiteral("lAnweisung"));
    QTEST_ASSERT(label != nullptr);
    return *label;
}

}  // namespace

class TestBlattZeilen : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QSettings().clear();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    void anweisungUeberDerAufgabe_data();
    void anweisungUeberDerAufgabe();
};

// The same fraction asks for another answer by its kind: each row says
// which, above its task, and a screen reader hears it with the task.
void TestBlattZeilen::anweisungUeberDerAufgabe_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<QString>("anweisung");
    QTest::addColumn<QString>("name");
    QTest::newRow("Kürzen") << Kuerzen << QStringList{"9", "15"} << "Kürze:"
                            << "Aufgabe 1: Kürze: neun Fünfzehntel";
    QTest::newRow("Bruch als gemischte Zahl")
        << 3 << QStringList{"9", "5"} << "Schreibe als gemischte Zahl:"
        << "Aufgabe 1: Schreibe als gemischte Zahl: neun Fünftel";
    QTest::newRow("gemischte Zahl als Bruch")
        << 2 << QStringList{"1", "4", "5"} << "Schreibe als Bruch:"
        << "Aufgabe 1: Schreibe als Bruch: ein und vier Fünftel";
    QTest::newRow("Erweitern") << 1 << QStringList{"3", "4", "20"} << "Erweitere auf 20:"
                               << "Aufgabe 1: Erweitere auf 20: drei Viertel";
    QTest::newRow("Addieren") << Addieren << QStringList{"1", "2", "1", "3"} << "Addiere:"
                              << "Aufgabe 1: Addiere: ein halb plus ein Drittel";
    QTest::newRow("Dividieren") << 7 << QStringList{"1", "2", "1", "3"} << "Dividiere:"
                                << "Aufgabe 1: Dividiere: ein halb geteilt durch ein Drittel";
    QTest::newRow("Term") << 8 << QStringList{"1+2*3"} << "Berechne:"
                          << "Aufgabe 1: Berechne: eins plus zwei mal drei";
}

void TestBlattZeilen::anweisungUeberDerAufgabe() {
    QFETCH(int, art);
    QFETCH(QStringList, felder);
    QFETCH(QString, anweisung);
    QFETCH(QString, name);
    MitBlatt f;
    QVERIFY(f.oeffneBlatt());
    f.tippeAufgabe(art, felder);
    QCOMPARE(f.liste().anzahl(), 1);
    BlattZeile& zeile = f.zeile(0);
    QLabel& text = ::anweisung(zeile);
    QCOMPARE(text.text(), anweisung);
    QVERIFY(text.isVisible());
    QCOMPARE(vorgelesen(&zeile, QAccessible::Name), name);
    // Shown whole, inside the row, above the task.
    const QRect ort = text.geometry();
    QVERIFY(zeile.rect().contains(ort));
    QVERIFY(text.fontMetrics().horizontalAdvance(anweisung) <= ort.width());
    const QRect aufgabe = zeile.findChild<Formelzeile*>()->geometry();
    QVERIFY2(ort.bottom() < aufgabe.top(),
             qPrintable(QStringLiteral("%1 %2").arg(ort.bottom()).arg(aufgabe.top())));
}

int main(int argc, char** argv) { return starteMitRechenweg<TestBlattZeilen>(argc, argv); }

#include "tst_blattzeilen.moc"
