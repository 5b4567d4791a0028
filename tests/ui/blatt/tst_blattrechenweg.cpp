// A sheet row's own "Mein Rechenweg": opened from the row (Alt+M or its
// button) in the Rechenweg window, typed there, kept in the row as a change of
// the sheet, checked with "Alle prüfen", saved and opened again.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "Dateiinhalt.h"
#include "Dialoge.h"
#include "Fenster.h"
#include "Teststart.h"
#include "blatt/Blattdatei.h"
#include "tests/ui/blatt/Blattbedienung.h"
#include "ui/blatt/BlattFenster.h"
#include "ui/blatt/BlattZeile.h"
#include "ui/blatt/Blattablage.h"
#include "ui/gemeinsam/MeinRechenwegFeld.h"
#include "ui/rechenweg/RechenwegFenster.h"

namespace {

constexpr int Kuerzen = 0;
constexpr int Addieren = 4;

// Right on lines 1 and 2, the denominators added on line 3, then worked on
// from that wrong value.
const QString Folgefehler = QStringLiteral("1/2 + 1/3\n= 3/6 + 2/6\n= 5/12\n= 10/24");

// The lines typed key by key; a line break is Return, a character beyond
// Latin-1 comes as a key that carries its text.
void tippeZeilen(const QString& text) {
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            taste(Qt::Key_Return);
        else if (c.unicode() <= 0xFF)
            QTest::keyClick(fokus(), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, fokus(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString name(QWidget& w) { return vorgelesen(&w, QAccessible::Name); }

// Whether one of the automatic copies in the data folder holds the text.
bool kopieEnthaelt(const QByteArray& text) {
    const QDir ordner(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QStringList kopien =
        ordner.entryList({QStringLiteral("Sicherung*.quotano")}, QDir::Files);
    return std::any_of(kopien.begin(), kopien.end(), [&](const QString& kopie) {
        return inhaltVon(ordner.filePath(kopie)).contains(text);
    });
}

struct MitRechenweg : MitBlatt {
    QTemporaryDir ordner;
    Dialoge dialoge;

    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }
    QPlainTextEdit& wegfeld() { return rechenweg().meinWeg().feld(); }

    // Alt+M in the row's first field: the Rechenweg window comes up with the
    // keyboard in the row's lines.
    bool oeffneMeinenRechenweg(int zeile) {
        klicke(this->zeile(zeile).felder().back());
        taste(Qt::Key_M, Qt::AltModifier);
        return QTest::qWaitFor([&] {
            return QApplication::activeWindow() == &rechenweg() &&
                   QApplication::focusWidget() == &wegfeld();
        });
    }

    // The sheet window taken up again, as a person clicks on it.
    void zurueckZumBlatt() { aktiviere(blatt()); }

    // Ctrl+S into the folder, by the file dialog.
    QString speichere(const QString& name) {
        dialoge.erwarte<QFileDialog>([this, name](QFileDialog& dialog) {
            dialog.setDirectory(ordner.path());
            auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            feld->setFocus();
            tippe(feld, name);
            QTest::keyClick(feld, Qt::Key_Return);
        });
        taste(Qt::Key_S, Qt::ControlModifier);
        return ordner.filePath(name + QStringLiteral(".quotano"));
    }

    // "Zuletzt geöffnet", its first entry, by keys to the sheet window
    // (where a new sheet has left no field to hold the focus).
    void oeffneZuletzt() {
        QTest::keyClick(&blatt(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Z);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title() ==
                    QStringLiteral("&Zuletzt geöffnet"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_1);
    }
};

}  // namespace

class TestBlattRechenweg : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QSettings().clear();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }
    void zeilenweg();
    void gespeichertUndWiedergeoeffnet();
    void altesFormat();
};

// Typed in the Rechenweg window for a row, the lines are the row's: its button
// counts them, the sheet is changed, and "Alle prüfen" marks them in the row.
void TestBlattRechenweg::zeilenweg() {
    MitRechenweg f;
    QVERIFY(f.oeffneBlatt());
    f.tippeAufgabe(Addieren, {"1", "2", "1", "3"});
    f.tippeAufgabe(Kuerzen, {"6", "8"});
    QCOMPARE(name(f.zeile(0).meinRechenweg()),
             QStringLiteral("Aufgabe 1: Mein Rechenweg, noch leer"));
    QSignalSpy wege(&f.blatt(), &BlattFenster::wegGeprueft);
    // The automatic copy is due 50 ms after a change, not a second as in the program.
    f.blatt().findChild<Blattablage*>()->findChild<QTimer*>()->setInterval(50);

    QVERIFY(f.oeffneMeinenRechenweg(0));
    QCOMPARE(f.rechenweg().windowTitle(),
             QStringLiteral("Rechenweg – Aufgabe 1 des Aufgabenblatts"));
    tippeZeilen(Folgefehler);
    QVERIFY(f.blatt().isWindowModified());
    QCOMPARE(f.blatt().blatt().zeilen()[0].rechenweg, Folgefehler.toStdString());
    QCOMPARE(f.blatt().blatt().zeilen()[1].rechenweg, std::string());
    QCOMPARE(f.zeile(0).meinRechenweg().text(), QStringLiteral("Mein Rechenweg (4 Zeilen)"));
    QCOMPARE(name(f.zeile(0).meinRechenweg()),
             QStringLiteral("Aufgabe 1: Mein Rechenweg, 4 Zeilen"));
    QTRY_VERIFY(kopieEnthaelt(R"("rechenweg": "1/2 + 1/3\n= 3/6 + 2/6\n= 5/12\n= 10/24")"));

    // The second row by a click on its button.
    f.zurueckZumBlatt();
    klicke(&f.zeile(1).meinRechenweg());
    QTRY_COMPARE(QApplication::focusWidget(), &f.wegfeld());
    QCOMPARE(f.liste().gewaehlt(), 1);
    QCOMPARE(f.wegfeld().toPlainText(), QString());
    tippeZeilen(QStringLiteral("6/8 = 3/4"));

    f.zurueckZumBlatt();
    taste(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(name(f.zeile(0).wegmarke()), QStringLiteral("Aufgabe 1, Rechenweg: Zeile 3 falsch"));
    QCOMPARE(f.zeile(0).wegmarke().text(), QStringLiteral("✗ Zeile 3 falsch"));
    QVERIFY2(f.zeile(0).wegmarke().toolTip().startsWith(
                 QStringLiteral("Zeile 3 falsch (Nenner addiert), ab da richtig weitergerechnet")),
             qPrintable(f.zeile(0).wegmarke().toolTip()));
    QCOMPARE(name(f.zeile(0).urteil()), QStringLiteral("Aufgabe 1: Falsch"));
    QCOMPARE(name(f.zeile(1).wegmarke()),
             QStringLiteral("Aufgabe 2, Rechenweg: Rechenweg richtig"));
    QCOMPARE(f.zeile(1).wegmarke().text(), QStringLiteral("✓ Rechenweg richtig"));
    QCOMPARE(name(f.zeile(1).urteil()), QStringLiteral("Aufgabe 2: Richtig"));
    QVERIFY2(f.zusammenfassung().startsWith(QStringLiteral("1 von 2 richtig, 1 falsch")),
             qPrintable(f.zusammenfassung()));
    QCOMPARE(wege.size(), 2);

    // Opened again, the lines come with the marks of the check; typed
    // again, the row's mark goes until the next check.
    QVERIFY(f.oeffneMeinenRechenweg(0));
    QCOMPARE(f.wegfeld().toPlainText(), Folgefehler);
    QVERIFY(f.rechenweg().meinWeg().hatUrteil());
    QCOMPARE(f.rechenweg().meinWeg().wegzeilen().size(), std::size_t(4));
    QTest::keyClick(&f.wegfeld(), Qt::Key_End, Qt::ControlModifier);
    taste(Qt::Key_Backspace);
    QVERIFY(f.zeile(0).wegmarke().isHidden());
    QVERIFY(!f.rechenweg().meinWeg().hatUrteil());
    QVERIFY(!f.zeile(1).wegmarke().isHidden());
    QCOMPARE(name(f.zeile(0).urteil()), QStringLiteral("Aufgabe 1: nicht geprüft"));
    QCOMPARE(f.dialoge.rest(), QString());
}

// The lines go into the file and come back from it, into the row and into
// the Rechenweg window's field for that row.
void TestBlattRechenweg::gespeichertUndWiedergeoeffnet() {
    MitRechenweg f;
    QVERIFY(f.oeffneBlatt());
    f.tippeAufgabe(Kuerzen, {"6", "8"});
    f.tippeAufgabe(Addieren, {"1", "2", "1", "3"});
    QVERIFY(f.oeffneMeinenRechenweg(1));
    tippeZeilen(Folgefehler);
    f.zurueckZumBlatt();
    QVERIFY(f.oeffneMeinenRechenweg(0));
    tippeZeilen(QStringLiteral("6/8"));
    f.zurueckZumBlatt();
    const QString pfad = f.speichere(QStringLiteral("Hausaufgabe"));
    QTRY_VERIFY(!f.blatt().isWindowModified());
    f.zurueckZumBlatt();
    klicke(f.zeile(0).felder().back());
    const Blatt::Leseergebnis gelesen =
        Blatt::liesBlatt(inhaltVon(pfad).toStdString(), "Hausaufgabe.quotano", f.engine);
    QVERIFY2(gelesen.blatt.has_value(), gelesen.meldung.c_str());
    QCOMPARE(gelesen.blatt->zeilen()[0].rechenweg, std::string("6/8"));
    QCOMPARE(gelesen.blatt->zeilen()[1].rechenweg, Folgefehler.toStdString());

    // Another sheet, then the file again.
    taste(Qt::Key_N, Qt::ControlModifier);
    QTRY_COMPARE(f.liste().anzahl(), 0);
    f.oeffneZuletzt();
    QTRY_COMPARE(f.liste().anzahl(), 2);
    QCOMPARE(f.zeile(0).meinRechenweg().text(), QStringLiteral("Mein Rechenweg (1 Zeile)"));
    QCOMPARE(f.zeile(1).meinRechenweg().text(), QStringLiteral("Mein Rechenweg (4 Zeilen)"));
    QVERIFY(!f.blatt().isWindowModified());
    QVERIFY(f.oeffneMeinenRechenweg(1));
    QCOMPARE(f.wegfeld().toPlainText(), Folgefehler);
    QVERIFY2(!f.blatt().isWindowModified(), "showing the lines is no change");
    f.zurueckZumBlatt();
    taste(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(name(f.zeile(1).wegmarke()), QStringLiteral("Aufgabe 2, Rechenweg: Zeile 3 falsch"));
    // The task copied down alone is a path not yet finished.
    QCOMPARE(name(f.zeile(0).wegmarke()),
             QStringLiteral("Aufgabe 1, Rechenweg: Rechenweg nicht fertig"));
    QCOMPARE(name(f.zeile(0).urteil()), QStringLiteral("Aufgabe 1: nicht fertig"));
    QVERIFY2(f.zusammenfassung().contains(QStringLiteral("1 nicht fertig")),
             qPrintable(f.zusammenfassung()));
    QCOMPARE(f.dialoge.rest(), QString());
}

// A file of the first format opens as it always did, with no lines; the
// lines typed then are saved in the new format.
void TestBlattRechenweg::altesFormat() {
    MitRechenweg f;
    const QString pfad = f.ordner.filePath(QStringLiteral("Alt.quotano"));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(R"({"art": "Quotano-Aufgabenblatt", "format": 1,
                    "aufgaben": [{"panel": "Addieren", "felder": ["1", "2", "1", "3"],
                                  "antwort": ["", "5", "6"]}]})");
    datei.close();
    QSettings().setValue(QStringLiteral("Aufgabenblatt/zuletzt"), QStringList{pfad});

    QVERIFY(f.oeffneBlatt());
    f.oeffneZuletzt();
    QTRY_COMPARE(f.liste().anzahl(), 1);
    QCOMPARE(f.zeile(0).meinRechenweg().text(), QStringLiteral("Mein Rechenweg"));
    QCOMPARE(f.zeile(0).antwort().felder, (std::vector<std::string>{"", "5", "6"}));
    QVERIFY(f.oeffneMeinenRechenweg(0));
    QCOMPARE(f.wegfeld().toPlainText(), QString());
    tippeZeilen(QStringLiteral("1/2 + 1/3 = 2/5"));
    f.zurueckZumBlatt();
    QVERIFY(f.blatt().isWindowModified());
    taste(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(name(f.zeile(0).wegmarke()), QStringLiteral("Aufgabe 1, Rechenweg: Zeile 1 falsch"));
    // The answer fields count over the last part.
    QCOMPARE(name(f.zeile(0).urteil()), QStringLiteral("Aufgabe 1: Richtig"));

    taste(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!f.blatt().isWindowModified());
    const QByteArray text = inhaltVon(pfad);
    QVERIFY2(text.contains(R"("format": 3)"), text.constData());
    QVERIFY2(text.contains(R"("rechenweg": "1/2 + 1/3 = 2/5")"), text.constData());
    QCOMPARE(f.dialoge.rest(), QString());
}

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return starteMitRechenweg<TestBlattRechenweg>(argc, argv);
}

#include "tst_blattrechenweg.moc"
