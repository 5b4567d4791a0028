#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "Fenster.h"
#include "ui/gemeinsam/Antwortfelder.h"
#include "ui/gemeinsam/Zahlenfeld.h"

using Rechenweg::Panel;

namespace {

// The answer fields alone in a window of their own, with a field before
// them that holds the focus at the start.
struct Halter {
    QWidget fenster;
    QLineEdit* davor = new QLineEdit(&fenster);
    Antwortfelder* felder;

    explicit Halter(int feldbreite = 72) : felder(new Antwortfelder(feldbreite, &fenster)) {
        auto* anordnung = new QVBoxLayout(&fenster);
        anordnung->addWidget(davor);
        anordnung->addWidget(felder);
        anordnung->addStretch();
        fenster.resize(300, 200);
    }

    bool zeige() {
        fenster.show();
        aktiviere(fenster);
        return QTest::qWaitForWindowExposed(&fenster);
    }

    QRect ort(const QWidget* w) const { return QRect(w->mapTo(&fenster, QPoint()), w->size()); }
};

QString zugangsname(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

QFrame* bruchstrich(Antwortfelder& felder) {
    for (QFrame* frame : felder.findChildren<QFrame*>())
        if (frame->metaObject() == &QFrame::staticMetaObject) return frame;
    return nullptr;
}

}  // namespace

class TstAntwortfelder : public QObject {
    Q_OBJECT
private slots:
    void gestapeltWieEinBruch();
    void erweiternHatDenNennerGegeben();
    void tippenUndEnter();
    void neueFelderErsetzenDieAlten();
    void einzeiligeAntwort_data();
    void einzeiligeAntwort();
    void breitesterWertPasst_data();
    void breitesterWertPasst();
};

// The whole number left of the numerator, the numerator over the bar over
// the denominator, each field as wide as asked.
void TstAntwortfelder::gestapeltWieEinBruch() {
    Halter h(64);
    h.felder->benenne(QStringLiteral("Aufgabe 2, dein Ergebnis: "));
    h.felder->baue(Panel::BruchZuGemischt);
    QVERIFY(h.zeige());
    const std::vector<Zahlenfeld*>& f = h.felder->felder();
    QCOMPARE(f.size(), std::size_t(3));
    QCOMPARE(zugangsname(f[0]), QStringLiteral("Aufgabe 2, dein Ergebnis: ganze Zahl"));
    QCOMPARE(zugangsname(f[1]), QStringLiteral("Aufgabe 2, dein Ergebnis: Zähler"));
    QCOMPARE(zugangsname(f[2]), QStringLiteral("Aufgabe 2, dein Ergebnis: Nenner"));
    QCOMPARE(h.felder->ersteEingabe(), f[1]);
    QCOMPARE(h.felder->nenner(), nullptr);
    for (Zahlenfeld* feld : f) QCOMPARE(feld->width(), 64);

    const QRect ganz = h.ort(f[0]), zaehler = h.ort(f[1]), nenner = h.ort(f[2]);
    QFrame* strich = bruchstrich(*h.felder);
    QVERIFY(strich != nullptr);
    const QRect bar = h.ort(strich);
    QVERIFY(ganz.right() < zaehler.left());
    QCOMPARE(zaehler.left(), nenner.left());
    QVERIFY(zaehler.bottom() < bar.top() && bar.bottom() < nenner.top());
    QCOMPARE(bar.width(), 64);
    QVERIFY(ganz.top() > zaehler.top() && ganz.bottom() < nenner.bottom());
}

// One field over the bar; below it the given denominator, which is no field.
void TstAntwortfelder::erweiternHatDenNennerGegeben() {
    Halter h;
    h.felder->baue(Panel::Erweitern);
    QVERIFY(h.zeige());
    QCOMPARE(h.felder->felder().size(), std::size_t(1));
    QLabel* nenner = h.felder->nenner();
    QVERIFY(nenner != nullptr);
    QVERIFY(h.ort(h.felder->felder()[0]).bottom() < h.ort(nenner).top());
    QCOMPARE(h.felder->ersteEingabe(), h.felder->felder()[0]);
}

// Typed by keys, each change is reported and Enter confirms; an answer set
// from outside is no change of the pupil's.
void TstAntwortfelder::tippenUndEnter() {
    Halter h;
    h.felder->baue(Panel::Addieren);
    QVERIFY(h.zeige());
    QSignalSpy bearbeitet(h.felder, &Antwortfelder::bearbeitet);
    QSignalSpy bestaetigt(h.felder, &Antwortfelder::bestaetigt);
    const std::vector<Zahlenfeld*>& f = h.felder->felder();
    klicke(f[1]);
    tippe(f[1], QStringLiteral("5"));
    QTest::keyClick(f[1], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f[2]);
    tippe(f[2], QStringLiteral("\u22126"));
    QCOMPARE(bearbeitet.count(), 3);
    QCOMPARE(bestaetigt.count(), 0);
    QTest::keyClick(f[2], Qt::Key_Return);
    QCOMPARE(bestaetigt.count(), 1);
    QCOMPARE(h.felder->antwort().felder, (std::vector<std::string>{"", "5", "\u22126"}));

    h.felder->setzeAntwort(Rechenweg::Antwort{{"1", "2"}});
    QCOMPARE(h.felder->antwort().felder, (std::vector<std::string>{"1", "2", ""}));
    QCOMPARE(bearbeitet.count(), 3);

    // Emptied as the pupil could have done it: undone by Ctrl+Z.
    h.felder->leere();
    QCOMPARE(h.felder->antwort().felder, (std::vector<std::string>{"", "", ""}));
    klicke(f[1]);
    QTest::keyClick(f[1], Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f[1]->text(), QStringLiteral("2"));
}

// Another panel brings its own fields, named as the fields before.
void TstAntwortfelder::neueFelderErsetzenDieAlten() {
    Halter h;
    h.felder->benenne(QStringLiteral("Dein Ergebnis: "));
    h.felder->baue(Panel::Kuerzen);
    QVERIFY(h.zeige());
    const QPointer<Zahlenfeld> alt = h.felder->felder()[0];
    const QPointer<QFrame> alterStrich = bruchstrich(*h.felder);
    h.felder->baue(Panel::Erweitern);
    QVERIFY(alt.isNull());
    QVERIFY(alterStrich.isNull());
    QCOMPARE(h.felder->findChildren<Zahlenfeld*>().size(), 1);
    QCOMPARE(zugangsname(h.felder->felder()[0]), QStringLiteral("Dein Ergebnis: Zähler"));
    QVERIFY(h.felder->felder()[0]->isVisible());
    const QPointer<QLabel> nenner = h.felder->nenner();
    h.felder->baue(Panel::Dividieren);
    QVERIFY(nenner.isNull());
    QCOMPARE(h.felder->nenner(), nullptr);
    QCOMPARE(h.felder->felder().size(), std::size_t(3));
}

void TstAntwortfelder::einzeiligeAntwort_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<int>("mindestens");  // fraction fields
    QTest::addColumn<int>("hoechstens");
    QTest::newRow("Vergleichen") << int(Panel::Vergleichen) << "Zeichen"
                                 << "<" << 0 << 1;
    QTest::newRow("Ordnen") << int(Panel::Ordnen) << "Reihenfolge"
                            << "-2 3/4 < 1/4 = 2/8 < 1/2" << 2 << 3;
    QTest::newRow("Bruchteil einer Größe") << int(Panel::TeilVonGroesse) << "Größe"
                                           << "66 2/3 ct" << 2 << 3;
    QTest::newRow("Das Ganze bestimmen") << int(Panel::GanzesAusTeil) << "Größe"
                                         << "1,5 kg" << 2 << 3;
}

// An answer in signs and words is one line without a bar, as wide as what
// it usually holds; typed by keys (the euro sign as a layout sends it), it
// is read back as typed, and Enter confirms it.
void TstAntwortfelder::einzeiligeAntwort() {
    QFETCH(int, panel);
    QFETCH(QString, name);
    QFETCH(QString, antwort);
    QFETCH(int, mindestens);
    QFETCH(int, hoechstens);
    Halter h(64);
    h.felder->benenne(QStringLiteral("Dein Ergebnis: "));
    h.felder->baue(Panel::Kuerzen);
    h.felder->baue(Panel(panel));
    QVERIFY(h.zeige());
    QCOMPARE(h.felder->felder().size(), std::size_t(1));
    Zahlenfeld* feld = h.felder->felder()[0];
    QCOMPARE(h.felder->ersteEingabe(), feld);
    QCOMPARE(zugangsname(feld), QStringLiteral("Dein Ergebnis: ") + name);
    QCOMPARE(bruchstrich(*h.felder), nullptr);
    QCOMPARE(h.felder->nenner(), nullptr);
    QVERIFY(feld->width() >= mindestens * 64 && feld->width() <= hoechstens * 64);

    QSignalSpy bestaetigt(h.felder, &Antwortfelder::bestaetigt);
    klicke(feld);
    tippe(feld, antwort);
    QTest::keyClick(feld, Qt::Key_Return);
    QCOMPARE(bestaetigt.count(), 1);
    QCOMPARE(h.felder->antwort().felder, (std::vector<std::string>{antwort.toStdString()}));
    QTest::keyClick(feld, Qt::Key_Tab);
    QVERIFY(QFontMetrics(feld->zeichenSchrift()).horizontalAdvance(feld->text()) <
            feld->textRechteck().width());
}

void TstAntwortfelder::breitesterWertPasst_data() {
    QTest::addColumn<int>("feldbreite");
    QTest::newRow("Rechenweg") << 72;
    QTest::newRow("Aufgabenblatt") << 64;
}

// The widest value a field reads, with the minus sign typed as a keyboard
// layout sends it, is drawn whole once the focus has left the field.
void TstAntwortfelder::breitesterWertPasst() {
    QFETCH(int, feldbreite);
    Halter h(feldbreite);
    h.felder->baue(Panel::Kuerzen);
    QVERIFY(h.zeige());
    Zahlenfeld* zaehler = h.felder->ersteEingabe();
    klicke(zaehler);
    tippe(zaehler, QStringLiteral("\u22122147483648"));
    QTest::keyClick(zaehler, Qt::Key_Tab);
    QVERIFY(!zaehler->hasFocus());
    QCOMPARE(zaehler->text(), QStringLiteral("\u22122147483648"));
    QVERIFY(QFontInfo(zaehler->zeichenSchrift()).pixelSize() >= Zahlenfeld::MindestPixel);
    QVERIFY(QFontMetrics(zaehler->zeichenSchrift()).horizontalAdvance(zaehler->text()) <
            zaehler->textRechteck().width());
    QVERIFY(zaehler->textRechteck().right() < zaehler->width());
}

QTEST_MAIN(TstAntwortfelder)
#include "tst_antwortfelder.moc"
