#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "Fenster.h"
#include "Teststart.h"
#include "tests/ui/blatt/Blattbedienung.h"
#include "tests/ui/rechenweg/Pruefung.h"
#include "ui/gemeinsam/MeinRechenwegFeld.h"
#include "ui/lernstand/Lernspeicher.h"
#include "ui/rechenweg/RechenwegFenster.h"

// The named mistakes of a checked path are recorded with their lines: with
// the answer the path gives, or on their own for a path that stops early.
// The Rechenweg window's Ctrl+C ("Kopieren") passes the checked lines on.

namespace {

// Each record as "task = answer: verdict | answer's mistakes | Zeile n: step mistake".
QStringList gespeichert() {
    QStringList zeilen;
    for (const Lernstand::Eintrag& e : Lernspeicher().aufzeichnungen(QString())) {
        QStringList aufgabe, antwort, fehler, weg;
        for (const std::string& feld : e.aufgabe.felder) aufgabe << QString::fromStdString(feld);
        for (const std::string& feld : e.antwort.felder) antwort << QString::fromStdString(feld);
        for (const std::string& f : e.fehlerbilder) fehler << QString::fromStdString(f);
        for (const Lernstand::Wegfehler& w : e.wegfehler)
            weg << QStringLiteral("Zeile %1: %2")
                       .arg(w.zeile)
                       .arg(QString::fromStdString(w.fehlerbild));
        zeilen << aufgabe.join(QLatin1Char(' ')) + QStringLiteral(" = ") +
                      antwort.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                      (e.urteil == Rechenweg::Urteil::Falsch ? QStringLiteral("falsch")
                                                             : QStringLiteral("richtig")) +
                      QStringLiteral(" | ") + fehler.join(QStringLiteral(", ")) +
                      QStringLiteral(" | ") + weg.join(QStringLiteral(", "));
    }
    return zeilen;
}

void tippeZeilen(QWidget* feld, const QString& text) {
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(feld, Qt::Key_Return);
        else
            QTest::keyClick(feld, c.toLatin1());
    }
}

const QString Einzeln = QStringLiteral("Zähler und Nenner einzeln gerechnet");

}  // namespace

class TestWegAufzeichnen : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QSettings().clear();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    // Typed into "Mein Rechenweg" and checked with Ctrl+Enter: the answer
    // of the last part with the step's mistake and its line, once; an
    // unfinished path's named mistake on its own.
    void imRechenwegfenster() {
        Pruefung f;
        QVERIFY(f.zeige());
        f.tippeAufgabe(EinHalbPlusEinDrittel);
        f.oeffneMitF2();
        f.wechsleZumRechenweg();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        QPlainTextEdit* feld = &f.rechenweg().meinWeg().feld();
        QCOMPARE(QApplication::focusWidget(), feld);

        tippeZeilen(feld, QStringLiteral("1/2 + 1/3\n= 2/5\n= 4/10"));
        QTest::keyClick(feld, Qt::Key_Return, Qt::ControlModifier);
        const QString folgefehler = QStringLiteral("1 2 1 3 =  4 10: falsch | ") + Einzeln +
                                    QStringLiteral(" | Zeile 2: ") + Einzeln;
        QCOMPARE(gespeichert(), QStringList{folgefehler});
        QTest::keyClick(feld, Qt::Key_Return, Qt::ControlModifier);
        QApplication::processEvents();
        QCOMPARE(gespeichert(), QStringList{folgefehler});
        // Ctrl+C, as "Kopieren", passes the checked lines on with their marks.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("= 2/5   ✗ falsch: ") +
                                                           Einzeln));

        // Lines changed after the check lose their marks, in the copy too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), feld);
        QTest::keyClick(feld, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!QApplication::clipboard()->text().contains(QStringLiteral("Mein Rechenweg")));
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Die Brüche")));

        f.rechenweg().meinWeg().setzeText({});
        tippeZeilen(feld, QStringLiteral("1/2 + 1/3\n= 2/6 + 2/6"));
        QTest::keyClick(feld, Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(gespeichert(),
                     QStringList({folgefehler, QStringLiteral("1 2 1 3 = : falsch |  | Zeile 2: "
                                                              "Zähler nicht erweitert")}));
    }

    // "Alle prüfen" on the sheet records each row's answer with its lines'
    // mistakes, a row without lines as before.
    void aufDemBlatt() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(4, {"1", "2", "1", "3"});
        f.tippeAufgabe(4, {"3", "8", "1", "8"});
        f.tippeAufgabe(0, {"6", "8"});
        f.blatt().setzeRechenweg(1, QStringLiteral("1/2 + 1/3 = 2/5"));
        f.blatt().setzeRechenweg(2, QStringLiteral("3/8 + 1/8\n= 4/16\n= 1/4"));
        klicke(f.zeile(2).felder()[1]);
        tasten(QStringLiteral("3"));
        taste(Qt::Key_Tab);
        tasten(QStringLiteral("4"));
        taste(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(gespeichert(),
                     QStringList({QStringLiteral("1 2 1 3 =  2 5: falsch | ") + Einzeln +
                                      QStringLiteral(" | Zeile 1: ") + Einzeln,
                                  QStringLiteral("3 8 1 8 =  1 4: falsch | ") + Einzeln +
                                      QStringLiteral(" | Zeile 2: Nenner addiert"),
                                  QStringLiteral("6 8 =  3 4: richtig |  | ")}));
    }
};

int main(int argc, char** argv) { return starteMitRechenweg<TestWegAufzeichnen>(argc, argv); }

#include "tst_wegaufzeichnen.moc"
