// "Rechenweg erst nach dem Prüfen zeigen": the steps covered until the
// pupil's answer is checked, and the choice kept for the next run.
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "Pruefung.h"
#include "Teststart.h"
#include "ui/rechenweg/Antwortpruefung.h"

class TstRechenwegVerdeckt : public QObject {
    Q_OBJECT
private slots:
    void init();

    void rechenwegErstNachDemPruefen();
};

void TstRechenwegVerdeckt::init() { QSettings().clear(); }

void TstRechenwegVerdeckt::rechenwegErstNachDemPruefen() {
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

int main(int argc, char** argv) { return starteMitRechenweg<TstRechenwegVerdeckt>(argc, argv); }

#include "tst_rechenwegverdeckt.moc"
