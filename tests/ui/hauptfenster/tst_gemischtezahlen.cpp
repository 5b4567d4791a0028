#include <QPushButton>
#include <QTest>
#include <utility>

#include "Fenster.h"

using Panel = StatusLeiste::Panel;

namespace {
const QStringList LinkeSeite{"eG", "eGZ1", "eGN1"};
const QStringList RechteSeite{"eGZ2", "eGN2"};

// Status panel 0 then shows a text this panel never writes, so every press
// has to write its own.
void zeigeFremdenStatus(Fenster& f) {
    tippe(f.kind("eN3"), "2");
    QCOMPARE(f.status(Panel::Ergebnis), QStringLiteral("Vielfaches!"));
}
}  // namespace

// Rows type one side of the panel, press the arrow button and expect the
// other side; an empty expectation means that side keeps its texts.
class TstGemischteZahlen : public QObject {
    Q_OBJECT
private slots:
    void nachRechts_data();
    void nachRechts();
    void nachLinks_data();
    void nachLinks();
    void hinUndZurueck_data();
    void hinUndZurueck();
    void tippenRechnetNicht();
};

void TstGemischteZahlen::nachRechts_data() {
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("rechts");
    QTest::addColumn<QString>("status0");
    QTest::addColumn<QString>("status1");
    QTest::addColumn<QString>("status2");

    const QString ok = QStringLiteral("OK");
    QTest::newRow("Vorgabe") << QStringList{"1", "0", "1"} << QStringList{"1", "1"} << ok
                             << QString() << QString();
    QTest::newRow("1 1/2") << QStringList{"1", "1", "2"} << QStringList{"3", "2"} << ok << QString()
                           << QString();
    QTest::newRow("2 3/4") << QStringList{"2", "3", "4"} << QStringList{"11", "4"} << ok
                           << QString() << QString();
    QTest::newRow("0 6/4") << QStringList{"0", "6", "4"} << QStringList{"3", "2"} << ok << QString()
                           << QString();
    QTest::newRow("0 0/5") << QStringList{"0", "0", "5"} << QStringList{"0", "5"} << ok << QString()
                           << QString();
    // The whole part carries the sign, the fraction part counts by its size;
    // without a whole part the fraction keeps its signs.
    const QList<std::pair<QStringList, QStringList>> vorzeichen{
        {{"-1", "1", "2"}, {"-3", "2"}},
        {{"1", "-1", "2"}, {"3", "2"}},
        {{"1", "1", "-2"}, {"3", "2"}},
        {{"2", "1", "-3"}, {"7", "3"}},
        {{"-2", "-1", "3"}, {"-7", "3"}},
        {{"-2", "3", "4"}, {"-11", "4"}},
        {{"2", "0", "1"}, {"2", "1"}},
        {{"0", "-5", "7"}, {"-5", "7"}},
        {{"0", "5", "-7"}, {"5", "-7"}},
        {{"1", "0", "-2147483648"}, {"1", "1"}},
        {{"-1", "2147483647", "2147483647"}, {"-2", "1"}},
    };
    for (const auto& [links, rechts] : vorzeichen) {
        const QString name = links[0] + ' ' + links[1] + '/' + links[2];
        QTest::newRow(qPrintable(name)) << links << rechts << ok << QString() << QString();
    }
    QTest::newRow("Term im Zähler")
        << QStringList{"0", "2*3", "1"} << QStringList{"6", "1"} << ok << QString() << QString();
    // The whole part is a plain integer; its failure leaves panels 1 and 2
    // with the term panel's start status.
    QTest::newRow("Term als ganze Zahl")
        << QStringList{"2*3", "0", "1"} << QStringList{} << "Fehler!" << QString() << ok;
    QTest::newRow("Nenner 0") << QStringList{"1", "1", "0"} << QStringList{} << "Nenner ist Null!"
                              << QString() << QString();
    QTest::newRow("Nenner leer") << QStringList{"1", "1", ""} << QStringList{} << "Fehler!"
                                 << "Konstante, Variable oder Funktion erwartet"
                                 << "Position 1";
    QTest::newRow("Zähler und Nenner falsch")
        << QStringList{"1", "12a", ""} << QStringList{} << "Fehler!"
        << "Operator erwartet"
        << "Position 3";
    QTest::newRow("Zähler 1/0") << QStringList{"1", "1/0", "2"} << QStringList{} << "Fehler!"
                                << "Division durch Null" << QString();
    QTest::newRow("Überlauf") << QStringList{"2147483647", "1", "1"} << QStringList{}
                              << QStringLiteral("Überlauf!") << QString() << QString();
    QTest::newRow("Überlauf negativ") << QStringList{"-2147483648", "1", "1"} << QStringList{}
                                      << QStringLiteral("Überlauf!") << QString() << QString();
}

void TstGemischteZahlen::nachRechts() {
    QFETCH(QStringList, links);
    QFETCH(QStringList, rechts);
    QFETCH(QString, status0);
    QFETCH(QString, status1);
    QFETCH(QString, status2);

    Fenster f;
    QVERIFY(f.zeige());
    tippe(f.kind("eGZ2"), "8");
    tippe(f.kind("eGN2"), "9");
    for (int i = 0; i < 3; ++i) {
        tippe(f.kind(LinkeSeite[i]), links[i]);
    }
    zeigeFremdenStatus(f);
    QTest::mouseClick(f.kind<QPushButton>("bNachRechts"), Qt::LeftButton);

    QCOMPARE(f.status(Panel::Ergebnis), status0);
    QCOMPARE(f.status(Panel::Meldung), status1);
    QCOMPARE(f.status(Panel::Position), status2);
    const QStringList erwartet = rechts.isEmpty() ? QStringList{"8", "9"} : rechts;
    QCOMPARE((QStringList{f.text("eGZ2"), f.text("eGN2")}), erwartet);
}

void TstGemischteZahlen::nachLinks_data() {
    QTest::addColumn<QStringList>("rechts");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("status0");
    QTest::addColumn<QString>("status2");

    const char* ok = "OK";
    auto zeile = [](const char* name, const QStringList& rechts, const QStringList& links,
                    const char* status0, const QString& status2 = {}) {
        QTest::newRow(name) << rechts << links << QString::fromUtf8(status0) << status2;
    };
    zeile("Vorgabe", {"1", "1"}, {"1", "0", "1"}, ok);
    zeile("7/2", {"7", "2"}, {"3", "1", "2"}, ok);
    zeile("11/4", {"11", "4"}, {"2", "3", "4"}, ok);
    zeile("6/3", {"6", "3"}, {"2", "0", "1"}, ok);
    zeile("6/4", {"6", "4"}, {"1", "1", "2"}, ok);
    zeile("5/7", {"5", "7"}, {"0", "5", "7"}, ok);
    zeile("0/5", {"0", "5"}, {"0", "0", "5"}, ok);
    zeile("-7/2", {"-7", "2"}, {"-3", "1", "2"}, ok);
    zeile("7/-2", {"7", "-2"}, {"-3", "1", "2"}, ok);
    zeile("-7/-2", {"-7", "-2"}, {"3", "1", "2"}, ok);
    zeile("-6/-4", {"-6", "-4"}, {"1", "1", "2"}, ok);
    zeile("-5/7", {"-5", "7"}, {"0", "-5", "7"}, ok);
    zeile("5/-7", {"5", "-7"}, {"0", "5", "-7"}, ok);
    zeile("kleinste Zahl", {"-2147483648", "1"}, {"-2147483648", "0", "1"}, ok);
    zeile("kleinste Zahl durch -2", {"-2147483648", "-2"}, {"1073741824", "0", "1"}, ok);
    zeile("Quotient zu groß", {"-2147483648", "-1"}, {}, "Überlauf!");
    zeile("Nenner 0", {"3", "0"}, {}, "Nenner ist Null!");
    zeile("Fehler im Zähler", {"3+", "2"}, {}, "Fehler!", QStringLiteral("Position 3"));
    zeile("Zähler und Nenner falsch", {"12a", ""}, {}, "Fehler!", QStringLiteral("Position 3"));
}

void TstGemischteZahlen::nachLinks() {
    QFETCH(QStringList, rechts);
    QFETCH(QStringList, links);
    QFETCH(QString, status0);
    QFETCH(QString, status2);

    Fenster f;
    QVERIFY(f.zeige());
    tippe(f.kind("eG"), "7");
    tippe(f.kind("eGZ1"), "8");
    tippe(f.kind("eGN1"), "9");
    tippe(f.kind("eGZ2"), rechts[0]);
    tippe(f.kind("eGN2"), rechts[1]);
    zeigeFremdenStatus(f);
    QTest::mouseClick(f.kind<QPushButton>("bNachLinks"), Qt::LeftButton);

    QCOMPARE(f.status(Panel::Ergebnis), status0);
    QCOMPARE(f.status(Panel::Position), status2);
    const QStringList erwartet = links.isEmpty() ? QStringList{"7", "8", "9"} : links;
    QCOMPARE((QStringList{f.text("eG"), f.text("eGZ1"), f.text("eGN1")}), erwartet);
}

// "<-" then "->" gives back the reduced value, its sign on the numerator.
void TstGemischteZahlen::hinUndZurueck_data() {
    QTest::addColumn<QStringList>("bruch");
    QTest::addColumn<QStringList>("gemischt");
    QTest::addColumn<QStringList>("zurueck");

    QTest::newRow("-14/4") << QStringList{"-14", "4"} << QStringList{"-3", "1", "2"}
                           << QStringList{"-7", "2"};
    QTest::newRow("7/-2") << QStringList{"7", "-2"} << QStringList{"-3", "1", "2"}
                          << QStringList{"-7", "2"};
    QTest::newRow("-6/-4") << QStringList{"-6", "-4"} << QStringList{"1", "1", "2"}
                           << QStringList{"3", "2"};
}

void TstGemischteZahlen::hinUndZurueck() {
    QFETCH(QStringList, bruch);
    QFETCH(QStringList, gemischt);
    QFETCH(QStringList, zurueck);

    Fenster f;
    QVERIFY(f.zeige());
    tippe(f.kind("eGZ2"), bruch[0]);
    tippe(f.kind("eGN2"), bruch[1]);
    QTest::mouseClick(f.kind<QPushButton>("bNachLinks"), Qt::LeftButton);
    QCOMPARE((QStringList{f.text("eG"), f.text("eGZ1"), f.text("eGN1")}), gemischt);
    QTest::mouseClick(f.kind<QPushButton>("bNachRechts"), Qt::LeftButton);
    QCOMPARE((QStringList{f.text("eGZ2"), f.text("eGN2")}), zurueck);
}

void TstGemischteZahlen::tippenRechnetNicht() {
    Fenster f;
    tippe(f.kind("eGN1"), "");
    tippe(f.kind("eGZ2"), "x");
    QCOMPARE(f.status(Panel::Ergebnis), QStringLiteral("OK"));
    QCOMPARE(f.status(Panel::Meldung), QString());
    QCOMPARE(f.status(Panel::Position), QStringLiteral("OK"));
}

QTEST_MAIN(TstGemischteZahlen)
#include "tst_gemischtezahlen.moc"
