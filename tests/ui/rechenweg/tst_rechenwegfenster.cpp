// The "Rechenweg" window follows the task in the main window: the panel
// with the focus, every key typed, the mixed-number buttons, and a result
// line that agrees with the panel's result fields.
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <random>

#include "RechenwegTest.h"
#include "Teststart.h"

using Rechenweg::Panel;

class TstRechenwegFenster : public QObject {
    Q_OBJECT
private slots:
    void init();

    void tippenZeigtRechenweg_data();
    void tippenZeigtRechenweg();
    void folgtDemFokus();
    void gemischteZahlenFolgenDenKnoepfen();
    void ergebnisGleichPanelergebnis();
    void hauptfensterformUnterDemErgebnis();
};

// QTest calls this before every test function and again before every data row, so a remembered
// position or open state cannot leak from one row to the next.
void TstRechenwegFenster::init() { QSettings().clear(); }

void TstRechenwegFenster::tippenZeigtRechenweg_data() {
    QTest::addColumn<Texte>("texte");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("Addieren, verschiedene Nenner")
        << Texte{{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}} << int(Panel::Addieren)
        << "Addieren"
        << "Ergebnis: 5/6";
    QTest::newRow("Subtrahieren, negatives Ergebnis")
        << Texte{{"eSZ1", "1"}, {"eSN1", "4"}, {"eSZ2", "3"}, {"eSN2", "4"}}
        << int(Panel::Subtrahieren) << "Subtrahieren"
        << "Ergebnis: -1/2";
    QTest::newRow("Multiplizieren mit Term im Feld")
        << Texte{{"eMZ1", "2*3"}, {"eMN1", "4"}, {"eMZ2", "2"}, {"eMN2", "9"}}
        << int(Panel::Multiplizieren) << "Multiplizieren"
        << "Ergebnis: 1/3";
    QTest::newRow("Dividieren")
        << Texte{{"eDZ1", "3"}, {"eDN1", "4"}, {"eDZ2", "-5"}, {"eDN2", "6"}}
        << int(Panel::Dividieren) << "Dividieren"
        << "Ergebnis: -9/10\nIm Hauptfenster steht 9/-10; das ist derselbe Bruch.";
    QTest::newRow("Kürzen") << Texte{{"eZ1", "12"}, {"eN1", "18"}} << int(Panel::Kuerzen)
                            << "Kürzen"
                            << "Ergebnis: 2/3";
    QTest::newRow("Erweitern") << Texte{{"eZ3", "3"}, {"eN3", "4"}, {"eN4", "20"}}
                               << int(Panel::Erweitern) << "Erweitern"
                               << "Ergebnis: 15/20";
    QTest::newRow("Term mit Klammern")
        << Texte{{"eTerm", "(1+2)*3/4-5"}} << int(Panel::Term) << "Vier Grundrechenarten gemischt"
        << "Ergebnis: -11/4";
    QTest::newRow("Nenner Null")
        << Texte{{"eAZ1", "1"}, {"eAN1", "0"}} << int(Panel::Addieren) << "Addieren"
        << "Kein Ergebnis: Ein Nenner ist 0, durch 0 kann man nicht teilen.";
    QTest::newRow("Division durch Null im Term")
        << Texte{{"eTerm", "1/(2-2)"}} << int(Panel::Term) << "Vier Grundrechenarten gemischt"
        << "Kein Ergebnis: Der Term hat keinen Wert (Division durch Null).";
    QTest::newRow("breiteste Werte")
        << Texte{{"eAZ1", "-2147483648"}, {"eAN1", "1"}, {"eAZ2", "-1"}, {"eAN2", "1"}}
        << int(Panel::Addieren) << "Addieren"
        << "Kein Ergebnis: Das Ergebnis passt nicht in den Zahlenbereich.";
}

void TstRechenwegFenster::tippenZeigtRechenweg() {
    QFETCH(Texte, texte);
    QFETCH(int, panel);
    QFETCH(QString, titel);
    QFETCH(QString, ergebnis);
    RechenwegTest f;
    QVERIFY(f.zeigeAktiv());
    f.oeffneMitF2();
    f.tippeAlle(texte);
    QCOMPARE(f.rechenweg().windowTitle(), QStringLiteral("Rechenweg – ") + titel);
    QCOMPARE(f.vorgelesen(), erwartet(f.form.aufgabe(Panel(panel))));
    QCOMPARE(abErgebnis(f.vorgelesen()), ergebnis);
    QCOMPARE(f.ansicht().klartext(), f.vorgelesen());
}

void TstRechenwegFenster::folgtDemFokus() {
    RechenwegTest f;
    QVERIFY(f.zeigeAktiv());
    f.oeffneMitF2();
    tippe(f.kind("eAZ1"), "");  // typed without focus: the window stays on "Kürzen"
    QCOMPARE(f.rechenweg().windowTitle(), QStringLiteral("Rechenweg – Kürzen"));

    klicke(f.kind("eDN2"));
    QCOMPARE(f.rechenweg().windowTitle(), QStringLiteral("Rechenweg – Dividieren"));
    QCOMPARE(f.vorgelesen(), erwartet(f.form.aufgabe(Panel::Dividieren)));

    QTest::keyClick(f.kind("eDN2"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.kind("eTerm"));
    QCOMPARE(f.rechenweg().windowTitle(),
             QStringLiteral("Rechenweg – Vier Grundrechenarten gemischt"));
    tippe(f.kind("eTerm"), "2*(3+4)");
    QCOMPARE(abErgebnis(f.vorgelesen()),
             QStringLiteral("Ergebnis: 14\nIm Hauptfenster steht 14/1; das ist dieselbe Zahl."));

    // The "Ende" button belongs to no panel: the window stays with the term.
    QTest::keyClick(f.kind("eTerm"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.kind<QPushButton>("bEnde"));
    QCOMPARE(f.form.rechenwegPanel(), Panel::Term);

    QTest::keyClick(f.kind<QPushButton>("bEnde"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.kind("eZ1"));
    QCOMPARE(f.rechenweg().windowTitle(), QStringLiteral("Rechenweg – Kürzen"));
}

void TstRechenwegFenster::gemischteZahlenFolgenDenKnoepfen() {
    RechenwegTest f;
    QVERIFY(f.zeigeAktiv());
    f.oeffneMitF2();
    f.tippeAlle({{"eG", "2"}, {"eGZ1", "3"}, {"eGN1", "4"}});
    klicke(f.kind<QPushButton>("bNachRechts"));
    QCOMPARE(f.text("eGZ2"), QStringLiteral("11"));
    QCOMPARE(f.form.rechenwegPanel(), Panel::GemischtZuBruch);
    QCOMPARE(f.rechenweg().windowTitle(), QStringLiteral("Rechenweg – Gemischte Zahl → Bruch"));
    QCOMPARE(f.vorgelesen(), erwartet({Panel::GemischtZuBruch, {"2", "3", "4"}}));
    QCOMPARE(abErgebnis(f.vorgelesen()), QStringLiteral("Ergebnis: 11/4"));

    f.tippeAlle({{"eGZ2", "-7"}, {"eGN2", "2"}});
    klicke(f.kind<QPushButton>("bNachLinks"));
    QCOMPARE(f.form.rechenwegPanel(), Panel::BruchZuGemischt);
    QCOMPARE(f.vorgelesen(), erwartet({Panel::BruchZuGemischt, {"-7", "2"}}));
    QCOMPARE(abErgebnis(f.vorgelesen()), QStringLiteral("Ergebnis: -3 1/2"));
    QCOMPARE(f.text("eG") + " " + f.text("eGZ1") + "/" + f.text("eGN1"), QStringLiteral("-3 1/2"));

    // Pressing "->" with the keyboard follows it back.
    QTest::keyClick(f.kind<QPushButton>("bNachLinks"), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.kind<QPushButton>("bNachRechts"));
    QTest::keyClick(f.kind<QPushButton>("bNachRechts"), Qt::Key_Space);
    QCOMPARE(f.vorgelesen(), erwartet({Panel::GemischtZuBruch, {"-3", "1", "2"}}));
}

// Random tasks typed key by key: the window's result line is the panel's
// result fields, or the school's form of them with a line that names the
// fields below it, or the panel's reason when it has none.
void TstRechenwegFenster::ergebnisGleichPanelergebnis() {
    struct PanelFelder {
        QStringList eingaben;
        QString z;
        QString n;
    };
    const PanelFelder panels[] = {
        {{"eAZ1", "eAN1", "eAZ2", "eAN2"}, "eAZ3", "eAN3"},
        {{"eSZ1", "eSN1", "eSZ2", "eSN2"}, "eSZ3", "eSN3"},
        {{"eMZ1", "eMN1", "eMZ2", "eMN2"}, "eMZ3", "eMN3"},
        {{"eDZ1", "eDN1", "eDZ2", "eDN2"}, "eDZ3", "eDN3"},
        {{"eZ1", "eN1"}, "eZ2", "eN2"},
    };
    std::mt19937 zufall(20240611);
    std::uniform_int_distribution<int> klein(-60, 60);
    RechenwegTest f;
    QVERIFY(f.zeigeAktiv());
    f.oeffneMitF2();
    for (int runde = 0; runde < 10; ++runde) {
        const PanelFelder& p = panels[runde % 5];
        for (const QString& name : p.eingaben) {
            klicke(f.kind(name));
            tippe(f.kind(name), QString::number(klein(zufall)));
        }
        const QString zeile = abErgebnis(f.vorgelesen());
        const QString status = f.status(StatusLeiste::Panel::Ergebnis);
        if (status == QStringLiteral("OK")) {
            const QString felder = f.text(p.z) + "/" + f.text(p.n);
            const QStringList zeilen = zeile.split(QLatin1Char('\n'));
            QVERIFY2(zeile == "Ergebnis: " + felder ||
                         (zeilen.size() == 2 && zeilen[0] != "Ergebnis: " + felder &&
                          zeilen[1].startsWith("Im Hauptfenster steht " + felder + "; das ist ")),
                     qPrintable(zeile));
        } else {
            QVERIFY2(zeile.startsWith("Kein Ergebnis: "), qPrintable(zeile));
        }
    }
}

// 3/4 - 3/4: the result line says 0, the plain line below it what the main
// window's fields show; both drawn, one below the other, and both told to a
// screen reader. A task whose fields show the school's form has no such line.
void TstRechenwegFenster::hauptfensterformUnterDemErgebnis() {
    RechenwegTest f;
    QVERIFY(f.zeigeAktiv());
    f.oeffneMitF2();
    f.tippeAlle({{"eSZ1", "3"}, {"eSN1", "4"}, {"eSZ2", "3"}, {"eSN2", "4"}});
    QCOMPARE(f.text("eSZ3") + "/" + f.text("eSN3"), QStringLiteral("0/16"));
    RechenwegAnsicht& ansicht = f.ansicht();
    const int ergebnis = ansicht.schrittzahl();
    QCOMPARE(ansicht.zeilenzahl(), ergebnis + 2);
    QCOMPARE(ansicht.zeilenText(ergebnis), QStringLiteral("Ergebnis: 0"));
    QCOMPARE(ansicht.zeilenText(ergebnis + 1),
             QStringLiteral("Im Hauptfenster steht 0/16; das ist dieselbe Zahl."));
    QCOMPARE(ansicht.zeilenSprechtext(ergebnis), QStringLiteral("Ergebnis: null"));
    QCOMPARE(ansicht.zeilenSprechtext(ergebnis + 1),
             QStringLiteral("Im Hauptfenster steht null Sechzehntel; das ist dieselbe Zahl."));
    QCOMPARE(f.vorgelesen(), erwartet(f.form.aufgabe(Panel::Subtrahieren)));

    const QRect oben = ansicht.zeilenRechteck(ergebnis);
    const QRect unten = ansicht.zeilenRechteck(ergebnis + 1);
    QVERIFY(unten.top() >= oben.bottom());
    ansicht.resize(ansicht.sizeHint());
    const QImage bild = bildVon(ansicht);
    const auto tinte = [&](const QRect& flaeche) {
        int anzahl = 0;
        const QRect innen = flaeche.intersected(bild.rect());
        for (int y = innen.top(); y <= innen.bottom(); ++y)
            for (int x = innen.left(); x <= innen.right(); ++x)
                anzahl += qGray(bild.pixel(x, y)) < 200;
        return anzahl;
    };
    // Below the double underline of the result, the letters of the line.
    QVERIFY(tinte(unten.adjusted(0, 3, 0, 0)) > 50);

    klicke(f.kind("eSZ1"));
    tippe(f.kind("eSZ1"), "1");
    QCOMPARE(f.text("eSZ3") + "/" + f.text("eSN3"), QStringLiteral("-1/2"));
    QCOMPARE(ansicht.zeilenzahl(), ansicht.schrittzahl() + 1);
    QCOMPARE(abErgebnis(f.vorgelesen()), QStringLiteral("Ergebnis: -1/2"));

    MeinParserXY_Math::TermEngine engine;
    ansicht.zeige(Rechenweg::loese({Panel::Subtrahieren, {"3", "4", "3", "4"}}, engine));
    QCOMPARE(ansicht.zeilenzahl(), ansicht.schrittzahl() + 2);
    ansicht.verdecke(QStringLiteral("Erst selbst rechnen."));
    QCOMPARE(ansicht.zeilenzahl(), 1);
    QCOMPARE(ansicht.zeilenText(0), QStringLiteral("Erst selbst rechnen."));
}

// Stands in for QTEST_MAIN; the value returned becomes the exit code that a test runner sees.
int main(int argc, char** argv) { return starteMitRechenweg<TstRechenwegFenster>(argc, argv); }

#include "tst_rechenwegfenster.moc"
