/*
 * Checks that the quick guide's text field has an accessible name, asking Qt's accessibility
 * interface as assistive software would.
 */
#include <QAccessible>
#include <QTest>
#include <QTextEdit>

#include "app/Programmfenster.h"

// What a screen reader is told about the program's secondary windows.
class TstZugaenglichkeit : public QObject {
    Q_OBJECT
private slots:
    void kurzanleitungstextHatNamen();
};

void TstZugaenglichkeit::kurzanleitungstextHatNamen() {
    MeinParserXY_Math::TermEngine engine;
    Programmfenster fenster(engine);
    auto* text = fenster.kurzanleitung().findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
    QVERIFY(text);
    // The interface is queried directly, so the test needs neither a shown window nor a running
    // screen reader.
    QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name),
             QStringLiteral("Kurzanleitung"));
}

QTEST_MAIN(TstZugaenglichkeit)
#include "tst_zugaenglichkeit.moc"
