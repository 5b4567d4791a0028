#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <algorithm>

#include "Fenster.h"

using Panel = StatusLeiste::Panel;

namespace {
const QString OperandErwartet = QStringLiteral("Konstante, Variable oder Funktion erwartet");

QString termFehler(int position, const QString& art) {
    return QStringLiteral("Fehler im Term! Position: %1  Art: %2").arg(position).arg(art);
}

// Where the "^" of the caret label starts, in the term field's coordinates.
int pfeilLinks(Fenster& f) {
    auto* pfeil = f.kind<QLabel>("lPos");
    const QString text = pfeil->text();
    const int leer = QFontMetrics(pfeil->font()).horizontalAdvance(text.chopped(1));
    return pfeil->mapTo(&f.form, QPoint(leer, 0)).x() -
           f.kind("eTerm")->mapTo(&f.form, QPoint()).x();
}

// Where the field draws the left edge of its character `zeichen` (1-based;
// past the end in steps of a blank), taken from the field's own text cursor:
// the field centres its cursor rectangle on the cursor line.
int zeichenLinksLautCursor(QLineEdit& feld, int zeichen) {
    const QRect cursor = feld.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int cursorLinie = cursor.left() + cursor.width() / 2;
    const QString text = feld.text();
    const QFontMetrics metrik(feld.font());
    const int davor = zeichen - 1;
    const int imText = std::min(davor, static_cast<int>(text.size()));
    return cursorLinie - metrik.horizontalAdvance(text.left(feld.cursorPosition())) +
           metrik.horizontalAdvance(text.left(imText)) +
           (davor - imText) * metrik.horizontalAdvance(QLatin1Char(' '));
}
}  // namespace

// Each row pastes one term into a fresh window (one change of the field),
// whose term panel shows 1 over 1 from start-up.
class TstTerm : public QObject {
    Q_OBJECT
private slots:
    void aenderung_data();
    void aenderung();
    void pfeilStehtUnterDemFehler_data();
    void pfeilStehtUnterDemFehler();
    void leererTermBehaeltPfeilUndErgebnis();
    void naechsteTasteLoeschtPfeil_data();
    void naechsteTasteLoeschtPfeil();
    void tippenPiepstBeiJedemFehler();
    void schulzeichenWieAsciiZeichen_data();
    void schulzeichenWieAsciiZeichen();
};

void TstTerm::aenderung_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("status2");
    QTest::addColumn<int>("leerzeichen");  // -1: no caret
    QTest::addColumn<QString>("zaehler");
    QTest::addColumn<QString>("nenner");
    QTest::addColumn<int>("pieptoene");

    const QString ok = QStringLiteral("OK");
    QTest::newRow("2/4") << "2/4" << ok << -1 << "1"
                         << "2" << 0;
    QTest::newRow("1/3+1/6") << "1/3+1/6" << ok << -1 << "1"
                             << "2" << 0;
    QTest::newRow("3*4/6") << "3*4/6" << ok << -1 << "2"
                           << "1" << 0;
    QTest::newRow("x") << "x" << ok << -1 << "0"
                       << "1" << 0;
    QTest::newRow("Y+1") << "Y+1" << ok << -1 << "1"
                         << "1" << 0;
    QTest::newRow("1/-2") << "1/-2" << ok << -1 << "1"
                          << "-2" << 0;
    QTest::newRow("genau") << "1/100000+1/100000" << ok << -1 << "1"
                           << "50000" << 0;
    QTest::newRow("1+") << "1+" << termFehler(3, OperandErwartet) << 3 << "1"
                        << "1" << 1;
    QTest::newRow("(1+2") << "(1+2" << termFehler(5, QStringLiteral("\")\" erwartet")) << 5 << "1"
                          << "1" << 1;
    QTest::newRow("1+2)") << "1+2)" << termFehler(4, QStringLiteral("Klammer-Fehler")) << 4 << "1"
                          << "1" << 1;
    QTest::newRow("Blank") << "1 2" << termFehler(2, QStringLiteral("Operator erwartet")) << 2
                           << "1"
                           << "1" << 1;
    QTest::newRow("Umlaut") << QStringLiteral("12ä+1")
                            << termFehler(3, QStringLiteral("Operator erwartet")) << 3 << "1"
                            << "1" << 1;
    QTest::newRow("zu tief verschachtelt")
        << QString(257, QLatin1Char('(')) + "1" + QString(257, QLatin1Char(')'))
        << termFehler(257, QStringLiteral("Term zu tief verschachtelt")) << 257 << "1"
        << "1" << 1;
    QTest::newRow("1/0") << "1/0"
                         << "Fehler im Term! Art: Division durch Null" << -1 << "1"
                         << "1" << 1;
    QTest::newRow("0/0") << "0/0"
                         << "Fehler im Term! Art: Division durch Null" << -1 << "1"
                         << "1" << 1;
    QTest::newRow("1/2/(1/0)") << "1/2/(1/0)"
                               << "Fehler im Term! Art: Division durch Null" << -1 << "1"
                               << "1" << 1;
    QTest::newRow("Überlauf") << "2147483647+1"
                              << QStringLiteral("Fehler im Term! Art: Zahlenbereich überschritten")
                              << -1 << "1"
                              << "1" << 1;
    QTest::newRow("Überlauf in ABS")
        << "abs(-2147483648)" << QStringLiteral("Fehler im Term! Art: Zahlenbereich überschritten")
        << -1 << "1"
        << "1" << 1;
}

void TstTerm::aenderung() {
    QFETCH(QString, term);
    QFETCH(QString, status2);
    QFETCH(int, leerzeichen);
    QFETCH(QString, zaehler);
    QFETCH(QString, nenner);
    QFETCH(int, pieptoene);

    Fenster f;
    QVERIFY(f.zeige());
    fuegeEin(f.kind("eTerm"), term);
    QCOMPARE(f.text("eTerm"), term);
    QCOMPARE(f.status(Panel::Position), status2);
    QCOMPARE(f.status(Panel::Ergebnis), QStringLiteral("OK"));
    QCOMPARE(f.status(Panel::Meldung), QString());
    const QString pfeil =
        leerzeichen < 0 ? QString() : QString(leerzeichen, QLatin1Char(' ')) + QLatin1Char('^');
    QCOMPARE(f.kind<QLabel>("lPos")->text(), pfeil);
    QCOMPARE(f.text("e4TZ"), zaehler);
    QCOMPARE(f.text("e4TN"), nenner);
    QCOMPARE(f.pieptoene, pieptoene);
}

void TstTerm::pfeilStehtUnterDemFehler_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("cursorAmAnfang");

    const QString langerTerm =
        QStringLiteral("1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18+19+20+21+22");
    QTest::newRow("erstes Zeichen") << ")" << 1 << true;
    QTest::newRow("mitten") << "12a+4" << 3 << true;
    QTest::newRow("hinter dem Ende") << "(1+2)*" << 7 << true;
    QTest::newRow("nach Umlaut") << QStringLiteral("ä") << 1 << true;
    QTest::newRow("weit rechts") << "1+2+3+4+5+6+7+8+9+10+11+12+" << 28 << true;
    // Longer than the field: with the cursor at the end the text is scrolled.
    QTest::newRow("gescrollt, am Ende") << langerTerm + "+" << langerTerm.size() + 2 << false;
    QTest::newRow("gescrollt, mitten") << langerTerm + "a" << langerTerm.size() + 1 << false;
    // Scrolled while pasting, then back to the start by the cursor.
    QTest::newRow("gescrollt, Cursor am Anfang") << "12a+" + langerTerm << 3 << true;
}

// The "^" must start exactly where the field draws character n (or the cell
// after the text), at the field's scroll offset of the moment.
void TstTerm::pfeilStehtUnterDemFehler() {
    QFETCH(QString, term);
    QFETCH(int, position);
    QFETCH(bool, cursorAmAnfang);

    Fenster f;
    QVERIFY(f.zeige());
    QLineEdit* feld = f.kind("eTerm");
    fuegeEin(feld, term);
    if (cursorAmAnfang) {
        feld->setCursorPosition(0);
    }
    // The field scrolls when it paints; the caret must still be right then.
    QCoreApplication::processEvents();
    auto* pfeil = f.kind<QLabel>("lPos");
    QCOMPARE(pfeil->text(), QString(position, QLatin1Char(' ')) + QLatin1Char('^'));
    QCOMPARE(pfeil->y(), feld->geometry().bottom() + 1);
    QVERIFY(pfeil->width() >= QFontMetrics(pfeil->font()).horizontalAdvance(pfeil->text()));
    QCOMPARE(pfeilLinks(f), zeichenLinksLautCursor(*feld, position));
}

void TstTerm::leererTermBehaeltPfeilUndErgebnis() {
    Fenster f;
    fuegeEin(f.kind("eTerm"), "6/4");
    fuegeEin(f.kind("eTerm"), "6/4*");
    QCOMPARE(f.pieptoene, 1);
    tippe(f.kind("eTerm"), "");
    QCOMPARE(f.pieptoene, 2);
    QCOMPARE(f.status(Panel::Position), QStringLiteral("Funktionsterm leer!"));
    QCOMPARE(f.kind<QLabel>("lPos")->text(), QStringLiteral("     ^"));
    QCOMPARE(f.text("e4TZ"), QStringLiteral("3"));
    QCOMPARE(f.text("e4TN"), QStringLiteral("2"));
}

void TstTerm::naechsteTasteLoeschtPfeil_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<char>("taste");
    QTest::addColumn<QString>("status2");
    QTest::addColumn<QString>("zaehler");
    QTest::addColumn<int>("pieptoene");

    QTest::newRow("korrigiert") << "1+" << '5' << "OK"
                                << "6" << 1;
    QTest::newRow("Rechenfehler") << "1/" << '0' << "Fehler im Term! Art: Division durch Null"
                                  << "1" << 2;
}

// After a compile error's caret, the next key makes the term compile: right
// or failing in the evaluation, the caret goes.
void TstTerm::naechsteTasteLoeschtPfeil() {
    QFETCH(QString, term);
    QFETCH(char, taste);
    QFETCH(QString, status2);
    QFETCH(QString, zaehler);
    QFETCH(int, pieptoene);

    Fenster f;
    fuegeEin(f.kind("eTerm"), term);
    QCOMPARE(f.kind<QLabel>("lPos")->text(), QStringLiteral("   ^"));
    QTest::keyClick(f.kind("eTerm"), taste);
    QCOMPARE(f.status(Panel::Position), status2);
    QCOMPARE(f.kind<QLabel>("lPos")->text(), QString());
    QCOMPARE(f.text("e4TZ"), zaehler);
    QCOMPARE(f.pieptoene, pieptoene);
}

void TstTerm::tippenPiepstBeiJedemFehler() {
    Fenster f;
    tippe(f.kind("eTerm"), "(1+2)");
    // "(", "(1", "(1+", "(1+2" are unfinished; "(1+2)" is correct.
    QCOMPARE(f.pieptoene, 4);
    QCOMPARE(f.text("e4TZ"), QStringLiteral("3"));
    QCOMPARE(f.status(Panel::Position), QStringLiteral("OK"));
}

void TstTerm::schulzeichenWieAsciiZeichen_data() {
    QTest::addColumn<QString>("schulzeichen");
    QTest::addColumn<QString>("ascii");
    QTest::addColumn<QString>("status2");

    QTest::newRow("Doppelpunkt") << "3:4:9:8"
                                 << "3/4/9/8"
                                 << "OK";
    QTest::newRow("Malpunkt") << QStringLiteral("2·3") << "2*3"
                              << "OK";
    QTest::newRow("Malkreuz, Punkt vor Strich") << QStringLiteral("1+2×3:4") << "1+2*3/4"
                                                << "OK";
    QTest::newRow("Doppelpunkt mit Leerzeichen")
        << "3/4 : 9/8"
        << "3/4 / 9/8" << termFehler(4, QStringLiteral("Operator erwartet"));
    QTest::newRow("nichts nach dem Doppelpunkt") << "(1:)"
                                                 << "(1/)" << termFehler(4, OperandErwartet);
    QTest::newRow("zwei Malpunkte")
        << QStringLiteral("2··3") << "2**3" << termFehler(3, QStringLiteral("Unbekannte Funktion"));
    QTest::newRow("durch null") << "1:0"
                                << "1/0"
                                << "Fehler im Term! Art: Division durch Null";
}

// Typed key by key, a term with ":" "·" "×" behaves as the same term with
// "/" and "*" typed (a ":" not before a fraction): the same value, message,
// caret and beeps on the way.
void TstTerm::schulzeichenWieAsciiZeichen() {
    QFETCH(QString, schulzeichen);
    QFETCH(QString, ascii);
    QFETCH(QString, status2);

    Fenster vorbild;
    tippe(vorbild.kind("eTerm"), ascii);
    QCOMPARE(vorbild.status(Panel::Position), status2);

    Fenster f;
    tippe(f.kind("eTerm"), schulzeichen);
    QCOMPARE(f.text("eTerm"), schulzeichen);
    QCOMPARE(f.status(Panel::Position), status2);
    QCOMPARE(f.kind<QLabel>("lPos")->text(), vorbild.kind<QLabel>("lPos")->text());
    QCOMPARE(f.text("e4TZ"), vorbild.text("e4TZ"));
    QCOMPARE(f.text("e4TN"), vorbild.text("e4TN"));
    QCOMPARE(f.pieptoene, vorbild.pieptoene);
}

QTEST_MAIN(TstTerm)
#include "tst_term.moc"
