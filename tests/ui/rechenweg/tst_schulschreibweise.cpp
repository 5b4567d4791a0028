#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <utility>

#include "Fenster.h"
#include "Teststart.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"

using Panel = StatusLeiste::Panel;

namespace {

struct MitRechenweg : Fenster {
    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }
    RechenwegAnsicht& ansicht() { return rechenweg().ansicht(); }

    // The steps of the Rechenweg as written, one line each.
    QString schritte() {
        QStringList alle;
        for (int i = 0; i < ansicht().schrittzahl(); ++i) alle << ansicht().zeilenText(i);
        return alle.join(QLatin1Char('\n'));
    }

    // The line after the steps: the result, or why there is none.
    QString schluss() { return ansicht().zeilenText(ansicht().schrittzahl()); }

    QLineEdit* antwortfeld(const QString& name) {
        for (auto* feld : rechenweg().findChildren<QLineEdit*>()) {
            QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(feld);
            if (feld->isVisible() &&
                schnittstelle->text(QAccessible::Name) == QStringLiteral("Dein Ergebnis: ") + name)
                return feld;
        }
        QTEST_ASSERT(!"no such answer field");
        return nullptr;
    }

    // Saves a picture of the window when QUOTANO_BILDER names a folder.
    void speichereBild(const QString& name) {
        const QString ordner = qEnvironmentVariable("QUOTANO_BILDER");
        if (!ordner.isEmpty()) QTEST_ASSERT(rechenweg().grab().save(ordner + "/" + name + ".png"));
    }
};

}  // namespace

// The term typed key by key into the term field, the Rechenweg open beside
// the main window: the pupil's notation in the steps, the panel's result
// and its status bar as the engine gives them (a faulty term keeps the
// last result).
class TstSchulschreibweise : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }

    void termImRechenweg_data() {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QString>("keinErgebnis");
        QTest::addColumn<QString>("zaehler");
        QTest::addColumn<QString>("nenner");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("bild");

        const QString ok = QStringLiteral("OK");
        QTest::newRow("Bruch durch Bruch") << "3/4:9/8"
                                           << QStringLiteral(
                                                  "Den Term ausrechnen: 3/4 : 9/8\n"
                                                  "Ausrechnen (3/4 : 9/8 = 3/4 · 8/9 = 2/3): = 2/3")
                                           << ""
                                           << "2"
                                           << "3" << ok << "doppelpunkt";
        QTest::newRow("Bruch mal Bruch") << "2/3*3/4"
                                         << QStringLiteral(
                                                "Den Term ausrechnen: 2/3 · 3/4\n"
                                                "Ausrechnen (2/3 · 3/4 = 1/2): = 1/2")
                                         << ""
                                         << "1"
                                         << "2" << ok << "produkt";
        QTest::newRow("Zahl durch Bruch") << "6:3/4"
                                          << QStringLiteral(
                                                 "Den Term ausrechnen: 6 : 3/4\n"
                                                 "Ausrechnen (6 : 3/4 = 6 · 4/3 = 8): = 8")
                                          << ""
                                          << "8"
                                          << "1" << ok << "";
        const QString leerzeichen = QStringLiteral(
            "An Position 2 steht ein Leerzeichen – schreib den Term ohne Leerzeichen: 1+2");
        QTest::newRow("Leerzeichen")
            << "1 +2" << leerzeichen << "Kein Ergebnis: " + leerzeichen << "1"
            << "1"
            << "Fehler im Term! Position: 2  Art: Operator erwartet"
            << "leerzeichen";
        const QString gemischt = QStringLiteral(
            "Eine gemischte Zahl schreibst du im Term als Bruch (3/2) oder in Klammern (1+1/2)");
        QTest::newRow("gemischte Zahl") << "1 1/2" << gemischt + ": 1 1/2"
                                        << "Kein Ergebnis: " + gemischt << "1"
                                        << "1"
                                        << "Fehler im Term! Position: 2  Art: Operator erwartet"
                                        << "";
        const QString name = QStringLiteral(
            "An Position 1 steht „abc“ – das kennt der Term nicht; erlaubt sind Zahlen, x, y und "
            "abs(…)");
        QTest::newRow("unbekannter Name") << "abc" << name + ": abc"
                                          << "Kein Ergebnis: " + name << "1"
                                          << "1"
                                          << "Fehler im Term! Position: 4  Art: Unbekannte Funktion"
                                          << "";
    }

    void termImRechenweg() {
        QFETCH(QString, term);
        QFETCH(QString, schritte);
        QFETCH(QString, keinErgebnis);
        QFETCH(QString, zaehler);
        QFETCH(QString, nenner);
        QFETCH(QString, status);
        QFETCH(QString, bild);
        MitRechenweg f;
        QVERIFY(f.zeigeAktiv());
        klicke(f.kind("eTerm"));
        QTest::keyClick(f.kind("eTerm"), Qt::Key_F2);
        QVERIFY(f.rechenweg().isVisible());
        klicke(f.kind("eTerm"));
        tippe(f.kind("eTerm"), term);
        QCOMPARE(f.text("eTerm"), term);
        QCOMPARE(f.schritte(), schritte);
        if (!keinErgebnis.isEmpty()) QCOMPARE(f.schluss(), keinErgebnis);
        QCOMPARE(f.text("e4TZ"), zaehler);
        QCOMPARE(f.text("e4TN"), nenner);
        QCOMPARE(f.status(Panel::Position), status);
        if (!bild.isEmpty()) f.speichereBild(bild);
    }

    // 1/2 : 1/4 is 2 in class, and the answer 2 is right.
    void antwortZuBruchDurchBruch() {
        MitRechenweg f;
        QVERIFY(f.zeigeAktiv());
        klicke(f.kind("eTerm"));
        tippe(f.kind("eTerm"), QStringLiteral("1/2:1/4"));
        QTest::keyClick(f.kind("eTerm"), Qt::Key_F2);
        QVERIFY(QTest::qWaitForWindowExposed(&f.rechenweg()));
        aktiviere(f.rechenweg());
        for (const auto& [name, text] : {std::pair{"Zähler", "2"}, std::pair{"Nenner", "1"}}) {
            klicke(f.antwortfeld(QString::fromUtf8(name)));
            tippe(f.antwortfeld(QString::fromUtf8(name)), QString::fromUtf8(text));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        auto* urteil = f.rechenweg().findChild<QLabel*>(QStringLiteral("Bewertung"));
        QVERIFY(urteil->isVisible());
        QVERIFY2(urteil->text().contains(QStringLiteral("Richtig!")), qPrintable(urteil->text()));
        QCOMPARE(f.ansicht().zeilenText(0), QStringLiteral("Den Term ausrechnen: 1/2 : 1/4"));
    }
};

int main(int argc, char** argv) { return starteMitRechenweg<TstSchulschreibweise>(argc, argv); }

#include "tst_schulschreibweise.moc"
