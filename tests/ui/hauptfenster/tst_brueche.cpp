#include <QTest>

#include "Fenster.h"

using Panel = StatusLeiste::Panel;

namespace {
const QString OperandErwartet = QStringLiteral("Konstante, Variable oder Funktion erwartet");
const QString DivNull = QStringLiteral("Division durch Null");
const QString Bereich = QStringLiteral("Zahlenbereich überschritten");
const QString OperatorErwartet = QStringLiteral("Operator erwartet");
}  // namespace

// Each row types its inputs ("feld=text") one after the other into a fresh
// window; the expected results ("feld=text") are checked after the last key.
// Rows whose results stay name no results: then every result field of the
// panel must show what it showed just before that last key.
class TstBrueche : public QObject {
    Q_OBJECT
private slots:
    void panel_data();
    void panel();
};

void TstBrueche::panel_data() {
    QTest::addColumn<QStringList>("eingaben");
    QTest::addColumn<QStringList>("ergebnisse");
    QTest::addColumn<QStringList>("ergebnisfelder");
    QTest::addColumn<QString>("status0");
    QTest::addColumn<QString>("status1");
    QTest::addColumn<QString>("status2");

    const QStringList kuerzen{"eZ2", "eN2"};
    auto reduce = [&](const char* name, const QString& z, const QString& n, QStringList erg,
                      const char* s0, QString s1 = {}, QString s2 = {}) {
        QTest::newRow(name) << QStringList{"eZ1=" + z, "eN1=" + n} << erg << kuerzen
                            << QString::fromUtf8(s0) << s1 << s2;
    };
    reduce("Kürzen 4/6", "4", "6", {"eZ2=2", "eN2=3"}, "OK");
    reduce("Kürzen 4/-6", "4", "-6", {"eZ2=2", "eN2=-3"}, "OK");
    reduce("Kürzen -4/-6", "-4", "-6", {"eZ2=-2", "eN2=-3"}, "OK");
    reduce("Kürzen 0/6", "0", "6", {"eZ2=0", "eN2=6"}, "OK");
    reduce("Kürzen Term 2*6 über 8", "2*6", "8", {"eZ2=3", "eN2=2"}, "OK");
    reduce("Kürzen kleinste Zahl", "-2147483648", "2", {"eZ2=-1073741824", "eN2=1"}, "OK");
    reduce("Kürzen Nenner 0", "6", "0", {}, "Nenner ist Null!");
    reduce("Kürzen Nenner leer", "4", "", {}, "Fehler!", OperandErwartet,
           QStringLiteral("Position 1"));
    reduce("Kürzen Zähler 1/0", "3", "1/0", {}, "Fehler!", DivNull);
    // Fields are read in order and the first failing one reports.
    reduce("Kürzen Zähler und Nenner falsch", "12a", "", {}, "Fehler!", OperatorErwartet,
           QStringLiteral("Position 3"));
    reduce("Kürzen Nenner zu groß", "3", "2147483647+1", {}, "Fehler!", Bereich);
    reduce("Kürzen -2147483648/-1", "-2147483648/-1", "1", {}, "Fehler!", Bereich);

    // The expand panel reads plain integers and never touches panels 1 and 2,
    // which show the term panel's start status.
    const QStringList erweitern{"eZ4"};
    auto expand = [&](const char* name, const QString& z, const QString& n, const QString& m,
                      QStringList erg, const char* s0) {
        QTest::newRow(name) << QStringList{"eZ3=" + z, "eN3=" + n, "eN4=" + m} << erg << erweitern
                            << QString::fromUtf8(s0) << QString() << QStringLiteral("OK");
    };
    expand("Erweitern 1/2 auf 6", "1", "2", "6", {"eZ4=3"}, "OK");
    expand("Erweitern 2/4 auf 8", "2", "4", "8", {"eZ4=4"}, "OK");
    expand("Erweitern 1/-2 auf 4", "1", "-2", "4", {"eZ4=-2"}, "OK");
    expand("Erweitern 1/2 auf -4", "1", "2", "-4", {"eZ4=-2"}, "OK");
    expand("Erweitern 5/1 auf 3", "5", "1", "3", {"eZ4=15"}, "OK");
    expand("Erweitern Blank davor", "1", "2", " 4", {"eZ4=2"}, "OK");
    expand("Erweitern 1/2 auf 3", "1", "2", "3", {"eZ4=?"}, "Vielfaches!");
    expand("Erweitern 1/4 auf 2", "1", "4", "2", {"eZ4=?"}, "Vielfaches!");
    expand("Erweitern 2/4 auf 2", "2", "4", "2", {"eZ4=?"}, "Vielfaches!");
    expand("Erweitern 1/0 auf 4", "1", "0", "4", {}, "Nenner ist Null!");
    expand("Erweitern 1/2 auf 0", "1", "2", "0", {}, "Nenner ist Null!");
    expand("Erweitern Term", "1", "2", "2*3", {}, "Fehler!");
    expand("Erweitern Blank danach", "1", "2", "4 ", {}, "Fehler!");
    expand("Erweitern Produkt zu groß", "3", "1", "2147483647", {}, "Überlauf!");
    expand("Erweitern -2147483648 durch -1, Zähler 0", "0", "-1", "-2147483648", {"eZ4=0"}, "OK");
    expand("Erweitern -2147483648 durch -1, Zähler -1", "-1", "-1", "-2147483648",
           {"eZ4=-2147483648"}, "OK");
    expand("Erweitern -2147483648 durch -1, Zähler 1", "1", "-1", "-2147483648", {}, "Überlauf!");

    auto zwei = [&](const char* name, char p, const QString& z1, const QString& n1,
                    const QString& z2, const QString& n2, const QString& z3, const QString& n3,
                    const char* s0, QString s1 = {}, QString s2 = {}) {
        const QString e = QStringLiteral("e") + QLatin1Char(p);
        QStringList erg;
        if (!z3.isEmpty()) {
            erg = QStringList{e + "Z3=" + z3, e + "N3=" + n3};
        }
        QTest::newRow(name) << QStringList{e + "Z1=" + z1, e + "N1=" + n1, e + "Z2=" + z2,
                                           e + "N2=" + n2}
                            << erg << QStringList{e + "Z3", e + "N3"} << QString::fromUtf8(s0) << s1
                            << s2;
    };
    zwei("Addieren 1/2+1/3", 'A', "1", "2", "1", "3", "5", "6", "OK");
    zwei("Addieren 1/2+1/2", 'A', "1", "2", "1", "2", "1", "1", "OK");
    zwei("Addieren 1/2+-1/2", 'A', "1", "2", "-1", "2", "0", "4", "OK");
    zwei("Addieren 1/-2+1/3", 'A', "1", "-2", "1", "3", "1", "-6", "OK");
    zwei("Addieren genau statt umgebrochen", 'A', "1", "100000", "1", "100000", "1", "50000", "OK");
    zwei("Addieren Überlauf", 'A', "2147483647", "1", "1", "1", {}, {}, "Überlauf!");
    zwei("Addieren Zähler 1/0", 'A', "1/0", "2", "1", "3", {}, {}, "Fehler!", DivNull);
    zwei("Addieren Nenner 1/0", 'A', "1", "2", "1", "1/0", {}, {}, "Fehler!", DivNull);
    zwei("Addieren Fehler im zweiten Zähler", 'A', "1", "2", "12a", "3", {}, {}, "Fehler!",
         OperatorErwartet, QStringLiteral("Position 3"));
    zwei("Addieren erster Bruch ganz falsch", 'A', "12a", "", "1", "3", {}, {}, "Fehler!",
         OperatorErwartet, QStringLiteral("Position 3"));
    zwei("Addieren zweiter Bruch ganz falsch", 'A', "1", "2", "12a", "", {}, {}, "Fehler!",
         OperatorErwartet, QStringLiteral("Position 3"));
    zwei("Subtrahieren zweiter Bruch ganz falsch", 'S', "1", "2", "12a", "", {}, {}, "Fehler!",
         OperatorErwartet, QStringLiteral("Position 3"));
    zwei("Subtrahieren 3/4-1/4", 'S', "3", "4", "1", "4", "1", "2", "OK");
    zwei("Subtrahieren 1/3-1/2", 'S', "1", "3", "1", "2", "-1", "6", "OK");
    zwei("Subtrahieren 1/2-1/2", 'S', "1", "2", "1", "2", "0", "4", "OK");
    zwei("Subtrahieren Nenner 0", 'S', "1", "0", "1", "2", {}, {}, "Nenner ist Null!");
    zwei("Subtrahieren Überlauf", 'S', "-2147483648", "1", "1", "1", {}, {}, "Überlauf!");
    zwei("Multiplizieren zweiter Bruch ganz falsch", 'M', "1", "2", "12a", "", {}, {}, "Fehler!",
         OperatorErwartet, QStringLiteral("Position 3"));
    zwei("Multiplizieren 2/3*3/4", 'M', "2", "3", "3", "4", "1", "2", "OK");
    zwei("Multiplizieren 0/5*3/4", 'M', "0", "5", "3", "4", "0", "20", "OK");
    zwei("Multiplizieren -2/3*3/-4", 'M', "-2", "3", "3", "-4", "-1", "-2", "OK");
    zwei("Multiplizieren Überlauf", 'M', "65536", "1", "65536", "1", {}, {}, "Überlauf!");
    zwei("Dividieren zweiter Bruch ganz falsch", 'D', "1", "2", "12a", "", {}, {}, "Fehler!",
         OperatorErwartet, QStringLiteral("Position 3"));
    zwei("Dividieren 1/2:3/4", 'D', "1", "2", "3", "4", "2", "3", "OK");
    zwei("Dividieren 1/2:-1/3", 'D', "1", "2", "-1", "3", "3", "-2", "OK");
    zwei("Dividieren durch 0/5", 'D', "1", "2", "0", "5", {}, {}, "Division durch Null!");
    zwei("Dividieren 1/0:0/5", 'D', "1", "0", "0", "5", {}, {}, "Nenner ist Null!");
    zwei("Dividieren Überlauf", 'D', "2147483647", "1", "1", "2", {}, {}, "Überlauf!");
}

void TstBrueche::panel() {
    QFETCH(QStringList, eingaben);
    QFETCH(QStringList, ergebnisse);
    QFETCH(QStringList, ergebnisfelder);
    QFETCH(QString, status0);
    QFETCH(QString, status1);
    QFETCH(QString, status2);

    Fenster f;
    QVERIFY(f.zeige());
    QStringList vorher;
    for (qsizetype i = 0; i < eingaben.size(); ++i) {
        const qsizetype gleich = eingaben[i].indexOf('=');
        QLineEdit* feld = f.kind(eingaben[i].left(gleich));
        const QString text = eingaben[i].mid(gleich + 1);
        if (i + 1 < eingaben.size()) {
            tippe(feld, text);
            continue;
        }
        // Everything but the last key, then the last key on its own.
        tippe(feld, text.chopped(text.isEmpty() ? 0 : 1));
        if (!text.isEmpty()) {
            for (const QString& name : ergebnisfelder) {
                vorher << f.text(name);
            }
            QTest::keyClick(feld, text.back().toLatin1());
        } else {
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
            for (const QString& name : ergebnisfelder) {
                vorher << f.text(name);
            }
            QTest::keyClick(feld, Qt::Key_Delete);
        }
        QCOMPARE(feld->text(), text);
    }

    QCOMPARE(f.status(Panel::Ergebnis), status0);
    QCOMPARE(f.status(Panel::Meldung), status1);
    QCOMPARE(f.status(Panel::Position), status2);
    if (ergebnisse.isEmpty()) {
        for (qsizetype i = 0; i < ergebnisfelder.size(); ++i) {
            QCOMPARE(f.text(ergebnisfelder[i]), vorher[i]);
        }
    }
    for (const QString& paar : ergebnisse) {
        const qsizetype gleich = paar.indexOf('=');
        QCOMPARE(f.text(paar.left(gleich)), paar.mid(gleich + 1));
    }
}

QTEST_MAIN(TstBrueche)
#include "tst_brueche.moc"
