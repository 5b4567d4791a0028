// What a sheet row says of its task, and the state the sheet leaves behind
// when it closes or is replaced.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "Dialoge.h"

#include "Fenster.h"
#include "Teststart.h"
#include "tests/ui/blatt/Blattbedienung.h"
#include "ui/blatt/BlattFenster.h"
#include "ui/blatt/BlattZeile.h"
#include "ui/blatt/Formelzeile.h"
#include "ui/blatt/Zeilenliste.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"

namespace {

constexpr int Kuerzen = 0;
constexpr int Addieren = 4;

QLabel& anweisung(BlattZeile& zeile) {
    auto* label = zeile.findChild<QLabel*>(QStringLiteral("lAnweisung"));
    QTEST_ASSERT(label != nullptr);
    return *label;
}

// Where the widget lies in its window.
QRect ortImFenster(const QWidget* w) { return {w->mapTo(w->window(), QPoint(0, 0)), w->size()}; }

}  // namespace

class TestBlattZeilen : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QSettings().clear();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    void anweisungUeberDerAufgabe_data();
    void anweisungUeberDerAufgabe();
    void strgWLaesstDenRechenwegDemHauptfensterFolgen();
    void neuesBlattVergisstDieMeldung();
    void felderBleibenBeiDerMeldungStehen_data();
    void felderBleibenBeiDerMeldungStehen();
    void eineAufgabeMitEinemFeld();
};

// The same fraction asks for another answer by its kind: each row says
// which, above its task, and a screen reader hears it with the task.
void TestBlattZeilen::anweisungUeberDerAufgabe_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<QString>("anweisung");
    QTest::addColumn<QString>("name");
    QTest::newRow("Kürzen") << Kuerzen << QStringList{"9", "15"} << "Kürze:"
                            << "Aufgabe 1: Kürze: neun Fünfzehntel";
    QTest::newRow("Bruch als gemischte Zahl")
        << 3 << QStringList{"9", "5"} << "Schreibe als gemischte Zahl:"
        << "Aufgabe 1: Schreibe als gemischte Zahl: neun Fünftel";
    QTest::newRow("gemischte Zahl als Bruch")
        << 2 << QStringList{"1", "4", "5"} << "Schreibe als Bruch:"
        << "Aufgabe 1: Schreibe als Bruch: ein und vier Fünftel";
    QTest::newRow("Erweitern") << 1 << QStringList{"3", "4", "20"} << "Erweitere auf 20:"
                               << "Aufgabe 1: Erweitere auf 20: drei Viertel";
    QTest::newRow("Addieren") << Addieren << QStringList{"1", "2", "1", "3"} << "Addiere:"
                              << "Aufgabe 1: Addiere: ein halb plus ein Drittel";
    QTest::newRow("Dividieren") << 7 << QStringList{"1", "2", "1", "3"} << "Dividiere:"
                                << "Aufgabe 1: Dividiere: ein halb geteilt durch ein Drittel";
    QTest::newRow("Term") << 8 << QStringList{"1+2*3"} << "Berechne:"
                          << "Aufgabe 1: Berechne: eins plus zwei mal drei";
}

void TestBlattZeilen::anweisungUeberDerAufgabe() {
    QFETCH(int, art);
    QFETCH(QStringList, felder);
    QFETCH(QString, anweisung);
    QFETCH(QString, name);
    MitBlatt f;
    QVERIFY(f.oeffneBlatt());
    f.tippeAufgabe(art, felder);
    QCOMPARE(f.liste().anzahl(), 1);
    BlattZeile& zeile = f.zeile(0);
    QLabel& text = ::anweisung(zeile);
    QCOMPARE(text.text(), anweisung);
    QVERIFY(text.isVisible());
    QCOMPARE(vorgelesen(&zeile, QAccessible::Name), name);
    // Shown whole, inside the row, above the task.
    const QRect ort = text.geometry();
    QVERIFY(zeile.rect().contains(ort));
    QVERIFY(text.fontMetrics().horizontalAdvance(anweisung) <= ort.width());
    const QRect aufgabe = zeile.findChild<Formelzeile*>()->geometry();
    QVERIFY2(ort.bottom() < aufgabe.top(),
             qPrintable(QStringLiteral("%1 %2").arg(ort.bottom()).arg(aufgabe.top())));
}

// Ctrl+W closes the sheet; the Rechenweg window, which followed its row,
// follows the main window's panel again, and the sheet's row again once it
// is opened and clicked.
void TestBlattZeilen::strgWLaesstDenRechenwegDemHauptfensterFolgen() {
    MitBlatt f;
    QVERIFY(f.oeffneBlatt());
    f.tippeAufgabe(Addieren, {"1", "2", "1", "3"});
    klicke(f.zeile(0).felder()[1]);
    taste(Qt::Key_F2);
    RechenwegFenster& rechenweg = f.form.rechenwegFenster();
    QVERIFY(QTest::qWaitForWindowExposed(&rechenweg));
    QCOMPARE(rechenweg.windowTitle(), QStringLiteral("Rechenweg – Aufgabe 1 des Aufgabenblatts"));

    aktiviere(f.blatt());
    taste(Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!f.blatt().isVisible());
    QVERIFY(rechenweg.isVisible());
    QCOMPARE(rechenweg.windowTitle(), QStringLiteral("Rechenweg – Kürzen"));
    const Rechenweg::Aufgabe& gezeigt = rechenweg.ansicht().loesung().aufgabe;
    QCOMPARE(gezeigt.panel, Rechenweg::Panel::Kuerzen);
    QCOMPARE(gezeigt.felder,
             (std::vector<std::string>{f.text(QStringLiteral("eZ1")).toStdString(),
                                       f.text(QStringLiteral("eN1")).toStdString()}));
    // The main window's panel goes on being followed.
    tippe(f.kind(QStringLiteral("eZ1")), QStringLiteral("6"));
    QCOMPARE(rechenweg.ansicht().loesung().aufgabe.felder.front(), std::string("6"));

    aktiviere(f.form);
    QVERIFY(f.oeffneBlatt());
    klicke(f.zeile(0).felder()[2]);
    QCOMPARE(rechenweg.windowTitle(), QStringLiteral("Rechenweg – Aufgabe 1 des Aufgabenblatts"));
}

// A message about a refused task does not outlive the sheet it was typed
// for; the fields keep what was typed.
void TestBlattZeilen::neuesBlattVergisstDieMeldung() {
    MitBlatt f;
    QVERIFY(f.oeffneBlatt());
    f.tippeAufgabe(Kuerzen, {"3", "4/0"});
    auto* meldung = f.blatt().findChild<QLabel*>(QStringLiteral("lEingabefehler"));
    QVERIFY(meldung->isVisible());
    QLineEdit* nenner = qobject_cast<QLineEdit*>(fokus());
    QVERIFY(nenner != nullptr);
    taste(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(!meldung->isVisible());
    QCOMPARE(meldung->text(), QString());
    QCOMPARE(nenner->text(), QStringLiteral("4/0"));
}

// The fields of "Aufgabe eintippen" stay where they are when the message
// comes and goes, so a click aimed at one lands in it.
void TestBlattZeilen::felderBleibenBeiDerMeldungStehen_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QStringList>("gut");
    QTest::addColumn<QStringList>("falsch");
    QTest::addColumn<int>("breite");  // of the window, at least its least; 0: as it opens
    QTest::newRow("Feld nicht lesbar")
        << Kuerzen << QStringList{"2", "4"} << QStringList{"3", "4/0"} << 0;
    QTest::newRow("ohne Ergebnis")
        << Kuerzen << QStringList{"2", "4"} << QStringList{"6", "0"} << 0;
    QTest::newRow("lange Meldung")
        << 1 << QStringList{"3", "4", "20"} << QStringList{"3", "4", "4*5"} << 0;
    QTest::newRow("lange Meldung, schmales Fenster")
        << Addieren << QStringList{"1", "2", "1", "3"} << QStringList{"1", "2", "1", "1/0"} << 300;
}

void TestBlattZeilen::felderBleibenBeiDerMeldungStehen() {
    QFETCH(int, art);
    QFETCH(QStringList, gut);
    QFETCH(QStringList, falsch);
    QFETCH(int, breite);
    MitBlatt f;
    QVERIFY(f.oeffneBlatt());
    f.tippeAufgabe(art, gut);
    if (breite > 0) f.blatt().resize(breite, f.blatt().height());
    QCOMPARE(f.liste().anzahl(), 1);
    std::vector<QLineEdit*> felder{qobject_cast<QLineEdit*>(fokus())};
    for (int i = 1; i < falsch.size(); ++i) {
        taste(Qt::Key_Tab);
        felder.push_back(qobject_cast<QLineEdit*>(fokus()));
    }
    const auto orte = [&felder] {
        std::vector<QRect> o;
        for (const QLineEdit* feld : felder) o.push_back(ortImFenster(feld));
        return o;
    };
    const std::vector<QRect> ohne = orte();

    klicke(felder.front());
    for (int i = 0; i < falsch.size(); ++i) {
        if (i > 0) taste(Qt::Key_Tab);
        tasten(falsch[i]);
    }
    taste(Qt::Key_Return);
    auto* meldung = f.blatt().findChild<QLabel*>(QStringLiteral("lEingabefehler"));
    QVERIFY(meldung->isVisible());
    QCOMPARE(f.liste().anzahl(), 1);
    if (breite > 0) {
        const QFontMetrics metrik = meldung->fontMetrics();
        const QRect zeilen = metrik.boundingRect(QRect(0, 0, meldung->contentsRect().width(), 1000),
                                                 Qt::TextWordWrap, meldung->text());
        QVERIFY(zeilen.height() > metrik.lineSpacing());
    }
    QVERIFY(orte() == ohne);

    // Clicked where the first field stood before the message.
    QTest::mouseClick(f.blatt().windowHandle(), Qt::LeftButton, {}, ohne.front().center());
    QCOMPARE(fokus(), felder.front());
    tasten("1");
    QVERIFY(!meldung->isVisible());
    QVERIFY(orte() == ohne);
}

// A file whose task has one field too few is refused in good German.
void TestBlattZeilen::eineAufgabeMitEinemFeld() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Blatt.quotano"));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(R"({"art": "Quotano-Aufgabenblatt", "format": 1,
                    "aufgaben": [{"panel": "Addieren", "felder": ["1"]}]})");
    datei.close();
    QSettings().setValue(QStringLiteral("Aufgabenblatt/zuletzt"), QStringList{pfad});

    MitBlatt f;
    QVERIFY(f.oeffneBlatt());
    Dialoge dialoge;
    QString gezeigt;
    dialoge.erwarte<QMessageBox>([&](QMessageBox& box) {
        gezeigt = box.text() + ' ' + box.informativeText();
        klickeKnopf(box, QStringLiteral("OK"));
    });
    taste(Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Z);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title() ==
                QStringLiteral("&Zuletzt geöffnet"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_1);
    QTRY_VERIFY(!gezeigt.isEmpty());
    QVERIFY2(gezeigt.contains(QStringLiteral("Aufgabe 1: 1 Feld statt 4.")), qPrintable(gezeigt));
    QCOMPARE(f.liste().anzahl(), 0);
    QCOMPARE(dialoge.rest(), QString());
}

int main(int argc, char** argv) { return starteMitRechenweg<TestBlattZeilen>(argc, argv); }

#include "tst_blattzeilen.moc"
