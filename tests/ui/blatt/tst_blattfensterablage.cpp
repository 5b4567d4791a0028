// The "Aufgabenblatt" window and its files: asked before ending with changes,
// a saved sheet opened from "Zuletzt geöffnet", and the automatic copy
// written while typing or named in the window when it cannot be written.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Ablage.h"
#include "Dateiinhalt.h"
#include "Dialoge.h"
#include "Fenster.h"
#include "Teststart.h"
#include "blatt/Blattdatei.h"
#include "tests/ui/blatt/Blattbedienung.h"
#include "ui/blatt/BlattFenster.h"
#include "ui/blatt/BlattZeile.h"
#include "ui/blatt/Blattablage.h"
#include "ui/blatt/Zeilenliste.h"
#include "ui/gemeinsam/Zahlenfeld.h"

namespace {

QStringList kopien() {
    return QDir(sicherungsordner()).entryList({QStringLiteral("Sicherung-*.quotano")}, QDir::Files);
}

// The timer of the window's automatic copy.
QTimer& sicherungsuhr(BlattFenster& blatt) {
    auto* uhr = blatt.findChild<Blattablage*>()->findChild<QTimer*>();
    QTEST_ASSERT(uhr != nullptr);
    return *uhr;
}

constexpr int Kuerzen = 0;

}  // namespace

class TestBlattFensterAblage : public QObject {
    Q_OBJECT
private slots:
    // No settings and no automatic copy of a sheet from an earlier test.
    void init() { raeumeAuf(); }

    // Ending the program with a changed sheet asks first; "Abbrechen" keeps
    // everything open, "Nicht speichern" ends.
    void aenderungenBeimBeenden() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        f.tippeAufgabe(Kuerzen, {"6", "8"});
        Dialoge dialoge;
        QString frage;
        dialoge.erwarte<QMessageBox>([&](QMessageBox& box) {
            frage = box.text();
            klickeKnopf(box, QStringLiteral("Abbrechen"));
        });
        aktiviere(f.form);
        klicke(f.kind<QPushButton>(QStringLiteral("bEnde")));
        QCOMPARE(frage, QStringLiteral("Änderungen speichern?"));
        QVERIFY(f.form.isVisible());
        QCOMPARE(f.liste().anzahl(), 1);

        dialoge.erwarte<QMessageBox>(
            [](QMessageBox& box) { klickeKnopf(box, QStringLiteral("Nicht speichern")); });
        klicke(f.kind<QPushButton>(QStringLiteral("bEnde")));
        QVERIFY(!f.form.isVisible());
        QCOMPARE(dialoge.rest(), QString());
    }

    // A saved sheet opens from "Zuletzt geöffnet" with its answers, by keys.
    void gespeichertesBlattOeffnen() {
        QTemporaryDir ordner;
        Blatt::Aufgabenblatt gespeichert;
        gespeichert.fuegeHinzu({Rechenweg::Panel::Addieren, {"1", "2", "1", "3"}});
        gespeichert.setzeAntwort(0, {{"", "5", "6"}});
        const QString pfad = ordner.filePath(QStringLiteral("Hausaufgabe.quotano"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray::fromStdString(Blatt::alsJson(gespeichert)));
        datei.close();
        QSettings().setValue(QStringLiteral("Aufgabenblatt/zuletzt"), QStringList{pfad});

        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        taste(Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Z);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title() ==
                    QStringLiteral("&Zuletzt geöffnet"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_1);
        QTRY_COMPARE(f.liste().anzahl(), 1);
        QCOMPARE(f.zeile(0).felder()[1]->text(), QStringLiteral("5"));
        QCOMPARE(f.blatt().windowTitle(), QStringLiteral("Aufgabenblatt – Hausaufgabe.quotano[*]"));
        QVERIFY(!f.blatt().isWindowModified());
        klicke(f.blatt().findChild<QPushButton*>(QStringLiteral("bAllePruefen")));
        QCOMPARE(f.zusammenfassung(), QStringLiteral("1 von 1 richtig"));
    }

    // A key every 60 ms for a second, the copy due 100 ms after the first
    // change it lacks (a tenth of the program's times): read from disk as a
    // crash leaves it, without the window closed, the copy holds all the
    // typing but for the last few keys.
    void kopieBeiStetemTippen() {
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        sicherungsuhr(f.blatt()).setInterval(100);
        f.tippeAufgabe(Kuerzen, {"6", "8"});
        klicke(f.zeile(0).felder()[1]);
        std::vector<std::vector<std::string>> getippt;
        for (int i = 0; i < 17; ++i) {
            tasten(QString::number(i % 10));
            getippt.push_back(f.blatt().blatt().zeilen().at(0).antwort.felder);
            QTest::qWait(60);
        }

        QCOMPARE(kopien().size(), 1);
        const QByteArray text = inhaltVon(QDir(sicherungsordner()).filePath(kopien().first()));
        MeinParserXY_Math::TermEngine engine;
        const Blatt::Leseergebnis kopie =
            Blatt::liesBlatt(std::string_view(text.constData(), text.size()), "Kopie", engine);
        QVERIFY(kopie.blatt.has_value());
        const auto gesichert =
            std::find(getippt.begin(), getippt.end(), kopie.blatt->zeilen().at(0).antwort.felder);
        QVERIFY(gesichert != getippt.end());
        QVERIFY2(getippt.end() - gesichert <= 4,
                 qPrintable(QString::fromStdString(kopie.blatt->zeilen().at(0).antwort.felder[1])));
    }

    // The copy cannot be written: a line in the window says so and stays,
    // without a dialog, while the copy is tried again; it goes once the copy
    // is written again, with no key pressed.
    void hinweisWennDieKopieScheitert() {
        QVERIFY(QDir().mkpath(QFileInfo(sicherungsordner()).absolutePath()));
        QVERIFY(schreibe(sicherungsordner(), "kein Ordner"));
        MitBlatt f;
        QVERIFY(f.oeffneBlatt());
        QTimer& uhr = sicherungsuhr(f.blatt());
        uhr.setInterval(20);
        auto* hinweis = f.blatt().findChild<QLabel*>(QStringLiteral("lSicherungsfehler"));
        QVERIFY(!hinweis->isVisible());
        f.tippeAufgabe(Kuerzen, {"6", "8"});
        const bool gezeigt = QTest::qWaitFor([hinweis] { return hinweis->isVisible(); });
        klicke(f.zeile(0).felder()[1]);
        QSignalSpy versuche(&uhr, &QTimer::timeout);
        tasten("3");
        const bool versucht = QTest::qWaitFor([&versuche] { return versuche.count() >= 3; });
        tasten("4");
        const bool weiterVersucht = QTest::qWaitFor([&versuche] { return versuche.count() >= 6; });
        QVERIFY(gezeigt && versucht && weiterVersucht);
        QVERIFY(hinweis->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(hinweis->text(),
                 QStringLiteral("Achtung: Dein Blatt wird gerade nicht automatisch gesichert. Im "
                                "Ordner „%1“ lässt sich keine Sicherung anlegen. Quotano versucht "
                                "es weiter. Speichere das Blatt, damit nach einem Absturz nichts "
                                "verloren ist.")
                     .arg(QDir::toNativeSeparators(sicherungsordner())));

        QVERIFY(QFile::remove(sicherungsordner()));
        QTRY_VERIFY(!hinweis->isVisible());
        QCOMPARE(kopien().size(), 1);
    }
};

int main(int argc, char** argv) { return starteMitRechenweg<TestBlattFensterAblage>(argc, argv); }

#include "tst_blattfensterablage.moc"
