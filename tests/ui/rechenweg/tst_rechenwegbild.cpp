// The picture beside the steps of the Rechenweg window, used as a pupil
// uses it: steps clicked and moved through with the arrow keys, the picture
// switched off and its shape chosen, a wrong answer checked.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTest>

#include "Ansicht.h"
#include "Teststart.h"
#include "rechenweg/sprache/Sprechtext.h"
#include "rechenweg/bild/Bild.h"
#include "rechenweg/loesung/Loeser.h"
#include "ui/gemeinsam/Bildmaler.h"
#include "ui/rechenweg/BildAnsicht.h"
#include "ui/rechenweg/Bildteil.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"
#include "ui/rechenweg/RechenwegRolle.h"

using Rechenweg::Panel;
using Texte = QList<QPair<QString, QString>>;  // field name, text typed
Q_DECLARE_METATYPE(Rechenweg::Aufgabe)

namespace {

const Texte EinHalbPlusEinDrittel{{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}};
const Rechenweg::Aufgabe EinHalbPlusEinDrittelAufgabe{Panel::Addieren, {"1", "2", "1", "3"}};

struct MitBild : Fenster {
    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }
    RechenwegAnsicht& ansicht() { return rechenweg().ansicht(); }
    BildAnsicht& bild() { return rechenweg().bildteil().ansicht(); }

    void tippeAufgabe(const Texte& texte) {
        aktiviere(form);
        for (const auto& [name, text] : texte) {
            klicke(kind(name));
            tippe(kind(name), text);
        }
    }

    void oeffne(const Texte& aufgabe) {
        QTEST_ASSERT(zeigeAktiv());
        tippeAufgabe(aufgabe);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTEST_ASSERT(QTest::qWaitForWindowExposed(&rechenweg()));
        aktiviere(rechenweg());
    }

    // What a screen reader hears of the picture.
    QString vorgelesen() {
        QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(&bild());
        QTEST_ASSERT(schnittstelle != nullptr && schnittstelle->role() == QAccessible::Graphic);
        return schnittstelle->text(QAccessible::Name);
    }

    bool hatFarbe() {
        for (const auto farbe : {Rechenweg::Bildfarbe::Erster, Rechenweg::Bildfarbe::Zweiter,
                                 Rechenweg::Bildfarbe::Ergebnis, Rechenweg::Bildfarbe::Schueler})
            if (!umrissIn(farbe).isEmpty()) return true;
        return false;
    }

    // Saves a picture of the window when QUOTANO_BILDER names a folder.
    void speichereBild(const QString& name) {
        const QString ordner = qEnvironmentVariable("QUOTANO_BILDER");
        if (ordner.isEmpty()) return;
        QTest::qWait(30);
        QTEST_ASSERT(rechenweg().grab().save(ordner + "/" + name + ".png"));
    }

    // Scrolled into view, a left click into the middle of the step, where a
    // person sees it, after checking that the steps' view is what lies there.
    void klickeSchritt(int schritt) {
        auto* rolle = rechenweg().findChild<RechenwegRolle*>();
        QTEST_ASSERT(rolle != nullptr);
        rolle->zeigeSchritt(schritt);
        const QRect flaeche = ansicht().schrittRechteck(schritt);
        // Near its left end, which stays in view also beside a wide row.
        const QPoint punkt = ansicht().mapTo(
            &rechenweg(),
            QPoint(flaeche.left() + std::min(60, flaeche.width() / 2), flaeche.center().y()));
        QTEST_ASSERT(rechenweg().childAt(punkt) == &ansicht());
        QTest::mouseClick(rechenweg().windowHandle(), Qt::LeftButton, {}, punkt);
    }

    template <typename W>
    W* imRechenweg(const QString& name) {
        W* gefunden = rechenweg().findChild<W*>(name);
        QTEST_ASSERT(gefunden != nullptr);
        return gefunden;
    }

    // The points of the picture in the colour, as drawn on the screen.
    QRect umrissIn(Rechenweg::Bildfarbe farbe) {
        const QImage punkte = bild().grab().toImage();
        const QColor soll = Bildmaler::fuellung(farbe);
        QRect umriss;
        for (int y = 0; y < punkte.height(); ++y) {
            for (int x = 0; x < punkte.width(); ++x) {
                const QColor c = punkte.pixelColor(x, y);
                const int abstand = std::abs(c.hsvHue() - soll.hsvHue());
                if (c.hsvSaturationF() > 0.6 && std::min(abstand, 360 - abstand) <= 7)
                    umriss |= QRect(x, y, 1, 1);
            }
        }
        return umriss;
    }
};

Rechenweg::Loesung geloest(const Rechenweg::Aufgabe& aufgabe) {
    MeinParserXY_Math::TermEngine engine;
    return Rechenweg::loese(aufgabe, engine);
}

// A picture's description as screen readers get it: in spoken German.
QString gesprochen(const Rechenweg::Bild& bild) {
    return QString::fromStdString(Rechenweg::sprichSatz(Bildmaler::beschreibung(bild).toStdString(),
                                                        Rechenweg::Sprechweise::Schule));
}

QString beschreibungDesSchritts(const Rechenweg::Loesung& loesung, int schritt,
                                Rechenweg::Bildform form = Rechenweg::Bildform::Balken) {
    return gesprochen(
        schritt < 0 ? Rechenweg::bildDerAufgabe(loesung, form)
                    : Rechenweg::bildDesSchritts(loesung, static_cast<std::size_t>(schritt), form));
}

}  // namespace

class TstRechenwegBild : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }

    void jederSchrittHatSeinBild_data();
    void jederSchrittHatSeinBild();
    void klickUndPfeiltasten();
    void bilderZeigenGemerkt();
    void formGemerkt();
    void geteiltDurchEineGanzeZahl();
    void falscheAntwortImVergleich();
    void breitesteWerte();
};

void TstRechenwegBild::jederSchrittHatSeinBild_data() {
    QTest::addColumn<QStringList>("eingaben");
    QTest::addColumn<Rechenweg::Aufgabe>("aufgabe");
    QTest::newRow("1/2 + 1/3") << QStringList{"eAZ1=1", "eAN1=2", "eAZ2=1", "eAN2=3"}
                               << EinHalbPlusEinDrittelAufgabe;
    QTest::newRow("12/18 kürzen") << QStringList{"eZ1=12", "eN1=18"}
                                  << Rechenweg::Aufgabe{Panel::Kuerzen, {"12", "18"}};
    QTest::newRow("3/4 auf 20 erweitern") << QStringList{"eZ3=3", "eN3=4", "eN4=20"}
                                          << Rechenweg::Aufgabe{Panel::Erweitern, {"3", "4", "20"}};
    QTest::newRow("2/3 mal 4/5") << QStringList{"eMZ1=2", "eMN1=3", "eMZ2=4", "eMN2=5"}
                                 << Rechenweg::Aufgabe{Panel::Multiplizieren, {"2", "3", "4", "5"}};
    QTest::newRow("3/4 durch 1/8") << QStringList{"eDZ1=3", "eDN1=4", "eDZ2=1", "eDN2=8"}
                                   << Rechenweg::Aufgabe{Panel::Dividieren, {"3", "4", "1", "8"}};
    QTest::newRow("2/3 durch 4") << QStringList{"eDZ1=2", "eDN1=3", "eDZ2=4", "eDN2=1"}
                                 << Rechenweg::Aufgabe{Panel::Dividieren, {"2", "3", "4", "1"}};
    QTest::newRow("-7/4 gemischt") << QStringList{"eGZ2=-7", "eGN2=4", "<-"}
                                   << Rechenweg::Aufgabe{Panel::BruchZuGemischt, {"-7", "4"}};
    QTest::newRow("2 3/4 als Bruch") << QStringList{"eG=2", "eGZ1=3", "eGN1=4", "->"}
                                     << Rechenweg::Aufgabe{Panel::GemischtZuBruch, {"2", "3", "4"}};
    QTest::newRow("Term 2/3:4") << QStringList{"eTerm=2/3:4"}
                                << Rechenweg::Aufgabe{Panel::Term, {"2/3:4"}};
    QTest::newRow("Term") << QStringList{"eTerm=(1+2)*3-10"}
                          << Rechenweg::Aufgabe{Panel::Term, {"(1+2)*3-10"}};
}

// Each step clicked shows its own picture, drawn in colour where it has
// one; without a step marked, the task and its result.
void TstRechenwegBild::jederSchrittHatSeinBild() {
    QFETCH(QStringList, eingaben);
    QFETCH(Rechenweg::Aufgabe, aufgabe);
    MitBild f;
    QVERIFY(f.zeigeAktiv());
    for (const QString& eingabe : eingaben) {
        if (eingabe.contains('=')) klicke(f.kind(eingabe.section('=', 0, 0)));
        QVERIFY(fuehreAus(f, {eingabe}));
    }
    f.form.rechenwegFenster().oeffne();
    QVERIFY(QTest::qWaitForWindowExposed(&f.rechenweg()));
    aktiviere(f.rechenweg());
    const Rechenweg::Loesung loesung = geloest(aufgabe);
    QCOMPARE(f.ansicht().schrittzahl(), static_cast<int>(loesung.schritte.size()));
    const QString name = QString::fromUtf8(QTest::currentDataTag()).replace('/', '_');
    QCOMPARE(f.vorgelesen(), beschreibungDesSchritts(loesung, -1));
    QVERIFY(f.hatFarbe());
    f.speichereBild(name + "-aufgabe");
    for (int schritt = 0; schritt < f.ansicht().schrittzahl(); ++schritt) {
        f.klickeSchritt(schritt);
        QCOMPARE(f.vorgelesen(), beschreibungDesSchritts(loesung, schritt));
        if (f.bild().bild().art != Rechenweg::Bildart::Keins) QVERIFY(f.hatFarbe());
        f.speichereBild(name + "-" + QString::number(schritt + 1));
    }
}

// Without a step marked the picture shows the task and its result; a click
// on a step shows that step's, Down and Up move through the steps.
void TstRechenwegBild::klickUndPfeiltasten() {
    MitBild f;
    f.oeffne(EinHalbPlusEinDrittel);
    const Rechenweg::Loesung loesung = geloest(EinHalbPlusEinDrittelAufgabe);
    const int schritte = static_cast<int>(loesung.schritte.size());
    QVERIFY(schritte >= 3);
    QVERIFY(f.bild().isVisible());
    QCOMPARE(f.vorgelesen(), beschreibungDesSchritts(loesung, -1));
    QVERIFY(!f.vorgelesen().isEmpty());

    for (int schritt = 0; schritt < schritte; ++schritt) {
        f.klickeSchritt(schritt);
        QCOMPARE(f.ansicht().hervorgehoben(), schritt);
        QCOMPARE(f.vorgelesen(), beschreibungDesSchritts(loesung, schritt));
    }
    QCOMPARE(QApplication::focusWidget(), &f.ansicht());
    QTest::keyClick(&f.ansicht(), Qt::Key_Up);
    QCOMPARE(f.ansicht().hervorgehoben(), schritte - 2);
    QCOMPARE(f.vorgelesen(), beschreibungDesSchritts(loesung, schritte - 2));
    QTest::keyClick(&f.ansicht(), Qt::Key_Down);
    QTest::keyClick(&f.ansicht(), Qt::Key_Down);
    QCOMPARE(f.ansicht().hervorgehoben(), schritte - 1);
    QCOMPARE(f.vorgelesen(), beschreibungDesSchritts(loesung, schritte - 1));
    f.klickeSchritt(0);
    QTest::keyClick(&f.ansicht(), Qt::Key_Up);
    QCOMPARE(f.ansicht().hervorgehoben(), 0);
}

// "Bilder zeigen" is on at first; switched off by a click, the picture
// goes, and stays off in the next run.
void TstRechenwegBild::bilderZeigenGemerkt() {
    {
        MitBild f;
        f.oeffne(EinHalbPlusEinDrittel);
        auto* zeigen = f.imRechenweg<QCheckBox>(QStringLiteral("bilderZeigen"));
        QVERIFY(zeigen->isChecked());
        QVERIFY(f.bild().isVisible());
        const int hoeheDerSchritte = f.imRechenweg<QScrollArea>("RechenwegRolle")->height();
        klicke(zeigen);
        QVERIFY(!zeigen->isChecked());
        QVERIFY(!f.bild().isVisible());
        QTRY_VERIFY(f.imRechenweg<QScrollArea>("RechenwegRolle")->height() > hoeheDerSchritte);
    }
    MitBild f;
    f.oeffne(EinHalbPlusEinDrittel);
    QVERIFY(!f.imRechenweg<QCheckBox>(QStringLiteral("bilderZeigen"))->isChecked());
    QVERIFY(!f.bild().isVisible());
    klicke(f.imRechenweg<QCheckBox>(QStringLiteral("bilderZeigen")));
    QVERIFY(f.bild().isVisible());
    QCOMPARE(f.vorgelesen(), beschreibungDesSchritts(geloest(EinHalbPlusEinDrittelAufgabe), -1));
}

// The shape chosen with the keyboard draws the picture and is remembered.
void TstRechenwegBild::formGemerkt() {
    {
        MitBild f;
        f.oeffne(EinHalbPlusEinDrittel);
        auto* form = f.imRechenweg<QComboBox>(QStringLiteral("bildform"));
        QCOMPARE(form->currentText(), QStringLiteral("Balken"));
        form->setFocus();
        QTest::keyClick(form, Qt::Key_Down);
        QCOMPARE(form->currentText(), QStringLiteral("Kreis"));
        QCOMPARE(f.vorgelesen(), beschreibungDesSchritts(geloest(EinHalbPlusEinDrittelAufgabe), -1,
                                                         Rechenweg::Bildform::Kreis));
        QCOMPARE(f.bild().bild().form, Rechenweg::Bildform::Kreis);
        f.speichereBild(QStringLiteral("kreis"));
    }
    MitBild f;
    f.oeffne(EinHalbPlusEinDrittel);
    QCOMPARE(f.imRechenweg<QComboBox>(QStringLiteral("bildform"))->currentText(),
             QStringLiteral("Kreis"));
}

// 2/3 : 4 shares 2/3 out into 4 equal parts: the step of the reciprocal
// shows the bar with the first of the 4 shares in the result's colour, a
// quarter of the coloured length, and says what it shows.
void TstRechenwegBild::geteiltDurchEineGanzeZahl() {
    MitBild f;
    f.oeffne({{"eDZ1", "2"}, {"eDN1", "3"}, {"eDZ2", "4"}, {"eDN2", "1"}});
    const Rechenweg::Loesung loesung = geloest({Panel::Dividieren, {"2", "3", "4", "1"}});
    int kehrwert = 0;
    while (loesung.schritte[static_cast<std::size_t>(kehrwert)].art !=
           Rechenweg::Schrittart::Kehrwert)
        ++kehrwert;
    f.klickeSchritt(kehrwert);
    QCOMPARE(f.bild().bild().art, Rechenweg::Bildart::Teilen);
    QCOMPARE(f.vorgelesen(),
             QStringLiteral("zwei Drittel im Balken in vier gleiche Teile geteilt, einer davon "
                            "hervorgehoben: ein Viertel von zwei Drittel ist ein Sechstel"));
    const QRect anteil = f.umrissIn(Rechenweg::Bildfarbe::Ergebnis);
    const QRect rest = f.umrissIn(Rechenweg::Bildfarbe::Erster);
    QVERIFY(!anteil.isEmpty() && !rest.isEmpty());
    QVERIFY(anteil.left() < rest.left());
    const double verhaeltnis = double(anteil.width()) / (rest.right() - anteil.left());
    QVERIFY2(std::abs(verhaeltnis - 0.25) < 0.03, qPrintable(QString::number(verhaeltnis)));
    f.speichereBild(QStringLiteral("2_3 geteilt durch 4"));
}

// 1/2 + 1/3 answered 2/5: the right value and the pupil's under it on one
// scale, the pupil's visibly shorter, while the verdict's step is marked and
// until the answer changes.
void TstRechenwegBild::falscheAntwortImVergleich() {
    MitBild f;
    f.oeffne(EinHalbPlusEinDrittel);
    QLineEdit* feldZaehler = nullptr;
    QLineEdit* feldNenner = nullptr;
    for (QLineEdit* feld : f.rechenweg().findChildren<QLineEdit*>()) {
        if (feld->accessibleName() == QStringLiteral("Dein Ergebnis: Zähler")) feldZaehler = feld;
        if (feld->accessibleName() == QStringLiteral("Dein Ergebnis: Nenner")) feldNenner = feld;
    }
    QVERIFY(feldZaehler != nullptr && feldNenner != nullptr);
    klicke(feldZaehler);
    tippe(feldZaehler, QStringLiteral("2"));
    klicke(feldNenner);
    tippe(feldNenner, QStringLiteral("5"));
    klicke(f.imRechenweg<QPushButton>(QStringLiteral("bPruefen")));

    const Rechenweg::Bild soll =
        Rechenweg::bildDesVergleichs({5, 6}, {2, 5}, Rechenweg::Bildform::Balken);
    QCOMPARE(f.vorgelesen(), gesprochen(soll));
    const Rechenweg::Bild& gezeigt = f.bild().bild();
    QStringList beschriftungen;
    for (const Rechenweg::Streifen& s : gezeigt.streifen)
        beschriftungen << QString::fromStdString(s.beschriftung);
    QCOMPARE(beschriftungen, QStringList({"Richtig", "Dein Ergebnis"}));
    const QRect richtig = f.umrissIn(Rechenweg::Bildfarbe::Ergebnis);
    const QRect schueler = f.umrissIn(Rechenweg::Bildfarbe::Schueler);
    QVERIFY(!richtig.isEmpty() && !schueler.isEmpty());
    QVERIFY(schueler.top() > richtig.bottom());
    QVERIFY2(schueler.width() < richtig.width() * 0.6,
             qPrintable(QStringLiteral("%1 gegen %2").arg(schueler.width()).arg(richtig.width())));
    // The whole picture is in view.
    QTRY_VERIFY(f.bild().visibleRegion().boundingRect().height() >=
                f.bild().heightForWidth(f.bild().width()));
    f.speichereBild(QStringLiteral("falsche-antwort"));

    // A click on another step shows that step's picture; the verdict's step
    // clicked again, or the verdict itself, brings the comparison back.
    const Rechenweg::Loesung loesung = geloest(EinHalbPlusEinDrittelAufgabe);
    const int urteilsschritt = f.ansicht().hervorgehoben();
    QVERIFY(urteilsschritt >= 0);
    const int anderer = urteilsschritt == 0 ? 1 : 0;
    f.klickeSchritt(anderer);
    QCOMPARE(f.vorgelesen(), beschreibungDesSchritts(loesung, anderer));
    f.speichereBild(QStringLiteral("falsche-antwort-anderer-schritt"));
    f.klickeSchritt(urteilsschritt);
    QCOMPARE(f.vorgelesen(), gesprochen(soll));
    f.klickeSchritt(anderer);
    klicke(f.imRechenweg<QLabel>(QStringLiteral("Bewertung")));
    QCOMPARE(f.ansicht().hervorgehoben(), urteilsschritt);
    QCOMPARE(f.vorgelesen(), gesprochen(soll));
    // Another answer ends it.
    klicke(feldNenner);
    QTest::keyClick(feldNenner, Qt::Key_6);
    QCOMPARE(f.vorgelesen(), beschreibungDesSchritts(geloest(EinHalbPlusEinDrittelAufgabe), -1));
}

// The widest values leave the window as wide as it was: the picture, or its
// note, wraps into the width there is.
void TstRechenwegBild::breitesteWerte() {
    MitBild f;
    f.oeffne(EinHalbPlusEinDrittel);
    const int breite = f.rechenweg().width();
    const int mindestbreite = f.rechenweg().minimumSizeHint().width();
    f.tippeAufgabe(
        {{"eAZ1", "-2147483648"}, {"eAN1", "2147483647"}, {"eAZ2", "-2147483648"}, {"eAN2", "3"}});
    aktiviere(f.rechenweg());
    QCOMPARE(f.rechenweg().width(), breite);
    QVERIFY(f.rechenweg().minimumSizeHint().width() <= mindestbreite);
    QVERIFY(f.bild().isVisible());
    QVERIFY(!f.vorgelesen().isEmpty());
    QVERIFY(f.bild().width() <= f.imRechenweg<QScrollArea>("Bildrolle")->viewport()->width());
    for (int schritt = 0; schritt < f.ansicht().schrittzahl(); ++schritt) {
        f.klickeSchritt(schritt);
        QVERIFY(!f.vorgelesen().isEmpty());
        QCOMPARE(f.rechenweg().width(), breite);
        f.speichereBild(QStringLiteral("breiteste-werte-%1").arg(schritt + 1));
    }
}

int main(int argc, char** argv) { return starteMitRechenweg<TstRechenwegBild>(argc, argv); }

#include "tst_rechenwegbild.moc"
