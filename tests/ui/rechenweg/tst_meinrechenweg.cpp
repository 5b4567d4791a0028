#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "Pruefung.h"
#include "Teststart.h"
#include "Vorlesen.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/sprache/Sprechtext.h"
#include "rechenweg/zeilenpruefung/Wegtext.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"
#include "ui/gemeinsam/MeinRechenwegFeld.h"
#include "ui/gemeinsam/Wegzeile.h"

Q_DECLARE_METATYPE(Rechenweg::Aufgabe)
Q_DECLARE_METATYPE(Rechenweg::Antwort)
Q_DECLARE_METATYPE(Rechenweg::Bewertung)

namespace {

// The pupil's lines typed key by key; a line break is Return, a character
// beyond Latin-1 comes as a key that carries its text.
void tippeZeilen(QWidget* feld, const QString& text) {
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(feld, Qt::Key_Return);
        else if (c.unicode() <= 0xFF)
            QTest::keyClick(feld, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString name(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

struct MeinWeg : Pruefung {
    MeinRechenwegFeld& gruppe() { return rechenweg().meinWeg(); }
    QPlainTextEdit* feld() { return &gruppe().feld(); }

    // 1/2 + 1/3 in the main window, the Rechenweg window opened with F2 and
    // the lines of "Mein Rechenweg" reached with Alt+M.
    void beginne() {
        QTEST_ASSERT(zeige());
        tippeAufgabe(EinHalbPlusEinDrittel);
        oeffneMitF2();
        wechsleZumRechenweg();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        QTEST_ASSERT(QApplication::focusWidget() == feld());
    }

    // What screen readers are told of each checked part.
    QStringList gesagt() {
        QStringList namen;
        for (Wegzeile* zeile : gruppe().wegzeilen()) namen << name(zeile);
        return namen;
    }

    // The check as the library makes it, on an engine of its own.
    Rechenweg::Wegurteil erwartet(const QString& weg) {
        MeinParserXY_Math::TermEngine eigene;
        return Rechenweg::pruefeRechenweg(
            Rechenweg::loese(form.aufgabe(Rechenweg::Panel::Addieren), eigene), weg.toStdString(),
            {}, eigene);
    }
};

}  // namespace

class TstMeinRechenweg : public QObject {
    Q_OBJECT
private slots:
    void init();

    void geprueft_data();
    void geprueft();
    void antwortfelderZaehlenVorDemLetztenTeil();
    void falscherSchrittHervorgehobenMitVergleich();
    void tippenUndAndereAufgabeLoeschenMarken();
    void altMOeffnetDasFensterUndTabFolgt();
    void breitesterWertUngeschnitten();
    void zeileDesBlatts();
    void vorlesenLiestDieZeilenNachDemUrteil();
};

void TstMeinRechenweg::init() {
    QSettings().clear();
    qRegisterMetaType<Rechenweg::Aufgabe>();
    qRegisterMetaType<Rechenweg::Antwort>();
    qRegisterMetaType<Rechenweg::Bewertung>();
}

void TstMeinRechenweg::geprueft_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("wie");
    QTest::addColumn<QStringList>("marken");   // part of each part's spoken name
    QTest::addColumn<QString>("urteil");       // the verdict begins so
    QTest::addColumn<QStringList>("antwort");  // recorded; none while unfinished

    QTest::newRow("richtig") << "1/2 + 1/3\n= 3/6 + 2/6\n= 5/6"
                             << "Strg+Eingabe"
                             << QStringList{"Zeile 1: Aufgabe", "Richtig", "Richtig"}
                             << "✓ Alles richtig" << QStringList{"", "5", "6"};
    QTest::newRow("eine Zeile") << "1/2 + 1/3 = 3/6 + 2/6 = 5/6"
                                << "Prüfen" << QStringList{"Zeile 1: Aufgabe", "Zeile 1", "Zeile 1"}
                                << "✓ Alles richtig" << QStringList{"", "5", "6"};
    QTest::newRow("Folgefehler") << "1/2 + 1/3\n= 2/5\n= 4/10"
                                 << "Strg+Eingabe"
                                 << QStringList{"Aufgabe", "Falsch: Zähler und Nenner einzeln",
                                                "Richtig weitergerechnet"}
                                 << "✗ Zeile 2 falsch" << QStringList{"", "4", "10"};
    QTest::newRow("unfertig") << "1/2 + 1/3\n= 3/6 + 2/6"
                              << "Strg+Eingabe" << QStringList{"Aufgabe", "Richtig"}
                              << "Du bist noch nicht fertig" << QStringList{};
    QTest::newRow("unlesbar") << "1/2 + 1/3\n= 3/ + 2/6\n= 5/6"
                              << "Prüfen"
                              << QStringList{"Aufgabe", "Zeile 2: nicht lesbar. Zeile zwei, Stelle",
                                             "Zeile 3"}
                              << "✓" << QStringList{"", "5", "6"};
}

// Typed with real keys and checked by Ctrl+Enter in the lines or by
// "Prüfen": each part told with its mark, the verdict the teacher's line,
// the last part recorded as the answer while the answer fields are empty.
void TstMeinRechenweg::geprueft() {
    QFETCH(QString, weg);
    QFETCH(QString, wie);
    QFETCH(QStringList, marken);
    QFETCH(QString, urteil);
    QFETCH(QStringList, antwort);
    MeinWeg f;
    f.beginne();
    QSignalSpy aufgezeichnet(&f.rechenweg(), &RechenwegFenster::antwortGeprueft);
    QSignalSpy wege(&f.rechenweg(), &RechenwegFenster::wegGeprueft);
    tippeZeilen(f.feld(), weg);
    if (wie == "Prüfen")
        klicke(f.rechenweg().findChild<QPushButton*>("bPruefen"));
    else
        QTest::keyClick(f.feld(), Qt::Key_Return, Qt::ControlModifier);

    QCOMPARE(f.feld()->toPlainText(), weg);
    QCOMPARE(wege.size(), 1);
    const QStringList gesagt = f.gesagt();
    QCOMPARE(gesagt.size(), marken.size());
    for (qsizetype i = 0; i < marken.size(); ++i)
        QVERIFY2(gesagt[i].startsWith(marken[i]) || gesagt[i].contains(marken[i]),
                 qPrintable(gesagt[i]));
    const Rechenweg::Wegurteil soll = f.erwartet(weg);
    QCOMPARE(f.gruppe().zusammenfassung().text(), QString::fromStdString(soll.zusammenfassung));
    QVERIFY2(f.urteil()->text().startsWith(urteil), qPrintable(f.urteil()->text()));
    QVERIFY(f.urteil()->text().contains(QString::fromStdString(soll.zusammenfassung)));
    QCOMPARE(QApplication::focusWidget(), f.urteil());
    if (antwort.isEmpty()) {
        QCOMPARE(aufgezeichnet.size(), 0);
    } else {
        QCOMPARE(aufgezeichnet.size(), 1);
        QStringList felder;
        for (const std::string& feld :
             aufgezeichnet.front().at(1).value<Rechenweg::Antwort>().felder)
            felder << QString::fromStdString(feld);
        QCOMPARE(felder, antwort);
    }
}

// Answer fields filled are the answer: the right lines do not make 2/5 right.
void TstMeinRechenweg::antwortfelderZaehlenVorDemLetztenTeil() {
    MeinWeg f;
    f.beginne();
    tippeZeilen(f.feld(), "1/2 + 1/3\n= 3/6 + 2/6\n= 5/6");
    f.tippeAntwort({{"Zähler", "2"}, {"Nenner", "5"}});
    QSignalSpy aufgezeichnet(&f.rechenweg(), &RechenwegFenster::antwortGeprueft);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY2(f.urteil()->text().startsWith("✗"), qPrintable(f.urteil()->text()));
    QCOMPARE(f.gesagt().size(), 3);
    QCOMPARE(aufgezeichnet.size(), 1);
    QCOMPARE(aufgezeichnet.front().at(1).value<Rechenweg::Antwort>().felder,
             (std::vector<std::string>{"", "2", "5"}));
}

// The first wrong part's own step is marked in the steps, and the picture
// shows the pupil's value against the right one.
void TstMeinRechenweg::falscherSchrittHervorgehobenMitVergleich() {
    MeinWeg f;
    f.beginne();
    const QString weg = "1/2 + 1/3\n= 2/5\n= 4/10";
    tippeZeilen(f.feld(), weg);
    QTest::keyClick(f.feld(), Qt::Key_Return, Qt::ControlModifier);
    const Rechenweg::Teilurteil soll = f.erwartet(weg).urteile.at(1);
    QVERIFY(soll.schritt >= 0);
    QCOMPARE(f.ansicht().hervorgehoben(), soll.schritt);
    QVERIFY(soll.richtigerBruch && soll.schuelerBruch);
    QWidget* bild = nullptr;
    for (QWidget* w : f.rechenweg().findChildren<QWidget*>())
        if (w->inherits("BildAnsicht")) bild = w;
    QVERIFY(bild != nullptr);
    // 5/6 against the pupil's 2/5, as bars.
    const QString beschrieben = name(bild);
    QVERIFY2(beschrieben.startsWith("Richtig: Balken in sechs gleiche Teile geteilt, fünf") &&
                 beschrieben.contains("Dein Ergebnis: Balken in fünf gleiche Teile geteilt, zwei"),
             qPrintable(beschrieben));
}

// A line typed after the check clears its marks and the verdict; another
// task in the main window clears the lines too, as they were its task's.
void TstMeinRechenweg::tippenUndAndereAufgabeLoeschenMarken() {
    MeinWeg f;
    f.beginne();
    tippeZeilen(f.feld(), "1/2 + 1/3\n= 5/6");
    QTest::keyClick(f.feld(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(f.gesagt().size(), 2);
    klicke(f.feld());
    QTest::keyClick(f.feld(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(f.feld(), Qt::Key_Backspace);
    QVERIFY(f.gesagt().isEmpty());
    QVERIFY(!f.gruppe().zusammenfassung().isVisible());
    QVERIFY(!f.urteil()->isVisible());
    QCOMPARE(f.ansicht().hervorgehoben(), -1);

    QTest::keyClick(f.feld(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(!f.gesagt().isEmpty());
    f.tippeAufgabe({{"eAZ2", "2"}});
    QVERIFY(f.gesagt().isEmpty());
    QCOMPARE(f.feld()->toPlainText(), QString());
    QVERIFY(!f.urteil()->isVisible());
}

// Alt+M reaches the lines from the closed window too; Tab goes from the
// answer and its buttons over the verdict above the lines into them, and
// on to their checked parts.
void TstMeinRechenweg::altMOeffnetDasFensterUndTabFolgt() {
    MeinWeg f;
    QVERIFY(f.zeige());
    f.tippeAufgabe(EinHalbPlusEinDrittel);
    QVERIFY(!f.rechenweg().isVisible());
    f.rechenweg().oeffneMeinenRechenweg();
    QTRY_COMPARE(QApplication::focusWidget(), f.feld());
    QCOMPARE(f.feld()->placeholderText(), QStringLiteral("1/2 + 1/3\n= 3/6 + 2/6\n= 5/6"));

    tippeZeilen(f.feld(), "1/2 + 1/3\n= 5/6");
    QTest::keyClick(f.feld(), Qt::Key_Return, Qt::ControlModifier);
    klicke(f.antwortfeld("Nenner"));
    QStringList folge;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        folge << (w->objectName().isEmpty() ? name(w) : w->objectName());
    }
    QCOMPARE(folge, (QStringList{"bPruefen", "bVorlesen", "Bewertung", "erstNachPruefen",
                                 "MeinRechenwegFeld", "Wegzeile", "Wegzeile"}));
    QCOMPARE(f.feld()->toPlainText(), QStringLiteral("1/2 + 1/3\n= 5/6"));
}

// The widest value in a part at the window's narrowest: the part breaks
// before its operators and the mark goes below; nothing is cut off.
void TstMeinRechenweg::breitesterWertUngeschnitten() {
    MeinWeg f;
    f.beginne();
    const QString breit = QStringLiteral("−2147483648/2147483647 · (−2147483648/2147483647)");
    tippeZeilen(f.feld(), "1/2 + 1/3\n= " + breit + "\n= " + breit + " + 1");
    QTest::keyClick(f.feld(), Qt::Key_Return, Qt::ControlModifier);
    f.rechenweg().resize(f.rechenweg().minimumSize());
    QVERIFY(QTest::qWaitFor([&] { return f.rechenweg().size() == f.rechenweg().minimumSize(); }));
    auto* rolle = f.rechenweg().findChild<QScrollArea*>("RechenwegRolle");
    QCOMPARE(f.gruppe().wegzeilen().size(), std::size_t{3});
    for (Wegzeile* zeile : f.gruppe().wegzeilen()) {
        const QRect ort(zeile->mapTo(rolle->viewport(), QPoint()), zeile->size());
        QVERIFY2(ort.left() >= 0 && ort.right() < rolle->viewport()->width(),
                 qPrintable(name(zeile)));
        const QRectF innen = QRectF(zeile->rect());
        QVERIFY(innen.contains(zeile->formelRechteck()));
        QVERIFY2(innen.contains(zeile->markenRechteck()), qPrintable(zeile->markenText()));
        QVERIFY(!zeile->formelRechteck().intersects(zeile->markenRechteck()));
    }
}

// A row of the sheet brings its lines; the lines typed then are reported
// with the row's number, the main window's task reports none.
void TstMeinRechenweg::zeileDesBlatts() {
    MeinWeg f;
    f.beginne();
    MeinParserXY_Math::TermEngine eigene;
    const Rechenweg::Loesung loesung =
        Rechenweg::loese(f.form.aufgabe(Rechenweg::Panel::Addieren), eigene);
    QSignalSpy geaendert(&f.rechenweg(), &RechenwegFenster::zeilenwegGeaendert);
    f.rechenweg().zeigeZeile(3, loesung, {}, std::nullopt, QStringLiteral("1/2 + 1/3"));
    QCOMPARE(f.feld()->toPlainText(), QStringLiteral("1/2 + 1/3"));
    QCOMPARE(geaendert.size(), 0);
    klicke(f.feld());
    QTest::keyClick(f.feld(), Qt::Key_End, Qt::ControlModifier);
    tippeZeilen(f.feld(), "\n=");
    QCOMPARE(geaendert.size(), 2);
    QCOMPARE(geaendert.back().at(0).toInt(), 3);
    QCOMPARE(geaendert.back().at(1).toString(), QStringLiteral("1/2 + 1/3\n="));

    f.rechenweg().zeige(loesung);
    tippeZeilen(f.feld(), " 5/6");
    QCOMPARE(geaendert.size(), 2);
}

// F3 reads the checked parts after the verdict, each part's step marked
// while it is read.
void TstMeinRechenweg::vorlesenLiestDieZeilenNachDemUrteil() {
    Vorlesen f;
    QVERIFY(f.oeffne());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    const QString weg = "1/2 + 1/3\n= 2/5\n= 4/10";
    tippeZeilen(QApplication::focusWidget(), weg);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    MeinParserXY_Math::TermEngine eigene;
    const Rechenweg::Wegurteil soll =
        Rechenweg::pruefeRechenweg(f.loesung(), weg.toStdString(), {}, eigene);
    const auto schritte =
        Rechenweg::vorlesezeilen(f.loesung(), soll.zusammenfassung, Rechenweg::Sprechweise::Schule);

    f.druecke(Qt::Key_F3);
    for (std::size_t i = 0; i < schritte.size(); ++i) f.aufnahme->fertigGesprochen();
    QCOMPARE(f.aufnahme->gesagt.size(), static_cast<qsizetype>(schritte.size() + 1));
    for (std::size_t i = 0; i < soll.teile.size(); ++i) {
        QCOMPARE(f.aufnahme->gesagt.back(), QString::fromStdString(Rechenweg::sprichTeil(
                                                soll, i, Rechenweg::Sprechweise::Schule)));
        QCOMPARE(f.ansicht().hervorgehoben(), soll.urteile[i].schritt);
        if (i + 1 < soll.teile.size()) f.aufnahme->fertigGesprochen();
    }
    QVERIFY(f.aufnahme->gesagt.back().startsWith("Zeile 3:"));
    QVERIFY(f.aufnahme->gesagt.back().contains("weitergerechnet"));
}

int main(int argc, char** argv) { return starteMitRechenweg<TstMeinRechenweg>(argc, argv); }

#include "tst_meinrechenweg.moc"
