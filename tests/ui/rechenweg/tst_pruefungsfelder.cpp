// The answer fields of the "Rechenweg" window: stacked as on paper, as many
// as the panel's task asks for, emptied with the verdict when the task
// changes, built anew while the focus goes back and forth.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QSettings>
#include <QTest>

#include "Ansicht.h"
#include "Pruefung.h"
#include "Teststart.h"

class TstPruefungsfelder : public QObject {
    Q_OBJECT
private slots:
    void init();

    void felderJePanel_data();
    void felderJePanel();
    void aufgabenwechselLoeschtUrteil();
    void falscheEingabeUndAnderesPanel();
    void felderNeuWaehrendFokuswechsel();
};

void TstPruefungsfelder::init() { QSettings().clear(); }

void TstPruefungsfelder::felderJePanel_data() {
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<Texte>("antwort");
    const QStringList gemischt{"ganze Zahl", "Zähler", "Nenner"};
    QTest::newRow("Kürzen") << QStringList{"eZ1=12", "eN1=18"} << gemischt
                            << Texte{{"Zähler", "2"}, {"Nenner", "3"}};
    QTest::newRow("Erweitern") << QStringList{"eZ3=3", "eN3=4", "eN4=20"} << QStringList{"Zähler"}
                               << Texte{{"Zähler", "15"}};
    QTest::newRow("gemischte Zahl <-")
        << QStringList{"eGZ2=7", "eGN2=3", "<-"} << QStringList{"ganze Zahl", "Zähler", "Nenner"}
        << Texte{{"ganze Zahl", "2"}, {"Zähler", "1"}, {"Nenner", "3"}};
    QTest::newRow("gemischte Zahl ->") << QStringList{"eG=2", "eGZ1=1", "eGN1=3", "->"} << gemischt
                                       << Texte{{"Zähler", "7"}, {"Nenner", "3"}};
    QTest::newRow("Addieren, gemischt geantwortet")
        << QStringList{"eAZ1=1", "eAN1=2", "eAZ2=3", "eAN2=4"} << gemischt
        << Texte{{"ganze Zahl", "1"}, {"Zähler", "1"}, {"Nenner", "4"}};
}

void TstPruefungsfelder::felderJePanel() {
    QFETCH(QStringList, schritte);
    QFETCH(QStringList, felder);
    QFETCH(Texte, antwort);
    Pruefung f;
    QVERIFY(f.zeigeAktiv());
    f.oeffneMitF2();
    aktiviere(f.form);
    for (const QString& schritt : schritte) {
        if (schritt.contains('=')) klicke(f.kind(schritt.section('=', 0, 0)));
        QVERIFY(fuehreAus(f, {schritt}));
    }
    QCOMPARE(f.antwortfeldnamen(), felder);

    // Stacked as written on paper: numerator over denominator, the whole
    // number to the left.
    const auto ort = [&](const QString& name) {
        QWidget* feld = f.antwortfeld(name);
        return QRect(feld->mapTo(&f.rechenweg(), QPoint()), feld->size());
    };
    if (felder.contains("Nenner")) {
        QVERIFY(ort("Zähler").bottom() < ort("Nenner").top());
        QCOMPARE(ort("Zähler").left(), ort("Nenner").left());
    }
    if (felder.contains("ganze Zahl")) QVERIFY(ort("ganze Zahl").right() < ort("Zähler").left());

    f.wechsleZumRechenweg();
    f.tippeAntwort(antwort);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    f.speichereBild(QStringLiteral("felder-") + QTest::currentDataTag());
    QVERIFY2(f.vorgelesen(QAccessible::Description).startsWith("Richtig!"),
             qPrintable(f.vorgelesen(QAccessible::Description)));
}

void TstPruefungsfelder::aufgabenwechselLoeschtUrteil() {
    Pruefung f;
    QVERIFY(f.zeigeAktiv());
    f.tippeAufgabe(EinHalbPlusEinDrittel);
    f.oeffneMitF2();
    // Zähler und Nenner einzeln gerechnet.
    const auto pruefeFalsch = [&](const QString& zaehler, const QString& nenner) {
        f.wechsleZumRechenweg();
        f.tippeAntwort({{"Zähler", zaehler}, {"Nenner", nenner}});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(f.urteil()->isVisible());
        QVERIFY(f.ansicht().hervorgehoben() >= 0);
    };

    // Another answer typed: the verdict no longer belongs to it.
    pruefeFalsch("2", "5");
    QTest::keyClick(f.antwortfeld("Nenner"), Qt::Key_6);
    QVERIFY(!f.urteil()->isVisible());
    QCOMPARE(f.vorgelesen(QAccessible::Description), QString());
    QCOMPARE(f.ansicht().hervorgehoben(), -1);

    // Another task: no verdict, no highlight, no old answer.
    pruefeFalsch("2", "5");
    f.tippeAufgabe({{"eAN2", "4"}});
    QVERIFY(!f.urteil()->isVisible());
    QCOMPARE(f.vorgelesen(QAccessible::Description), QString());
    QCOMPARE(f.ansicht().hervorgehoben(), -1);
    QCOMPARE(f.antwortfeld("Zähler")->text(), QString());
    QCOMPARE(f.antwortfeld("Nenner")->text(), QString());

    // Another panel brings its own fields.
    pruefeFalsch("2", "6");
    f.tippeAufgabe({{"eZ3", "3"}});
    QCOMPARE(f.antwortfeldnamen(), QStringList{"Zähler"});
    QVERIFY(!f.urteil()->isVisible());
    QCOMPARE(f.ansicht().hervorgehoben(), -1);
}

// "5/6" in the numerator is refused with the cursor left in that field; the
// pupil then goes on in another panel, whose answer fields replace the one
// that still holds the window's focus.
void TstPruefungsfelder::falscheEingabeUndAnderesPanel() {
    Pruefung f;
    QVERIFY(f.zeigeAktiv());
    f.tippeAufgabe(EinHalbPlusEinDrittel);
    f.oeffneMitF2();
    f.wechsleZumRechenweg();
    f.tippeAntwort({{"Zähler", "5/6"}, {"Nenner", "1"}});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), f.antwortfeld("Zähler"));

    // Under a window manager the click reaches the main window before it is
    // activated: the focus then moves straight from the answer field to eZ1.
    klicke(f.kind("eZ1"));
    aktiviere(f.form);
    tippe(f.kind("eZ1"), QStringLiteral("12"));
    QCOMPARE(f.text("eZ1"), QStringLiteral("12"));
    f.wechsleZumRechenweg();
    f.tippeAntwort({{"Zähler", "1"}, {"Nenner", "1"}});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QVERIFY(f.urteil()->isVisible());
}

// The answer fields are built anew for every panel the focus enters, while
// the keyboard goes back and forth between the two windows.
void TstPruefungsfelder::felderNeuWaehrendFokuswechsel() {
    Pruefung f;
    QVERIFY(f.zeigeAktiv());
    f.tippeAufgabe(EinHalbPlusEinDrittel);
    f.oeffneMitF2();
    const QStringList felder{"eZ1", "eGZ2", "eZ3", "eG", "eAZ1", "eTerm"};
    for (int runde = 0; runde < 3 * felder.size(); ++runde) {
        f.wechsleZumRechenweg();
        const QString erstes = f.antwortfeldnamen().constFirst();
        klicke(f.antwortfeld(erstes));
        tippe(f.antwortfeld(erstes), QStringLiteral("1/"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QLineEdit* feld = f.kind(felder[runde % felder.size()]);
        klicke(feld);
        aktiviere(f.form);
        tippe(feld, QString::number(runde + 2));
    }
    f.wechsleZumRechenweg();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Ergebnis")));
}

int main(int argc, char** argv) { return starteMitRechenweg<TstPruefungsfelder>(argc, argv); }

#include "tst_pruefungsfelder.moc"
