#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "Ansicht.h"
#include "Pruefung.h"
#include "Teststart.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/sprache/Sprechtext.h"
#include "ui/rechenweg/BildAnsicht.h"
#include "ui/rechenweg/Bildteil.h"

namespace {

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

int main(int argc, char** argv) { return starteMitRechenweg<TstAntwortpruefung>(argc, argv); }

#include "tst_antwortpruefung.moc"
