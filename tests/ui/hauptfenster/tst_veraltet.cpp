/*
 * Drives the main window through typed input and clicks and checks that result fields which no
 * longer match their input are marked stale, in colour and for screen readers. The data method
 * holds the scenarios as lists of small text commands, and the test method interprets them one
 * after another in a single window, so a step builds on what the steps before it left behind.
 * Steps that act go to the shared window helper; steps that expect something look the field up by
 * name, compare its text and hand it to the check for ink and accessibility.
 */
#include <QAccessible>
#include <QTest>

#include "Ansicht.h"
#include "Fenster.h"
#include "ui/gemeinsam/Zahlenfeld.h"

using Panel = StatusLeiste::Panel;

class TstVeraltet : public QObject {
    Q_OBJECT
private slots:
    void ergebnisfelder_data();
    void ergebnisfelder();
};

namespace {

// A result field drawn normally has black text; a stale one grey text, and
// screen readers hear "veraltet" instead of the result.
void pruefe(Zahlenfeld& feld, bool veraltet, const QString& schritt) {
    // The step alone does not say what the field really showed, so its text goes into the failure
    // message as well.
    const QString wo = schritt + QStringLiteral(": ") + feld.text();
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&feld);
    QVERIFY(zugang != nullptr);
    const QString beschreibung = zugang->text(QAccessible::Description);
    if (veraltet) {
        // A stale field must be described by exactly this word; a description that still carried
        // the old result would fail here.
        QCOMPARE(beschreibung, QStringLiteral("veraltet"));
    } else {
        // A typed field and the "?" of Erweitern are not described.
        QVERIFY2(beschreibung.isEmpty() || beschreibung.startsWith(QStringLiteral("Ergebnis: ")),
                 qPrintable(wo + " " + beschreibung));
    }
    QCOMPARE(zugang->text(QAccessible::Value), feld.text());
    // Lower means darker. Normal text has to reach below 60 and stale text has to stay between 100
    // and 234, so the range from 60 to 99 fails in both states. The upper bound keeps a field with
    // hardly any visible ink from passing as grey.
    const int dunkelste = Tinte(feld, feld.textRechteck()).dunkelste;
    if (veraltet) {
        QVERIFY2(dunkelste >= 100 && dunkelste < 235, qPrintable(wo));
    } else {
        QVERIFY2(dunkelste < 60, qPrintable(wo));
    }
}

}  // namespace

// Each row runs its steps in a fresh window: "feld=text" types, "->" and
// "<-" click, "grau:feld=text" and "normal:feld=text" expect the field to
// show the text greyed out as stale or normally.
void TstVeraltet::ergebnisfelder_data() {
    QTest::addColumn<QStringList>("schritte");

    // 1/2 + 1/3 = 5/6. With the denominator 0 there is no new sum, so 5 and 6 stay but turn grey;
    // typing the 3 again makes the same texts valid.
    QTest::newRow("Addieren, Nenner 0 und zurück") << QStringList{
        "eAZ1=1", "eAN1=2",      "eAZ2=1",      "eAN2=3", "normal:eAZ3=5", "normal:eAN3=6",
        "eAN2=0", "grau:eAZ3=5", "grau:eAN3=6", "eAN2=3", "normal:eAZ3=5", "normal:eAN3=6"};
    // -2147483647 - 1 is the smallest 32-bit integer and still fits. Taking away 2 would give
    // -2147483649, so the previous difference stays, greyed.
    QTest::newRow("Subtrahieren, Überlauf") << QStringList{"eSZ1=-2147483647",
                                                           "eSN1=1",
                                                           "eSZ2=1",
                                                           "eSN2=1",
                                                           "normal:eSZ3=-2147483648",
                                                           "eSZ2=2",
                                                           "grau:eSZ3=-2147483648",
                                                           "grau:eSN3=1"};
    // "3+" cannot be read as a number, so the product 2/3 from before is left standing as stale.
    QTest::newRow("Multiplizieren, Lesefehler") << QStringList{
        "eMZ1=2", "eMN1=3", "normal:eMZ3=2", "eMN1=3+", "grau:eMZ3=2", "grau:eMN3=3"};
    QTest::newRow("Dividieren durch 0")
        << QStringList{"eDZ1=1",      "eDN1=2", "eDZ2=0",        "grau:eDZ3=1",
                       "grau:eDN3=2", "eDZ2=1", "normal:eDZ3=1", "normal:eDN3=2"};
    // 4/6 gives 2/3, the denominator 0 leaves that grey, and 4/8 then replaces it with a valid
    // 1/2.
    QTest::newRow("Kürzen, Nenner 0")
        << QStringList{"eZ1=4",      "eN1=6", "normal:eZ2=2", "eN1=0",       "grau:eZ2=2",
                       "grau:eN2=3", "eN1=8", "normal:eZ2=1", "normal:eN2=2"};
    // 1/2 widened to sixths has the numerator 3. Thirds are impossible because 3 is no multiple of
    // 2, and that "?" is a valid answer. It goes stale like a number once the target is 0, and so
    // does the 2 when "x" is typed.
    QTest::newRow("Erweitern, ? ist ein Ergebnis")
        << QStringList{"eZ3=1", "eN3=2",      "eN4=6", "normal:eZ4=3", "eN4=3", "normal:eZ4=?",
                       "eN4=0", "grau:eZ4=?", "eN4=4", "normal:eZ4=2", "eN3=x", "grau:eZ4=2"};
    // Terms are typed key by key: the last correct prefix leaves its result.
    QTest::newRow("Term, Fehler im Term") << QStringList{
        "eTerm=1/3+", "grau:e4TZ=1", "grau:e4TN=3", "eTerm=1/4", "normal:e4TZ=1", "normal:e4TN=4"};
    // After the key "2" the result is 2/1; "2/" and "2/0" give none, so 2 and 1 stay in grey. An
    // emptied term likewise leaves the 5/1 before it as stale.
    QTest::newRow("Term, Rechenfehler und leer")
        << QStringList{"eTerm=2/0",     "grau:e4TZ=2", "grau:e4TN=1", "eTerm=5",
                       "normal:e4TZ=5", "eTerm=",      "grau:e4TZ=5", "grau:e4TN=1"};
    // 7/2 becomes 3 1/2. With the denominator 0 the next click fails and greys the whole left
    // side, its target, while the typed fields on the right stay normal.
    QTest::newRow("<- scheitert, -> bleibt") << QStringList{"eGZ2=7",
                                                            "eGN2=2",
                                                            "<-",
                                                            "normal:eG=3",
                                                            "eGN2=0",
                                                            "<-",
                                                            "grau:eG=3",
                                                            "grau:eGZ1=1",
                                                            "grau:eGN1=2",
                                                            "normal:eGZ2=7",
                                                            "normal:eGN2=0",
                                                            "eGN2=2",
                                                            "<-",
                                                            "normal:eG=3",
                                                            "normal:eGZ1=1",
                                                            "normal:eGN1=2"};
    // 1 1/2 becomes 3/2, then the denominator 0 on the left makes the right side stale. The old
    // 3/2 is still there to convert back: it overwrites the 0 with 2, and since both sides agree
    // again, both are normal.
    QTest::newRow("-> scheitert, <- macht beide Seiten gültig") << QStringList{"eG=1",
                                                                               "eGZ1=1",
                                                                               "eGN1=2",
                                                                               "->",
                                                                               "normal:eGZ2=3",
                                                                               "eGN1=0",
                                                                               "->",
                                                                               "grau:eGZ2=3",
                                                                               "grau:eGN2=2",
                                                                               "normal:eG=1",
                                                                               "<-",
                                                                               "normal:eG=1",
                                                                               "normal:eGZ1=1",
                                                                               "normal:eGN1=2",
                                                                               "normal:eGZ2=3",
                                                                               "normal:eGN2=2"};
    // Typing into one stale field clears the mark of that field alone: eG turns normal while eGZ1
    // beside it stays grey.
    QTest::newRow("Getippt ist nie veraltet") << QStringList{
        "eGN2=0", "<-", "grau:eG=1", "grau:eGZ1=0", "eG=5", "normal:eG=5", "grau:eGZ1=0"};
}

void TstVeraltet::ergebnisfelder() {
    QFETCH(QStringList, schritte);

    Fenster f;
    QVERIFY(f.zeige());
    for (const QString& schritt : schritte) {
        // A colon anywhere makes the step an expectation, so text to be typed must not contain
        // one.
        const qsizetype doppelpunkt = schritt.indexOf(QLatin1Char(':'));
        if (doppelpunkt < 0) {
            QVERIFY2(fuehreAus(f, {schritt}), qPrintable(schritt));
            continue;
        }
        // Splits at the first "=": "grau:eG=3" gives the field eG and the text 3.
        const QString feldUndText = schritt.mid(doppelpunkt + 1);
        const qsizetype gleich = feldUndText.indexOf(QLatin1Char('='));
        auto* feld = f.kind<Zahlenfeld>(feldUndText.left(gleich));
        QCOMPARE(feld->text(), feldUndText.mid(gleich + 1));
        pruefe(*feld, schritt.startsWith(QLatin1String("grau")), schritt);
        // A failed check inside pruefe returns from pruefe alone. Without this line the remaining
        // steps would run on and bury the first failure under later ones.
        if (QTest::currentTestFailed()) return;
    }
}

QTEST_MAIN(TstVeraltet)
#include "tst_veraltet.moc"
