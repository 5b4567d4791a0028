#include <QPushButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>

#include "Ansicht.h"
#include "Teststart.h"
#include "rechenweg/sprache/Sprechtext.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Loeser.h"
#include "ui/rechenweg/Antwortpruefung.h"
#include "ui/rechenweg/BildAnsicht.h"
#include "ui/rechenweg/Bildteil.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"

using Rechenweg::Panel;
using Texte = QList<QPair<QString, QString>>;  // field name, text typed

namespace {

const Texte EinHalbPlusEinDrittel{{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}};

// A main window with its "Rechenweg" window, worked as a pupil does: the
// task typed in the main window, the answer in the Rechenweg window.
struct Pruefung : Fenster {
    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }
    RechenwegAnsicht& ansicht() { return rechenweg().ansicht(); }

    void tippeAufgabe(const Texte& texte) {
        aktiviere(form);
        for (const auto& [name, text] : texte) {
            klicke(kind(name));
            tippe(kind(name), text);
        }
    }

    void oeffneMitF2() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTEST_ASSERT(rechenweg().isVisible());
        QTEST_ASSERT(QTest::qWaitForWindowExposed(&rechenweg()));
    }

    // The pupil turns to the Rechenweg window.
    void wechsleZumRechenweg() { aktiviere(rechenweg()); }

    template <typename W>
    W* imRechenweg(const QString& zugaenglicherName) {
        for (W* w : rechenweg().findChildren<W*>()) {
            QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
            if (schnittstelle != nullptr && w->isVisible() &&
                schnittstelle->text(QAccessible::Name) == zugaenglicherName)
                return w;
        }
        return nullptr;
    }

    QLineEdit* antwortfeld(const QString& name) {
        auto* feld = imRechenweg<QLineEdit>(QStringLiteral("Dein Ergebnis: ") + name);
        QTEST_ASSERT(feld != nullptr);
        return feld;
    }

    QStringList antwortfeldnamen() {
        QStringList namen;
        for (const char* name : {"ganze Zahl", "Zähler", "Nenner"}) {
            if (imRechenweg<QLineEdit>(QStringLiteral("Dein Ergebnis: ") + name)) namen << name;
        }
        return namen;
    }

    // Clicks into each field of the answer and types its text.
    void tippeAntwort(const Texte& texte) {
        for (const auto& [name, text] : texte) {
            klicke(antwortfeld(name));
            tippe(antwortfeld(name), text);
        }
    }

    QLabel* urteil() {
        QLabel* label = rechenweg().findChild<QLabel*>(QStringLiteral("Bewertung"));
        QTEST_ASSERT(label != nullptr && label->accessibleName() == QStringLiteral("Bewertung"));
        return label;
    }

    QString vorgelesen(QAccessible::Text art) {
        QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(urteil());
        QTEST_ASSERT(schnittstelle != nullptr);
        return schnittstelle->text(art);
    }

    // Saves a picture of the window when QUOTANO_BILDER names a folder.
    void speichereBild(const QString& name) {
        const QString ordner = qEnvironmentVariable("QUOTANO_BILDER");
        if (!ordner.isEmpty()) QTEST_ASSERT(rechenweg().grab().save(ordner + "/" + name + ".png"));
    }

    QCheckBox* erstNachPruefen() {
        auto* box = imRechenweg<QCheckBox>(QStringLiteral("Rechenweg erst nach dem Prüfen zeigen"));
        QTEST_ASSERT(box != nullptr);
        return box;
    }
};

// The verdict as the library gives it, on an engine of its own.
Rechenweg::Bewertung erwartet(const Rechenweg::Aufgabe& aufgabe,
                              const std::vector<std::string>& antwort) {
    MeinParserXY_Math::TermEngine engine;
    return Rechenweg::bewerte(Rechenweg::loese(aufgabe, engine), {antwort}, engine);
}

enum class Farbe { Gruen, Gelb, Rot, Grau };

// The colour of the verdict's background, read where it is drawn: inside
// the frame, away from the text.
Farbe farbeVon(QLabel* label) {
    const QColor farbe = label->grab().toImage().pixelColor(label->width() - 3, 2);
    if (farbe.hsvSaturation() < 30) return Farbe::Grau;
    const int ton = farbe.hsvHue();
    if (ton >= 90 && ton <= 150) return Farbe::Gruen;
    if (ton >= 30 && ton <= 60) return Farbe::Gelb;
    if (ton <= 10 || ton >= 350) return Farbe::Rot;
    return Farbe::Grau;
}

}  // namespace

Q_DECLARE_METATYPE(Farbe)

class TstAntwortpruefung : public QObject {
    Q_OBJECT
private slots:
    void init();

    void urteil_data();
    void urteil();
    void felderJePanel_data();
    void felderJePanel();
    void aufgabenwechselLoeschtUrteil();
    void rechenwegErstNachDemPruefen();
    void falscheEingabeUndAnderesPanel();
    void felderNeuWaehrendFokuswechsel();
};

void TstAntwortpruefung::init() { QSettings().clear(); }

void TstAntwortpruefung::urteil_data() {
    QTest::addColumn<QStringList>("aufgabe");
    QTest::addColumn<Texte>("antwort");
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("anfang");
    QTest::addColumn<QString>("enthaelt");
    QTest::addColumn<Farbe>("farbe");
    const QStringList halbPlusDrittel{"eAZ1=1", "eAN1=2", "eAZ2=1", "eAN2=3"};
    const auto bruch = [](const QString& z, const QString& n) {
        return Texte{{"Zähler", z}, {"Nenner", n}};
    };
    QTest::newRow("richtig") << halbPlusDrittel << bruch("5", "6") << "Enter im Feld"
                             << "Richtig!"
                             << "1/2 + 1/3 = 5/6" << Farbe::Gruen;
    QTest::newRow("fast") << halbPlusDrittel << bruch("10", "12") << "Tab zum Knopf, Enter"
                          << "Fast richtig:"
                          << "nicht vollständig gekürzt" << Farbe::Gelb;
    QTest::newRow("falsch") << halbPlusDrittel << bruch("2", "5") << "Klick auf Prüfen"
                            << "Leider falsch."
                            << "Zähler und Nenner einzeln gerechnet" << Farbe::Rot;
    // A term is no answer: "Richtig!" only for the numbers exactly as typed.
    QTest::newRow("Term im Feld") << halbPlusDrittel << bruch("2*3-1", "6") << "Enter im Feld"
                                  << "Im Feld Zähler steht „*“"
                                  << "nur eine ganze Zahl" << Farbe::Grau;
    QTest::newRow("Eingabefehler") << halbPlusDrittel << bruch("5a", "6") << "Enter im Feld"
                                   << "Im Feld Zähler steht „a“"
                                   << "nur eine ganze Zahl" << Farbe::Grau;
    QTest::newRow("Zeichen außerhalb ASCII")
        << halbPlusDrittel << bruch("½", "6") << "Enter im Feld"
        << "Im Feld Zähler steht „½“"
        << "nur eine ganze Zahl" << Farbe::Grau;
    // Both signs are read; minus over minus is not yet the finished form.
    QTest::newRow("Minuszeichen") << halbPlusDrittel << bruch("\u22125", "-6") << "Enter im Feld"
                                  << "Fast richtig:"
                                  << "Minus durch Minus ist Plus: 5/6." << Farbe::Gelb;
    QTest::newRow("breitester Wert")
        << halbPlusDrittel << bruch("-2147483648", "6") << "Enter im Feld"
        << "Leider falsch."
        << "-2147483648" << Farbe::Rot;
    // The sign moved to the front, a result reaches 2147483648.
    QTest::newRow("größter Wert") << QStringList{"eTerm=-2147483648/-1"}
                                  << Texte{{"ganze Zahl", "2147483648"}} << "Enter im Feld"
                                  << "Richtig!"
                                  << "2147483648" << Farbe::Gruen;

    // The answer is the form the task asks for.
    QTest::newRow("gemischte Zahl abgeschrieben")
        << QStringList{"eG=-2", "eGZ1=3", "eGN1=4", "->"}
        << Texte{{"ganze Zahl", "\u22122"}, {"Zähler", "3"}, {"Nenner", "4"}} << "Enter im Feld"
        << "Leider falsch. Das ist noch die Aufgabe: -2 3/4."
        << "Rechne ganze Zahl mal Nenner plus Zähler" << Farbe::Rot;
    QTest::newRow("gemischte Zahl statt Bruch")
        << QStringList{"eG=3", "eGZ1=4", "eGN1=8", "->"}
        << Texte{{"ganze Zahl", "3"}, {"Zähler", "1"}, {"Nenner", "2"}} << "Enter im Feld"
        << "Leider falsch."
        << "3 1/2 ist eine gemischte Zahl, gesucht ist ein Bruch." << Farbe::Rot;
    QTest::newRow("null Fünftel abgeschrieben")
        << QStringList{"eZ1=0", "eN1=5"} << bruch("0", "5") << "Enter im Feld"
        << "Leider falsch. Das ist noch die Aufgabe: 0/5."
        << "Ein Bruch mit dem Zähler 0 ist 0." << Farbe::Rot;
    QTest::newRow("Kürzen abgeschrieben")
        << QStringList{"eZ1=12", "eN1=18"} << bruch("12", "18") << "Klick auf Prüfen"
        << "Leider falsch. Das ist noch die Aufgabe: 12/18."
        << "ggT 6" << Farbe::Rot;
    QTest::newRow("erweitert statt gekürzt")
        << QStringList{"eZ1=12", "eN1=18"} << bruch("24", "36") << "Enter im Feld"
        << "Leider falsch. Du hast erweitert statt gekürzt: 12/18 = 24/36."
        << "ggT 6" << Farbe::Rot;
    QTest::newRow("Minus doppelt")
        << QStringList{"eGZ2=-11", "eGN2=4", "<-"}
        << Texte{{"ganze Zahl", "-2"}, {"Zähler", "\u22123"}, {"Nenner", "4"}} << "Enter im Feld"
        << "Fast richtig: das Minus steht nur vor der ganzen Zahl: -2 3/4."
        << "-2 3/4" << Farbe::Gelb;
    QTest::newRow("Minus durch Minus")
        << QStringList{"eZ1=4", "eN1=6"} << bruch("-2", "-3") << "Enter im Feld"
        << "Fast richtig: Minus durch Minus ist Plus: 2/3."
        << "2/3" << Farbe::Gelb;
    // Incomplete: no verdict, the cursor waits in the empty denominator.
    QTest::newRow("Ganze und Zähler ohne Nenner")
        << QStringList{"eGZ2=29", "eGN2=4", "<-"} << Texte{{"ganze Zahl", "6"}, {"Zähler", "5"}}
        << "Enter im Feld"
        << "Trag auch den Nenner ein."
        << "Nenner" << Farbe::Grau;
    QTest::newRow("Zähler ohne Nenner")
        << halbPlusDrittel << Texte{{"Zähler", "5"}} << "Klick auf Prüfen"
        << "Trag auch den Nenner ein."
        << "Nenner" << Farbe::Grau;
    // The mistake the pupil made, named.
    QTest::newRow("Vorzeichen nicht beachtet")
        << QStringList{"eAZ1=5", "eAN1=6", "eAZ2=7", "eAN2=-10"} << bruch("23", "15")
        << "Enter im Feld"
        << "Leider falsch. Vorzeichen nicht beachtet: 7/(-10) = -7/10."
        << "5/6 + (7/-10) ist nicht 23/15" << Farbe::Rot;
}

void TstAntwortpruefung::urteil() {
    QFETCH(QStringList, aufgabe);
    QFETCH(Texte, antwort);
    QFETCH(QString, weg);
    QFETCH(QString, anfang);
    QFETCH(QString, enthaelt);
    QFETCH(Farbe, farbe);
    Pruefung f;
    QVERIFY(f.zeigeAktiv());
    f.oeffneMitF2();
    aktiviere(f.form);
    for (const QString& schritt : aufgabe) {
        if (schritt.contains('=')) klicke(f.kind(schritt.section('=', 0, 0)));
        QVERIFY(fuehreAus(f, {schritt}));
    }
    f.wechsleZumRechenweg();
    QCOMPARE(f.antwortfeldnamen(), QStringList({"ganze Zahl", "Zähler", "Nenner"}));
    QVERIFY(!f.urteil()->isVisible());

    f.tippeAntwort(antwort);
    auto* knopf = f.imRechenweg<QPushButton>(QStringLiteral("Prüfen"));
    QVERIFY(knopf != nullptr);
    const std::string bildVorher = f.rechenweg().bildteil().ansicht().bild().beschreibung;
    QSignalSpy aufgezeichnet(&f.rechenweg(), &RechenwegFenster::antwortGeprueft);
    if (weg == "Enter im Feld") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (weg == "Tab zum Knopf, Enter") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), knopf);
        QTest::keyClick(knopf, Qt::Key_Return);
    } else {
        klicke(knopf);
    }

    std::vector<std::string> getippt{"", "", ""};
    const QStringList namen{"ganze Zahl", "Zähler", "Nenner"};
    for (const auto& [name, text] : antwort)
        getippt[static_cast<std::size_t>(namen.indexOf(name))] = text.toStdString();
    const Rechenweg::Bewertung soll = erwartet(f.form.aufgabe(f.form.rechenwegPanel()), getippt);
    QLabel* urteil = f.urteil();
    QVERIFY(urteil->isVisible());
    QCOMPARE(f.vorgelesen(QAccessible::Name), QStringLiteral("Bewertung"));
    // Screen readers get the verdict in spoken German.
    QCOMPARE(
        f.vorgelesen(QAccessible::Description),
        QString::fromStdString(Rechenweg::sprichSatz(soll.text, Rechenweg::Sprechweise::Schule)));
    QVERIFY(!f.vorgelesen(QAccessible::Description).isEmpty());
    QVERIFY2(urteil->text().contains(anfang), qPrintable(urteil->text()));
    QVERIFY2(urteil->text().contains(enthaelt), qPrintable(urteil->text()));
    QCOMPARE(farbeVon(urteil), farbe);
    // The whole wrapped text has room in the label.
    QVERIFY(urteil->height() >= urteil->heightForWidth(urteil->width()));
    QCOMPARE(f.ansicht().hervorgehoben(), soll.schritt);
    if (anfang.startsWith("Leider falsch.")) QVERIFY(soll.schritt >= 0);
    if (soll.urteil == Rechenweg::Urteil::Eingabefehler) {
        // The cursor waits at the bad character or in the empty field; the
        // picture stays, nothing is recorded.
        QLineEdit* feld = f.antwortfeld(namen.at(soll.feld));
        QCOMPARE(QApplication::focusWidget(), feld);
        if (soll.position > 0) QCOMPARE(feld->cursorPosition(), soll.position - 1);
        QCOMPARE(f.rechenweg().bildteil().ansicht().bild().beschreibung, bildVorher);
        QCOMPARE(aufgezeichnet.count(), 0);
    } else {
        QCOMPARE(aufgezeichnet.count(), 1);
    }
    f.speichereBild(QStringLiteral("urteil-") + QTest::currentDataTag());
}

void TstAntwortpruefung::felderJePanel_data() {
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

void TstAntwortpruefung::felderJePanel() {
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

void TstAntwortpruefung::aufgabenwechselLoeschtUrteil() {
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

void TstAntwortpruefung::rechenwegErstNachDemPruefen() {
    const QString loesungstext = [] {
        Pruefung g;
        g.zeigeAktiv();
        g.tippeAufgabe(EinHalbPlusEinDrittel);
        g.oeffneMitF2();
        return g.ansicht().klartext();
    }();
    QVERIFY(loesungstext.contains("Ergebnis: 5/6"));
    {
        Pruefung f;
        QVERIFY(f.zeigeAktiv());
        f.tippeAufgabe(EinHalbPlusEinDrittel);
        f.oeffneMitF2();
        f.wechsleZumRechenweg();
        QCOMPARE(f.ansicht().klartext(), loesungstext);
        QVERIFY(!f.erstNachPruefen()->isChecked());
        klicke(f.erstNachPruefen());
        QVERIFY(f.erstNachPruefen()->isChecked());
        QCOMPARE(f.ansicht().klartext(), Antwortpruefung::VerdeckterHinweis);
        // A screen reader hears the hint as the list's only line.
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(&f.ansicht());
        QCOMPARE(liste->childCount(), 1);
        QCOMPARE(liste->child(0)->text(QAccessible::Name), Antwortpruefung::VerdeckterHinweis);
        // Covered steps cannot be copied, printed or saved either.
        auto* kopieren = f.rechenweg().findChild<QPushButton*>(QStringLiteral("bKopieren"));
        QVERIFY(kopieren);
        QVERIFY(!kopieren->isEnabled());
        f.speichereBild(QStringLiteral("verdeckt"));

        // A bad entry is no answer yet.
        f.tippeAntwort({{"Zähler", "5a"}, {"Nenner", "6"}});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.ansicht().klartext(), Antwortpruefung::VerdeckterHinweis);

        f.tippeAntwort({{"Zähler", "2"}, {"Nenner", "5"}});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.ansicht().klartext(), loesungstext);
        QVERIFY(f.ansicht().hervorgehoben() >= 0);
        QVERIFY(kopieren->isEnabled());

        // A new task is covered again, until its answer is checked.
        f.tippeAufgabe({{"eAN2", "4"}});
        QCOMPARE(f.ansicht().klartext(), Antwortpruefung::VerdeckterHinweis);
    }
    {
        // Remembered: the next run starts covered; switched off, the steps show.
        Pruefung f;
        QVERIFY(f.zeigeAktiv());
        f.tippeAufgabe(EinHalbPlusEinDrittel);
        f.oeffneMitF2();
        QVERIFY(f.erstNachPruefen()->isChecked());
        QCOMPARE(f.ansicht().klartext(), Antwortpruefung::VerdeckterHinweis);
        f.wechsleZumRechenweg();
        klicke(f.erstNachPruefen());
        QCOMPARE(f.ansicht().klartext(), loesungstext);
    }
    QCOMPARE(QSettings().value("Rechenweg/erstNachPruefen").toBool(), false);
}

// "5/6" in the numerator is refused with the cursor left in that field; the
// pupil then goes on in another panel, whose answer fields replace the one
// that still holds the window's focus.
void TstAntwortpruefung::falscheEingabeUndAnderesPanel() {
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
void TstAntwortpruefung::felderNeuWaehrendFokuswechsel() {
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

int main(int argc, char** argv) { return starteMitRechenweg<TstAntwortpruefung>(argc, argv); }

#include "tst_antwortpruefung.moc"
