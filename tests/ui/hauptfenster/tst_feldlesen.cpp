#include <QTest>

#include "engine/ByteCode.h"
#include "engine/Compiler.h"
#include "ui/hauptfenster/FeldLesen.h"
#include "ui/hauptfenster/StatusLeiste.h"

using FeldLesen::TermWertErgebnis;
using Art = TermWertErgebnis::Art;
using Panel = StatusLeiste::Panel;

namespace {
const QString OperandErwartet = QStringLiteral("Konstante, Variable oder Funktion erwartet");
}

class TstFeldLesen : public QObject {
    Q_OBJECT
private slots:
    void termWert_data();
    void termWert();
    void liesFeldMeldetImStatus_data();
    void liesFeldMeldetImStatus();
    void liesFeldLeertNachFehlerBeidePanels();
    void liesZahlNimmtNurGanzeZahlen_data();
    void liesZahlNimmtNurGanzeZahlen();
};

void TstFeldLesen::termWert_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("wert");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("meldung");

    const int gelesen = int(Art::Gelesen);
    const int termfehler = int(Art::Termfehler);
    const int rechenfehler = int(Art::Rechenfehler);
    QTest::newRow("Produkt") << "2*3" << gelesen << 6 << 0 << QString();
    QTest::newRow("abgeschnitten") << "-7/2" << gelesen << -3 << 0 << QString();
    QTest::newRow("x ist 0") << "x" << gelesen << 0 << 0 << QString();
    QTest::newRow("Y ist 0") << "Y" << gelesen << 0 << 0 << QString();
    QTest::newRow("abs") << "abs(x-3)" << gelesen << 3 << 0 << QString();
    QTest::newRow("kleinste Zahl")
        << "-2147483648" << gelesen << int(-2147483647 - 1) << 0 << QString();
    QTest::newRow("leer") << "" << termfehler << 0 << 1 << OperandErwartet;
    QTest::newRow("offenes Ende") << "2*" << termfehler << 0 << 3 << OperandErwartet;
    QTest::newRow("Buchstabe") << "12a" << termfehler << 0 << 3
                               << QStringLiteral("Operator erwartet");
    QTest::newRow("unbekannt") << "XY" << termfehler << 0 << 3
                               << QStringLiteral("Unbekannte Funktion");
    QTest::newRow("Klammer") << "1+2)" << termfehler << 0 << 4 << QStringLiteral("Klammer-Fehler");
    QTest::newRow("Umlaut zählt ein Zeichen")
        << "1ä" << termfehler << 0 << 2 << QStringLiteral("Operator erwartet");
    QTest::newRow("zu tief verschachtelt")
        << QString(257, QLatin1Char('(')) + "1" + QString(257, QLatin1Char(')')) << termfehler << 0
        << 257 << QStringLiteral("Term zu tief verschachtelt");
    QTest::newRow("Division durch Null")
        << "1/0" << rechenfehler << 0 << 0 << QStringLiteral("Division durch Null");
    QTest::newRow("Summe zu groß") << "2147483647+1" << rechenfehler << 0 << 0
                                   << QStringLiteral("Zahlenbereich überschritten");
    QTest::newRow("Quotient zu groß") << "-2147483648/-1" << rechenfehler << 0 << 0
                                      << QStringLiteral("Zahlenbereich überschritten");
}

void TstFeldLesen::termWert() {
    QFETCH(QString, text);
    QFETCH(int, art);
    QFETCH(int, wert);
    QFETCH(int, position);
    QFETCH(QString, meldung);

    MeinParserXY_Math::TermEngine engine;
    const TermWertErgebnis ergebnis = FeldLesen::TermWert(engine, text);
    QCOMPARE(int(ergebnis.art), art);
    QCOMPARE(ergebnis.wert, wert);
    QCOMPARE(ergebnis.position, position);
    QCOMPARE(ergebnis.meldung, meldung);
}

void TstFeldLesen::liesFeldMeldetImStatus_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fehlgeschlagen");
    QTest::addColumn<int>("wert");
    QTest::addColumn<QString>("panel1");
    QTest::addColumn<QString>("panel2");

    // The caller's value starts at 99: a failed read must leave it.
    QTest::newRow("gelesen") << "7/2" << false << 3 << QString() << QString();
    QTest::newRow("Termfehler") << "2*" << true << 99 << OperandErwartet
                                << QStringLiteral("Position 3");
    QTest::newRow("Rechenfehler leert Position")
        << "1/0" << true << 99 << QStringLiteral("Division durch Null") << QString();
    QTest::newRow("Überlauf") << "65536*65536" << true << 99
                              << QStringLiteral("Zahlenbereich überschritten") << QString();
}

void TstFeldLesen::liesFeldMeldetImStatus() {
    QFETCH(QString, text);
    QFETCH(bool, fehlgeschlagen);
    QFETCH(int, wert);
    QFETCH(QString, panel1);
    QFETCH(QString, panel2);

    MeinParserXY_Math::TermEngine engine;
    StatusLeiste status;
    status.setzeText(Panel::Ergebnis, QStringLiteral("vorher"));
    status.setzeText(Panel::Meldung, QStringLiteral("vorher"));
    status.setzeText(Panel::Position, QStringLiteral("vorher"));
    std::int32_t gelesen = 99;
    QCOMPARE(FeldLesen::LiesFeld(engine, status, text, gelesen), fehlgeschlagen);
    QCOMPARE(gelesen, wert);
    QCOMPARE(status.textIn(Panel::Ergebnis), QStringLiteral("vorher"));
    QCOMPARE(status.textIn(Panel::Meldung), panel1);
    QCOMPARE(status.textIn(Panel::Position), panel2);
}

void TstFeldLesen::liesFeldLeertNachFehlerBeidePanels() {
    MeinParserXY_Math::TermEngine engine;
    StatusLeiste status;
    std::int32_t wert = 0;
    QVERIFY(FeldLesen::LiesFeld(engine, status, QStringLiteral("12a"), wert));
    QCOMPARE(status.textIn(Panel::Position), QStringLiteral("Position 3"));
    QVERIFY(!FeldLesen::LiesFeld(engine, status, QStringLiteral("abs(-5)"), wert));
    QCOMPARE(wert, 5);
    QCOMPARE(status.textIn(Panel::Meldung), QString());
    QCOMPARE(status.textIn(Panel::Position), QString());
}

void TstFeldLesen::liesZahlNimmtNurGanzeZahlen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fehlgeschlagen");
    QTest::addColumn<int>("wert");

    QTest::newRow("Zahl") << "-12" << false << -12;
    QTest::newRow("Blank davor") << " 4" << false << 4;
    QTest::newRow("hexadezimal") << "$1F" << false << 31;
    QTest::newRow("Blank danach") << "4 " << true << 0;
    QTest::newRow("kein Term") << "2*3" << true << 0;
    QTest::newRow("Umlaut") << "4ä" << true << 0;
}

void TstFeldLesen::liesZahlNimmtNurGanzeZahlen() {
    QFETCH(QString, text);
    QFETCH(bool, fehlgeschlagen);
    QFETCH(int, wert);
    std::int32_t gelesen = 99;
    QCOMPARE(FeldLesen::LiesZahl(text, gelesen), fehlgeschlagen);
    QCOMPARE(gelesen, wert);
}

QTEST_MAIN(TstFeldLesen)
#include "tst_feldlesen.moc"
