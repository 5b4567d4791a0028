#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "Ansicht.h"
#include "Fenster.h"
#include "ui/gemeinsam/Zahlenfeld.h"

namespace {

// The whole text is drawn inside the field: nothing cut at either end, the
// ink as wide as the text in the font the field says it draws with, and a
// minus sign as the first thing drawn.
void pruefeGanzSichtbar(Zahlenfeld& feld) {
    const QString text = feld.text();
    const QFont schrift = feld.zeichenSchrift();
    QVERIFY(QFontInfo(schrift).pixelSize() >= Zahlenfeld::MindestPixel);
    const QFontMetrics metrik(schrift);
    const QRect zeile = feld.textRechteck();
    QVERIFY2(metrik.horizontalAdvance(text) < zeile.width(), qPrintable(text));

    const Tinte tinte(feld, zeile.adjusted(-2, 0, 2, 0));
    QVERIFY(tinte.links >= zeile.left());
    QVERIFY(tinte.rechts <= zeile.right());
    // Faint edge pixels of the outer glyphs may stay under the ink threshold.
    const int breite = tinte.rechts - tinte.links + 1;
    const int soll = metrik.tightBoundingRect(text).width();
    QVERIFY2(
        breite >= soll - 3 && breite <= soll + 1,
        qPrintable(
            QStringLiteral("%1: Tinte %2 px breit, Text %3 px").arg(text).arg(breite).arg(soll)));
    if (text.startsWith(QLatin1Char('-'))) {
        const int strich = metrik.horizontalAdvance(QLatin1Char('-')) / 2;
        const int dicke = std::max(2, QFontInfo(schrift).pixelSize() / 8);
        QVERIFY2(tinte.zeilenMitTinte(tinte.links, tinte.links + strich) <= dicke,
                 qPrintable(text + QStringLiteral(": erstes Zeichen kein Minus")));
    }
}

}  // namespace

class TstZahlenfeld : public QObject {
    Q_OBJECT
private slots:
    void ganzSichtbar_data();
    void ganzSichtbar();
    void mitFokusRollenOhneFokusGanz();
};

// Each row works the window by keys and clicks and then expects `feld` to
// hold `text` and to show it whole.
void TstZahlenfeld::ganzSichtbar_data() {
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");

    const QString kleinste = QStringLiteral("-2147483648");
    auto zeile = [](const char* name, QStringList schritte, const char* feld, const QString& text) {
        QTest::newRow(name) << schritte << QString::fromLatin1(feld) << text;
    };
    zeile("Kürzen Zähler", {"eZ1=-2147483648", "eN1=1"}, "eZ2", kleinste);
    zeile("Kürzen Nenner", {"eZ1=1", "eN1=-2147483648"}, "eN2", kleinste);
    zeile("Erweitern", {"eZ3=-1", "eN3=-1", "eN4=-2147483648"}, "eZ4", kleinste);
    zeile("Subtrahieren 0/1 - 2147483647/1", {"eSZ1=0", "eSN1=1", "eSZ2=2147483647", "eSN2=1"},
          "eSZ3", QStringLiteral("-2147483647"));
    for (const char p : {'A', 'S', 'M', 'D'}) {
        const QString e = QStringLiteral("e") + QLatin1Char(p);
        const QStringList zaehler{e + "Z1=-2147483648", e + "N1=1", e + "Z2=1", e + "N2=1"};
        const QStringList nenner{e + "Z1=1", e + "N1=-2147483648", e + "Z2=1", e + "N2=1"};
        const bool plusMinus = p == 'A' || p == 'S';
        QTest::newRow(qPrintable(e + "Z3"))
            << (plusMinus ? QStringList{e + "Z1=-2147483648", e + "N1=1", e + "Z2=0", e + "N2=1"}
                          : zaehler)
            << e + "Z3" << kleinste;
        QTest::newRow(qPrintable(e + "N3"))
            << (plusMinus ? QStringList{e + "Z1=1", e + "N1=-2147483648", e + "Z2=0", e + "N2=1"}
                          : nenner)
            << e + "N3" << kleinste;
    }
    zeile("Term Zähler", {"eTerm=-2147483648"}, "e4TZ", kleinste);
    zeile("Term Nenner", {"eTerm=1/-2147483648"}, "e4TN", kleinste);

    zeile("<- -2001/2", {"eGZ2=-2001", "eGN2=2", "<-"}, "eG", QStringLiteral("-1000"));
    zeile("<- 12345/1", {"eGZ2=12345", "eGN2=1", "<-"}, "eG", QStringLiteral("12345"));
    zeile("<- -1000000000/1", {"eGZ2=-1000000000", "eGN2=1", "<-"}, "eG",
          QStringLiteral("-1000000000"));
    zeile("<- kleinste ganze Zahl", {"eGZ2=-2147483648", "eGN2=1", "<-"}, "eG", kleinste);
    zeile("<- 1/-123456789", {"eGZ2=1", "eGN2=-123456789", "<-"}, "eGN1",
          QStringLiteral("-123456789"));
    zeile("<- Nenner -2147483648", {"eGZ2=1", "eGN2=-2147483648", "<-"}, "eGN1", kleinste);
    zeile("<- Rest", {"eGZ2=-2147483646", "eGN2=2147483647", "<-"}, "eGZ1",
          QStringLiteral("-2147483646"));
    zeile("-> Zähler", {"eG=-2147483648", "eGZ1=0", "eGN1=1", "->"}, "eGZ2", kleinste);
    zeile("-> Nenner", {"eG=0", "eGZ1=1", "eGN1=-2147483648", "->"}, "eGN2", kleinste);
}

void TstZahlenfeld::ganzSichtbar() {
    QFETCH(QStringList, schritte);
    QFETCH(QString, feld);
    QFETCH(QString, text);

    Fenster f;
    QVERIFY(f.zeige());
    QVERIFY(fuehreAus(f, schritte));
    auto* zahlenfeld = f.kind<Zahlenfeld>(feld);
    QCOMPARE(zahlenfeld->text(), text);
    QVERIFY(!zahlenfeld->hasFocus());
    pruefeGanzSichtbar(*zahlenfeld);
}

// While the user types a number too wide for the field, the field keeps
// its font and scrolls to the cursor; leaving it shows the number whole.
void TstZahlenfeld::mitFokusRollenOhneFokusGanz() {
    Fenster f;
    QVERIFY(f.zeige());
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    auto* feld = f.kind<Zahlenfeld>(QStringLiteral("eAZ1"));
    const QPoint mitte = feld->mapTo(&f.form, feld->rect().center());
    QCOMPARE(QApplication::widgetAt(f.form.mapToGlobal(mitte)), feld);
    QTest::mouseClick(f.form.windowHandle(), Qt::LeftButton, {}, mitte);
    QVERIFY(feld->hasFocus());

    tippe(feld, QStringLiteral("-2147483648"));
    QCOMPARE(feld->zeichenSchrift(), feld->font());
    QVERIFY(QFontMetrics(feld->font()).horizontalAdvance(feld->text()) >
            feld->textRechteck().width());
    QCOMPARE(feld->cursorPosition(), feld->text().size());
    // The field settles its scroll offset when it paints.
    feld->repaint();
    const QRect zeile = feld->textRechteck();
    QCOMPARE(feld->cursorPositionAt(QPoint(zeile.right(), zeile.center().y())),
             feld->text().size());
    QVERIFY(feld->cursorPositionAt(QPoint(zeile.left(), zeile.center().y())) > 0);

    QTest::keyClick(feld, Qt::Key_Tab);
    QVERIFY(!feld->hasFocus());
    pruefeGanzSichtbar(*feld);
}

QTEST_MAIN(TstZahlenfeld)
#include "tst_zahlenfeld.moc"
