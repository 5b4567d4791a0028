// What a screen reader finds in the "Rechenweg" window: the window, the
// steps, the answer fields and the verdict.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <functional>

#include "Bedienung.h"
#include "Teststart.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/sprache/Sprechtext.h"
#include "ui/gemeinsam/Bruchstrich.h"
#include "ui/rechenweg/Antwortpruefung.h"

using Rechenweg::Panel;

class TstRechenwegZugaenglich : public QObject {
    Q_OBJECT
private slots:
    void init();

    void vorlesen();
    void auswahlUndBruchstrich();
};

void TstRechenwegZugaenglich::init() { QSettings().clear(); }

// What a screen reader finds: the window, the steps one by one, the given
// denominator, and the verdict, which takes the focus after "Prüfen".
void TstRechenwegZugaenglich::vorlesen() {
    Bedienung f;
    const Texte aufgabe{{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}};
    QVERIFY(f.oeffne(aufgabe));
    MeinParserXY_Math::TermEngine engine;
    const Rechenweg::Loesung loesung = Rechenweg::loese(f.form.aufgabe(Panel::Addieren), engine);

    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(&f.rechenweg());
    QCOMPARE(fenster->role(), QAccessible::Window);
    QCOMPARE(fenster->text(QAccessible::Name), QStringLiteral("Rechenweg – Addieren"));

    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(&f.ansicht());
    QCOMPARE(liste->role(), QAccessible::List);
    QCOMPARE(liste->text(QAccessible::Name), QStringLiteral("Rechenweg"));
    // The steps, then the result line, in spoken German.
    QCOMPARE(liste->childCount(), static_cast<int>(loesung.schritte.size()) + 1);
    QCOMPARE(liste->child(liste->childCount() - 1)->text(QAccessible::Name),
             QStringLiteral("Ergebnis: fünf Sechstel"));
    QVERIFY(liste->childCount() >= 3);
    for (int i = 0; i + 1 < liste->childCount(); ++i) {
        QAccessibleInterface* schritt = liste->child(i);
        QCOMPARE(schritt->role(), QAccessible::ListItem);
        QCOMPARE(schritt->text(QAccessible::Name),
                 QString::fromStdString(Rechenweg::sprichSchritt(loesung.schritte[i],
                                                                 Rechenweg::Sprechweise::Schule)));
        QCOMPARE(schritt->parent(), liste);
        QCOMPARE(liste->indexOfChild(schritt), i);
        QVERIFY(!schritt->state().selected);
    }

    f.pruefe({{"Zähler", "2"}, {"Nenner", "5"}});
    const int markiert = f.ansicht().hervorgehoben();
    QVERIFY(markiert >= 0);
    for (int i = 0; i < liste->childCount(); ++i)
        QCOMPARE(liste->child(i)->state().selected, i == markiert);

    // The verdict has the focus and is read out.
    QLabel* urteil = f.urteil();
    QCOMPARE(QApplication::focusWidget(), urteil);
    QAccessibleInterface* vorgelesen = QAccessible::queryAccessibleInterface(urteil);
    QVERIFY(vorgelesen->state().focused);
    QCOMPARE(vorgelesen->text(QAccessible::Name), QStringLiteral("Bewertung"));
    QVERIFY(vorgelesen->text(QAccessible::Description).startsWith("Leider falsch."));
    QVERIFY(vorgelesen->text(QAccessible::Description).contains("ist nicht zwei Fünftel"));
    // Its text, as a text a screen reader can walk through, is the verdict.
    QAccessibleTextInterface* text = vorgelesen->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), urteil->text());
    // Shift+Tab leads back to the answer.
    QTest::keyClick(urteil, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("bVorlesen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("bPruefen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.antwortfeld("Nenner"));

    // Covered, the list holds only the hint.
    auto* option = f.rechenweg().findChild<QCheckBox*>("erstNachPruefen");
    aktiviere(f.form);
    klicke(f.kind("eAN2"));
    tippe(f.kind("eAN2"), "4");
    aktiviere(f.rechenweg());
    klicke(option);
    QVERIFY(f.ansicht().verdeckt());
    QCOMPARE(liste->childCount(), 1);
    QCOMPARE(liste->child(0)->text(QAccessible::Name), Antwortpruefung::VerdeckterHinweis);

    // Erweitern: the given denominator is named with its value.
    Bedienung g;
    QVERIFY(g.oeffne({{"eZ3", "3"}, {"eN3", "4"}, {"eN4", "20"}}));
    QVERIFY(g.imRechenweg("Nenner: 20") != nullptr);
    QVERIFY(g.imRechenweg("Nenner") == nullptr);
}

// A screen reader hears the shape chooser by its label with the shape as
// its value, and finds the answer fields but not the bar between them.
void TstRechenwegZugaenglich::auswahlUndBruchstrich() {
    Bedienung f;
    QVERIFY(f.oeffne({{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}}));
    auto* form = f.rechenweg().findChild<QComboBox*>("bildform");
    QAccessibleInterface* auswahl = QAccessible::queryAccessibleInterface(form);
    QCOMPARE(auswahl->role(), QAccessible::ComboBox);
    QCOMPARE(auswahl->text(QAccessible::Name), QStringLiteral("Form"));
    QCOMPARE(auswahl->text(QAccessible::Value), QStringLiteral("Balken"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), form);
    QTest::keyClick(form, Qt::Key_Down);
    QCOMPARE(auswahl->text(QAccessible::Name), QStringLiteral("Form"));
    QCOMPARE(auswahl->text(QAccessible::Value), QStringLiteral("Kreis"));
    QCOMPARE(auswahl->child(0)->role(), QAccessible::List);
    QCOMPARE(auswahl->indexOfChild(auswahl->child(0)), 0);

    QSet<QObject*> gefunden;
    const std::function<void(QAccessibleInterface*)> gehe = [&](QAccessibleInterface* teil) {
        if (teil == nullptr || teil->object() == nullptr || gefunden.contains(teil->object()))
            return;
        gefunden.insert(teil->object());
        for (int i = 0; i < teil->childCount(); ++i) gehe(teil->child(i));
    };
    gehe(QAccessible::queryAccessibleInterface(&f.rechenweg()));
    QVERIFY(gefunden.contains(f.antwortfeld("Zähler")));
    QVERIFY(gefunden.contains(f.antwortfeld("Nenner")));
    QVERIFY(gefunden.contains(f.urteil()));
    int striche = 0;
    for (QFrame* strich : f.rechenweg().findChildren<QFrame*>()) {
        if (!istBruchstrich(*strich)) continue;
        ++striche;
        QVERIFY(!gefunden.contains(strich));
    }
    QCOMPARE(striche, 1);
}

int main(int argc, char** argv) { return starteMitRechenweg<TstRechenwegZugaenglich>(argc, argv); }

#include "tst_rechenwegzugaenglich.moc"
