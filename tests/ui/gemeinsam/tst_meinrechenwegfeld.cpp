#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "blatt/Blattdatei.h"
#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"
#include "ui/gemeinsam/MeinRechenwegFeld.h"
#include "ui/gemeinsam/Wegzeile.h"

namespace {

Rechenweg::Wegurteil geprueft(const std::string& weg) {
    MeinParserXY_Math::TermEngine engine;
    Rechenweg::Aufgabe aufgabe;
    aufgabe.panel = Rechenweg::Panel::Addieren;
    aufgabe.felder = {"1", "2", "1", "3"};
    return Rechenweg::pruefeRechenweg(Rechenweg::loese(aufgabe, engine), weg, {}, engine);
}

}  // namespace

// The field on its own, as a sheet row uses it.
class TstMeinRechenwegFeld : public QObject {
    Q_OBJECT
private slots:
    void tippenMeldetUndLoeschtMarken();
    void markenUndZusammenfassung();
    void eingefuegtNurBisZurHoechstlaenge();
};

// Typed lines are reported and clear the marks; lines set from outside are
// not reported; Ctrl+Enter asks for the check and adds no line.
void TstMeinRechenwegFeld::tippenMeldetUndLoeschtMarken() {
    MeinRechenwegFeld gruppe;
    gruppe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gruppe));
    QSignalSpy bearbeitet(&gruppe, &MeinRechenwegFeld::bearbeitet);
    QSignalSpy pruefen(&gruppe, &MeinRechenwegFeld::pruefenGewuenscht);
    gruppe.setzeText(QStringLiteral("1/2 + 1/3"));
    QCOMPARE(bearbeitet.size(), 0);
    gruppe.zeigeUrteil(geprueft("1/2 + 1/3"));
    QVERIFY(gruppe.hatUrteil());

    gruppe.feld().setFocus();
    gruppe.feld().moveCursor(QTextCursor::End);
    QTest::keyClick(&gruppe.feld(), Qt::Key_Return);
    QTest::keyClick(&gruppe.feld(), Qt::Key_Equal);
    QCOMPARE(bearbeitet.size(), 2);
    QCOMPARE(bearbeitet.back().at(0).toString(), QStringLiteral("1/2 + 1/3\n="));
    QVERIFY(!gruppe.hatUrteil());
    QVERIFY(gruppe.wegzeilen().empty());
    QTest::keyClick(&gruppe.feld(), Qt::Key_Enter, Qt::ControlModifier);
    QCOMPARE(pruefen.size(), 1);
    QCOMPARE(gruppe.text(), QStringLiteral("1/2 + 1/3\n="));
}

// Each part with its mark in sign and words, told in spoken German; the
// teacher's line below, unless the window shows it elsewhere.
void TstMeinRechenwegFeld::markenUndZusammenfassung() {
    MeinRechenwegFeld gruppe;
    gruppe.resize(400, 400);
    gruppe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gruppe));
    const Rechenweg::Wegurteil urteil = geprueft("1/2 + 1/3 = 3/6 + 2/6 = 5/12");
    gruppe.zeigeUrteil(urteil);
    QCOMPARE(gruppe.wegzeilen().size(), std::size_t{3});
    QCOMPARE(gruppe.wegzeilen()[0]->markenText(), QStringLiteral("Aufgabe"));
    QCOMPARE(gruppe.wegzeilen()[1]->markenText(),
             QStringLiteral("✓ richtig: auf den Hauptnenner 6 gebracht"));
    QCOMPARE(gruppe.wegzeilen()[2]->markenText(),
             QStringLiteral("✗ falsch: Nenner addiert: der Nenner bleibt"));
    QAccessibleInterface* dritte = QAccessible::queryAccessibleInterface(gruppe.wegzeilen()[2]);
    QCOMPARE(dritte->text(QAccessible::Name),
             QStringLiteral("Zeile 1: drei Sechstel plus zwei Sechstel gleich fünf Zwölftel. "
                            "Falsch: Nenner addiert, der Nenner bleibt."));
    QCOMPARE(dritte->text(QAccessible::Description), gruppe.wegzeilen()[2]->markenText());
    QVERIFY(gruppe.zusammenfassung().isVisible());
    QCOMPARE(gruppe.zusammenfassung().text(), QString::fromStdString(urteil.zusammenfassung));
    QVERIFY(gruppe.zusammenfassung().text().startsWith("Zeile 1 falsch (Nenner addiert)"));
    gruppe.setzeOhneZusammenfassung(true);
    QVERIFY(!gruppe.zusammenfassung().isVisible());

    gruppe.setzeText(QString());
    QVERIFY(gruppe.wegzeilen().empty());
    QVERIFY(!gruppe.zusammenfassung().isVisible());
}

// A paste beyond what a sheet file keeps of a task's lines is cut at the
// limit, as a line edit cuts it, so that the saved sheet opens again.
void TstMeinRechenwegFeld::eingefuegtNurBisZurHoechstlaenge() {
    MeinRechenwegFeld gruppe;
    gruppe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gruppe));
    gruppe.feld().setFocus();
    QTest::keyClicks(&gruppe.feld(), QStringLiteral("1/2 + 1/3"));
    QTest::keyClick(&gruppe.feld(), Qt::Key_Return);
    QTest::keyClicks(&gruppe.feld(), QStringLiteral("= "));
    const qsizetype vorher = gruppe.text().size();
    QApplication::clipboard()->setText(QString(40000, QLatin1Char('1')));
    QTest::keyClick(&gruppe.feld(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(gruppe.text().size(), qsizetype(Blatt::GroessteWeglaenge));
    QVERIFY(gruppe.text().startsWith(QStringLiteral("1/2 + 1/3\n= 111")));
    QCOMPARE(gruppe.feld().textCursor().position(), int(Blatt::GroessteWeglaenge));
    QVERIFY(vorher < gruppe.text().size());
}

QTEST_MAIN(TstMeinRechenwegFeld)

#include "tst_meinrechenwegfeld.moc"
