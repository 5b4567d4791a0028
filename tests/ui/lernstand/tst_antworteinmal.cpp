#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "Fenster.h"
#include "Teststart.h"
#include "tests/ui/blatt/Blattbedienung.h"
#include "ui/lernstand/Lernspeicher.h"
#include "ui/rechenweg/RechenwegFenster.h"

namespace {

// The recorded answers as "task = answer fields".
QStringList gespeichert() {
    QStringList zeilen;
    for (const Lernstand::Eintrag& e : Lernspeicher().aufzeichnungen(QString())) {
        QStringList aufgabe, antwort;
        for (const std::string& feld : e.aufgabe.felder) aufgabe << QString::fromStdString(feld);
        for (const std::string& feld : e.antwort.felder) antwort << QString::fromStdString(feld);
        zeilen << aufgabe.join(QLatin1Char(' ')) + QStringLiteral(" = ") +
                      antwort.join(QLatin1Char(' '));
    }
    return zeilen;
}

// Two rows typed on the sheet, each answered (numerator, Tab, denominator,
// Enter to the next row).
void tippeBlatt(MitBlatt& f, const char* zweiterZaehler, const char* zweiterNenner) {
    f.tippeAufgabe(0, {"6", "8"});
    f.tippeAufgabe(4, {"1", "2", "1", "3"});
    klicke(f.zeile(0).felder()[1]);
    for (const auto& [zaehler, nenner] : {std::pair{"3", "4"}, {zweiterZaehler, zweiterNenner}}) {
        tasten(QString::fromLatin1(zaehler));
        taste(Qt::Key_Tab);
        tasten(QString::fromLatin1(nenner));
        taste(Qt::Key_Return);
    }
}

// The widget of the Rechenweg window a screen reader calls so.
template <typename W>
W* imRechenweg(RechenwegFenster& fenster, const QString& name) {
    for (W* w : fenster.findChildren<W*>())
        if (w->isVisible() &&
            QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name) == name)
            return w;
    QTEST_ASSERT(!"not in the Rechenweg window");
    return nullptr;
}

}  // namespace

class TestAntwortEinmal : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QSettings().clear();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    // "Alle prüfen" pressed again on the unchanged sheet, by key and by
    // click, records nothing; a changed answer is recorded; the same sheet
    // answered alike after a restart records nothing again.
    void allePruefenZaehltJedeAntwortEinmal() {
        {
            MitBlatt f;
            QVERIFY(f.oeffneBlatt());
            tippeBlatt(f, "2", "5");
            taste(Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(f.zeile(1).urteil().text(), QStringLiteral("✗ Falsch"));
            QCOMPARE(gespeichert(), QStringList({"6 8 =  3 4", "1 2 1 3 =  2 5"}));
            taste(Qt::Key_Return, Qt::ControlModifier);
            klicke(f.blatt().findChild<QPushButton*>(QStringLiteral("bAllePruefen")));
            QCOMPARE(gespeichert().size(), 2);

            klicke(f.zeile(1).felder()[1]);
            tippe(f.zeile(1).felder()[1], QStringLiteral("5"));
            taste(Qt::Key_Tab);
            tippe(qobject_cast<QLineEdit*>(fokus()), QStringLiteral("6"));
            taste(Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(f.zeile(1).urteil().text(), QStringLiteral("✓ Richtig"));
            QCOMPARE(gespeichert().size(), 3);
            QCOMPARE(gespeichert().last(), QStringLiteral("1 2 1 3 =  5 6"));
        }
        // A restart after a normal end: no automatic copy of the sheet waits.
        QDir daten(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        for (const QString& kopie : daten.entryList({QStringLiteral("Sicherung*.quotano")}))
            QVERIFY(daten.remove(kopie));
        MitBlatt neu;
        QVERIFY(neu.oeffneBlatt());
        tippeBlatt(neu, "5", "6");
        taste(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(neu.zeile(1).urteil().text(), QStringLiteral("✓ Richtig"));
        QCOMPARE(gespeichert().size(), 3);
    }

    // "Prüfen" pressed twice on the same answer in the Rechenweg window
    // records it once; another answer, and the first one again, count.
    void pruefenZaehltJedeAntwortEinmal() {
        Fenster f;
        QVERIFY(f.zeigeAktiv());
        for (const auto& [name, text] :
             {std::pair{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}}) {
            klicke(f.kind(QString::fromLatin1(name)));
            tippe(f.kind(QString::fromLatin1(name)), QString::fromLatin1(text));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        RechenwegFenster& rechenweg = f.form.rechenwegFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&rechenweg));
        aktiviere(rechenweg);
        auto* zaehler = imRechenweg<QLineEdit>(rechenweg, QStringLiteral("Dein Ergebnis: Zähler"));
        auto* nenner = imRechenweg<QLineEdit>(rechenweg, QStringLiteral("Dein Ergebnis: Nenner"));
        auto* pruefen = imRechenweg<QPushButton>(rechenweg, QStringLiteral("Prüfen"));
        const auto antworte = [&](const char* z, const char* n) {
            klicke(zaehler);
            tippe(zaehler, QString::fromLatin1(z));
            klicke(nenner);
            tippe(nenner, QString::fromLatin1(n));
            QTest::keyClick(nenner, Qt::Key_Return);
        };
        antworte("2", "5");
        QCOMPARE(gespeichert(), QStringList({"1 2 1 3 =  2 5"}));
        klicke(pruefen);
        antworte("2", "5");
        QCOMPARE(gespeichert().size(), 1);
        antworte("5", "6");
        klicke(pruefen);
        antworte("2", "5");
        QCOMPARE(gespeichert(),
                 QStringList({"1 2 1 3 =  2 5", "1 2 1 3 =  5 6", "1 2 1 3 =  2 5"}));
    }
};

int main(int argc, char** argv) { return starteMitRechenweg<TestAntwortEinmal>(argc, argv); }

#include "tst_antworteinmal.moc"
