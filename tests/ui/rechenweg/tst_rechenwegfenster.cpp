#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <random>

#include "Fenster.h"
#include "Menue.h"
#include "Teststart.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/Zeilenbau.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"

using Rechenweg::Panel;
using Texte = QList<QPair<QString, QString>>;  // field name, text typed

namespace {

// A main window shown on the test screen with its "Rechenweg" window.
struct RechenwegTest : Fenster {
    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }
    RechenwegAnsicht& ansicht() { return rechenweg().ansicht(); }

    // The lines drawn, as written, one after the other; a screen reader
    // gets as many, in spoken German.
    QString vorgelesen() {
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(&ansicht());
        QTEST_ASSERT(liste != nullptr);
        QTEST_ASSERT(liste->text(QAccessible::Name) == QStringLiteral("Rechenweg"));
        QTEST_ASSERT(liste->childCount() == ansicht().zeilenzahl());
        QStringList zeilen;
        for (int i = 0; i < ansicht().zeilenzahl(); ++i) {
            QTEST_ASSERT(liste->child(i)->text(QAccessible::Name) == ansicht().zeilenSprechtext(i));
            zeilen << ansicht().zeilenText(i);
        }
        return zeilen.join(QLatin1Char('\n'));
    }

    void oeffneMitF2() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTEST_ASSERT(rechenweg().isVisible());
    }

    void tippeAlle(const Texte& texte) {
        for (const auto& [name, text] : texte) {
            klicke(kind(name));
            tippe(kind(name), text);
        }
    }
};

// The solution as the library writes it, on an engine of its own.
QString erwartet(const Rechenweg::Aufgabe& aufgabe) {
    MeinParserXY_Math::TermEngine engine;
    return QString::fromStdString(Rechenweg::loesungAlsText(Rechenweg::loese(aufgabe, engine)));
}

// From the result line on: "Ergebnis: 0" and, where the main window's fields
// hold another form, the line that says so.
QString abErgebnis(const QString& text) {
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (qsizetype i = zeilen.size() - 1; i >= 0; --i)
        if (zeilen[i].startsWith(QStringLiteral("Ergebnis: ")) ||
            zeilen[i].startsWith(QStringLiteral("Kein Ergebnis: ")))
            return zeilen.mid(i).join(QLatin1Char('\n'));
    return {};
}

bool istTinte(QRgb farbe) { return qGray(farbe) < 128; }

QImage bildVon(QWidget& widget) { return widget.grab().toImage(); }

// Draws the view larger than it asks to be; returns how many ink pixels lie
// inside its size hint, or -1 when any lies outside.
int tinteInnerhalbDesHinweises(RechenwegAnsicht& ansicht) {
    const QSize hinweis = ansicht.sizeHint();
    ansicht.resize(hinweis + QSize(60, 60));
    const QImage bild = bildVon(ansicht);
    int innen = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (!istTinte(bild.pixel(x, y))) continue;
            if (x >= hinweis.width() || y >= hinweis.height()) return -1;
            ++innen;
        }
    }
    return innen;
}

}  // namespace

class TstRechenwegFenster : public QObject {
    Q_OBJECT
private slots:
    void init();

    void oeffnen_data();
    void oeffnen();
    void tippenZeigtRechenweg_data();
    void tippenZeigtRechenweg();
    void folgtDemFokus();
    void gemischteZahlenFolgenDenKnoepfen();
    void geschlossenOhneAktualisierung();
    void merktOffenUndOrt();
    void decktHauptfensterNie_data();
    void decktHauptfensterNie();
    void bruchGestapeltUndZentriert();
    void nichtsAbgeschnitten();
    void hervorhebungMitMarke();
    void beispieleGanzSichtbar_data();
    void beispieleGanzSichtbar();
    void ergebnisGleichPanelergebnis();
    void hauptfensterformUnterDemErgebnis();
};

void TstRechenwegFenster::init() { QSettings().clear(); }

void TstRechenwegFenster::oeffnen_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("Alt+Ü, R") << "Alt+Ü, R";
    QTest::newRow("F2") << "F2";
    QTest::newRow("Mausklick auf \"Üben\", \"Rechenweg\"") << "Maus";
}

void TstRechenwegFenster::oeffnen() {
    QFETCH(QString, weg);
    RechenwegTest f;
    QVERIFY(f.zeigeAktiv());
    QVERIFY(!f.rechenweg().isVisible());
    if (weg == "Alt+Ü, R") {
        QTest::keyClick(f.kind("eZ1"), Qt::Key_Udiaeresis, Qt::AltModifier);
        QVERIFY(QTest::qWaitForWindowExposed(f.kind<QMenu>("Ueben1")));
        QTest::keyClick(f.kind<QMenu>("Ueben1"), Qt::Key_R);
    } else if (weg == "F2") {
        QTest::keyClick(f.kind("eZ1"), Qt::Key_F2);
    } else {
        klickeBefehl(f.form, "Rechenweg1");
    }
    QTRY_VERIFY(f.rechenweg().isVisible());
    QCOMPARE(f.rechenweg().windowTitle(), QStringLiteral("Rechenweg – Kürzen"));
    QCOMPARE(f.vorgelesen(), erwartet({Panel::Kuerzen, {"1", "1"}}));
    QCOMPARE(abErgebnis(f.vorgelesen()),
             QStringLiteral("Ergebnis: 1\nIm Hauptfenster steht 1/1; das ist dieselbe Zahl."));
    // The main window keeps the focus: typing goes on in its field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QCOMPARE(f.text("eZ1"), QStringLiteral("12"));
    QCOMPARE(abErgebnis(f.vorgelesen()),
             QStringLiteral("Ergebnis: 12\nIm Hauptfenster steht 12/1; das ist dieselbe Zahl."));
}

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

// A closed window is not recomputed; opening it again shows the task as it
// stands then.
void TstRechenwegFenster::geschlossenOhneAktualisierung() {
    RechenwegTest f;
    QVERIFY(f.zeigeAktiv());
    f.oeffneMitF2();
    const QString vorher = f.vorgelesen();
    f.rechenweg().close();
    tippe(f.kind("eZ1"), "6");
    tippe(f.kind("eN1"), "8");
    QCOMPARE(f.vorgelesen(), vorher);
    f.oeffneMitF2();
    QCOMPARE(abErgebnis(f.vorgelesen()), QStringLiteral("Ergebnis: 3/4"));
}

void TstRechenwegFenster::merktOffenUndOrt() {
    const QRect ort(1400, 120, 460, 560);
    {
        RechenwegTest f;
        QVERIFY(f.zeigeAktiv());
        f.oeffneMitF2();
        QVERIFY(!f.rechenweg().frameGeometry().intersects(f.form.frameGeometry()));
        f.rechenweg().setGeometry(ort);
        QCOMPARE(f.rechenweg().geometry(), ort);
    }
    {
        RechenwegTest f;
        QVERIFY(!f.rechenweg().isVisible());
        QVERIFY(f.zeigeAktiv());
        QTRY_VERIFY(f.rechenweg().isVisible());
        QCOMPARE(f.rechenweg().geometry(), ort);
        QCOMPARE(abErgebnis(f.vorgelesen()),
                 QStringLiteral("Ergebnis: 1\nIm Hauptfenster steht 1/1; das ist dieselbe Zahl."));
        // Esc closes the window.
        f.rechenweg().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &f.rechenweg());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!f.rechenweg().isVisible());
    }
    {
        RechenwegTest f;
        QVERIFY(f.zeigeAktiv());
        QTest::qWait(50);
        QVERIFY(!f.rechenweg().isVisible());
        f.oeffneMitF2();
        QCOMPARE(f.rechenweg().geometry(), ort);
    }
}

void TstRechenwegFenster::decktHauptfensterNie_data() {
    QTest::addColumn<QPoint>("hauptOrt");
    QTest::addColumn<bool>("rechts");
    QTest::newRow("Platz rechts") << QPoint(0, 100) << true;
    QTest::newRow("Platz nur links") << QPoint(1200, 100) << false;
}

void TstRechenwegFenster::decktHauptfensterNie() {
    QFETCH(QPoint, hauptOrt);
    QFETCH(bool, rechts);
    RechenwegTest f;
    f.form.move(hauptOrt);
    QVERIFY(f.zeigeAktiv());
    f.oeffneMitF2();
    const QRect haupt = f.form.frameGeometry();
    const QRect neben = f.rechenweg().frameGeometry();
    QVERIFY2(!neben.intersects(haupt), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(neben.x())
                                                      .arg(neben.y())
                                                      .arg(neben.width())
                                                      .arg(neben.height())));
    QCOMPARE(neben.left() > haupt.right(), rechts);
    QVERIFY(neben.left() == haupt.right() + 1 || neben.right() == haupt.left() - 1);
    QCOMPARE(neben.top(), haupt.top());
    QVERIFY(f.form.screen()->availableGeometry().contains(neben));
}

// One fraction alone: numerator and denominator above and below one bar,
// both centred on it.
void TstRechenwegFenster::bruchGestapeltUndZentriert() {
    using namespace Rechenweg;
    Loesung loesung;
    loesung.schritte.push_back({Schrittart::Aufgabe, {bruch(3, 1234)}, {}});
    RechenwegAnsicht ansicht;
    ansicht.zeige(loesung);
    ansicht.resize(ansicht.sizeHint());
    const QImage bild = bildVon(ansicht);
    const QRect schritt = ansicht.schrittRechteck(0).intersected(bild.rect());

    int strich = -1;
    int strichLaenge = 0;
    for (int y = schritt.top(); y <= schritt.bottom(); ++y) {
        int laenge = 0;
        for (int x = schritt.left(); x <= schritt.right(); ++x)
            laenge += istTinte(bild.pixel(x, y));
        if (laenge > strichLaenge) {
            strichLaenge = laenge;
            strich = y;
        }
    }
    const auto spalten = [&](int von, int bis) {
        int links = bild.width();
        int rechts = -1;
        for (int y = von; y <= bis; ++y) {
            for (int x = schritt.left(); x <= schritt.right(); ++x) {
                if (istTinte(bild.pixel(x, y))) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                }
            }
        }
        return std::pair{links, rechts};
    };
    const auto [zLinks, zRechts] = spalten(schritt.top(), strich - 3);
    const auto [nLinks, nRechts] = spalten(strich + 3, schritt.bottom());
    const auto [sLinks, sRechts] = spalten(strich, strich);
    QVERIFY(zRechts >= zLinks);
    QVERIFY(nRechts - nLinks > 2 * (zRechts - zLinks));  // "1234" under "3"
    QVERIFY(sLinks <= nLinks && sRechts >= nRechts);
    QVERIFY(qAbs((zLinks + zRechts) - (nLinks + nRechts)) <= 3);
    QVERIFY(strichLaenge >= nRechts - nLinks);
}

// Everything drawn lies inside the size the view asks for, and the window
// scrolls to all of it.
void TstRechenwegFenster::nichtsAbgeschnitten() {
    using namespace Rechenweg;
    Loesung loesung;
    const Zeile lang{
        bruchterm({zahl(1), zeichen(Zeichen::Plus), bruch(-2147483648, 3)},
                  {zeichen(Zeichen::KlammerAuf), gemischt(-2, -1, 2), zeichen(Zeichen::KlammerZu)}),
        zeichen(Zeichen::Gleich), text("passt nicht in den Zahlenbereich")};
    for (int i = 0; i < 12; ++i)
        loesung.schritte.push_back({Schrittart::Termschritt, lang, "Satz"});
    loesung.hatErgebnis = true;
    loesung.ergebnis = {-2147483647 - 1, 2147483647};

    RechenwegAnsicht ansicht;
    ansicht.zeige(loesung);
    QVERIFY(tinteInnerhalbDesHinweises(ansicht) > 0);

    RechenwegTest f;
    f.rechenweg().zeige(loesung);
    f.rechenweg().resize(300, 200);
    f.rechenweg().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.rechenweg()));
    auto* rolle = f.rechenweg().findChild<QScrollArea*>();
    QVERIFY(rolle != nullptr);
    QCOMPARE(f.ansicht().size(), f.ansicht().sizeHint());
    // The steps lie on the scrolled sheet below the verdict and the option.
    QCOMPARE(rolle->verticalScrollBar()->maximum(),
             f.ansicht().geometry().bottom() + 1 - rolle->viewport()->height());
    QCOMPARE(rolle->horizontalScrollBar()->maximum(),
             f.ansicht().width() - rolle->viewport()->width());
}

void TstRechenwegFenster::hervorhebungMitMarke() {
    using namespace Rechenweg;
    Loesung loesung;
    for (const char* satz : {"Hauptnenner bilden", "Erweitern", "Zähler addieren"})
        loesung.schritte.push_back({Schrittart::Aufgabe, {bruch(1, 2)}, satz});
    RechenwegAnsicht ansicht;
    ansicht.zeige(loesung);
    ansicht.resize(ansicht.sizeHint());
    const QRect zweiter = ansicht.schrittRechteck(1);
    // The arrow stands in the margin left of the sentence and the row.
    const QRect rand(zweiter.left() + 2, zweiter.top() + 2, 26, zweiter.height() - 4);
    const auto zaehle = [&](const QImage& bild, const QRect& flaeche, auto&& passt) {
        int anzahl = 0;
        for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
            for (int x = flaeche.left(); x <= flaeche.right(); ++x)
                anzahl += passt(bild.pixel(x, y));
        return anzahl;
    };
    const auto weiss = [](QRgb p) { return p == qRgb(255, 255, 255); };
    const QImage ohne = bildVon(ansicht);
    QCOMPARE(zaehle(ohne, rand, istTinte), 0);
    QVERIFY(ansicht.accessibleDescription().isEmpty());

    ansicht.hebeHervor(1);
    const QImage mit = bildVon(ansicht);
    QVERIFY(zaehle(mit, rand, [](QRgb p) { return qGray(p) < 100; }) > 40);
    QVERIFY(zaehle(mit, zweiter, weiss) < zweiter.width() * zweiter.height() / 4);
    QVERIFY(zaehle(mit, ansicht.schrittRechteck(0), weiss) > 0);
    QCOMPARE(ansicht.accessibleDescription(),
             QStringLiteral("Hervorgehoben: Schritt 2, Erweitern"));

    ansicht.hebeHervor(-1);
    QCOMPARE(bildVon(ansicht), ohne);
}

void TstRechenwegFenster::beispieleGanzSichtbar_data() {
    QTest::addColumn<Texte>("texte");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("addition") << Texte{{"eAZ1", "3"}, {"eAN1", "4"}, {"eAZ2", "5"}, {"eAN2", "6"}}
                              << "Ergebnis: 19/12";
    QTest::newRow("division") << Texte{{"eDZ1", "-3"}, {"eDN1", "8"}, {"eDZ2", "9"}, {"eDN2", "20"}}
                              << "Ergebnis: -5/6";
    QTest::newRow("klammerterm")
        << Texte{{"eTerm", "(1+2)*(3-5)/4+1/3-(7-2)/(2*3)"}}
        << "Ergebnis: -2\nIm Hauptfenster steht -2/1; das ist dieselbe Zahl.";
    QTest::newRow("vorzeichen zuerst")
        << Texte{{"eAZ1", "5"}, {"eAN1", "6"}, {"eAZ2", "7"}, {"eAN2", "-10"}}
        << "Ergebnis: 2/15\nIm Hauptfenster steht -2/-15; das ist derselbe Bruch.";
    QTest::newRow("null") << Texte{{"eSZ1", "3"}, {"eSN1", "4"}, {"eSZ2", "3"}, {"eSN2", "4"}}
                          << "Ergebnis: 0\nIm Hauptfenster steht 0/16; das ist dieselbe Zahl.";
    QTest::newRow("negative operanden")
        << Texte{{"eSZ1", "-1"}, {"eSN1", "6"}, {"eSZ2", "-94"}, {"eSN2", "33"}}
        << "Ergebnis: 59/22";
    QTest::newRow("breitester Wert")
        << Texte{{"eTerm", "-2147483648/-1"}}
        << "Ergebnis: 2147483648\nIm Hauptfenster steht -2147483648/-1; das ist dieselbe Zahl.";
    QTest::newRow("schulzeichen") << Texte{{"eTerm", "3/4:(9/8)"}} << "Ergebnis: 2/3";
    QTest::newRow("fehler") << Texte{{"eTerm", "(1+2)/(3-3)+4"}}
                            << "Kein Ergebnis: Der Term hat keinen Wert (Division durch Null).";
}

// Real tasks drawn whole. With QUOTANO_BILDER set to a folder, the window
// and the whole view are saved there as pictures to look at.
void TstRechenwegFenster::beispieleGanzSichtbar() {
    QFETCH(Texte, texte);
    QFETCH(QString, ergebnis);
    RechenwegTest f;
    QVERIFY(f.zeigeAktiv());
    f.oeffneMitF2();
    f.tippeAlle(texte);
    QVERIFY(QTest::qWaitForWindowExposed(&f.rechenweg()));
    QCOMPARE(abErgebnis(f.vorgelesen()), ergebnis);
    // Scroll bars only where the worked solution is larger than the window.
    auto* rolle = f.rechenweg().findChild<QScrollArea*>();
    QTRY_COMPARE(
        rolle->verticalScrollBar()->maximum(),
        qMax(0, f.ansicht().y() + f.ansicht().sizeHint().height() - rolle->viewport()->height()));
    QCOMPARE(rolle->horizontalScrollBar()->maximum(),
             qMax(0, f.ansicht().sizeHint().width() - rolle->viewport()->width()));
    const QString ordner = qEnvironmentVariable("QUOTANO_BILDER");
    if (!ordner.isEmpty()) {
        const QString name = ordner + "/" + QTest::currentDataTag();
        QVERIFY(f.rechenweg().grab().save(name + "-fenster.png"));
        QVERIFY(f.ansicht().grab().save(name + "-ansicht.png"));
    }
    QVERIFY(tinteInnerhalbDesHinweises(f.ansicht()) > 0);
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

int main(int argc, char** argv) { return starteMitRechenweg<TstRechenwegFenster>(argc, argv); }

#include "tst_rechenwegfenster.moc"
