#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <functional>

#include "Dateiinhalt.h"
#include "Dialoge.h"
#include "Fenster.h"
#include "Teststart.h"
#include "blatt/Blattdatei.h"
#include "tests/ui/teilen/Dateigrenze.h"
#include "ui/blatt/Blattablage.h"

using Rechenweg::Panel;

namespace {

QByteArray alsDatei(const Blatt::Aufgabenblatt& blatt) {
    return QByteArray::fromStdString(Blatt::alsJson(blatt));
}

QString sicherungsordner() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString imOrdner(const QString& name) { return QDir(sicherungsordner()).filePath(name); }

// The automatic copies in the data folder (and sheets set aside), by name.
QStringList kopien() {
    return QDir(sicherungsordner())
        .entryList({QStringLiteral("Sicherung*.quotano")}, QDir::Files, QDir::Name);
}

// The name of the copy of this process's `n`-th Blattablage in a data folder
// that holds the copies of its earlier ones.
QString eigeneKopie(int n = 1) {
    const qint64 prozess = QCoreApplication::applicationPid();
    return n == 1 ? QStringLiteral("Sicherung-%1.quotano").arg(prozess)
                  : QStringLiteral("Sicherung-%1-%2.quotano").arg(prozess).arg(n);
}

// The file the sheet in the copy is kept in, as noted beside it.
QString herkunftVon(const QString& kopie) {
    return QString::fromUtf8(inhaltVon(imOrdner(kopie + QStringLiteral(".herkunft"))));
}

// Two tasks with answers.
Blatt::Aufgabenblatt beispielblatt() {
    Blatt::Aufgabenblatt blatt;
    blatt.fuegeHinzu({Panel::Addieren, {"1", "6", "1", "3"}});
    blatt.setzeAntwort(0, {{"", "1", "2"}});
    blatt.fuegeHinzu({Panel::Kuerzen, {"12", "18"}});
    blatt.setzeAntwort(1, {{"", "2", "3"}});
    return blatt;
}

// A window with its sheet and its files, and a folder to keep them in.
struct Ablage {
    QTemporaryDir ordner;
    MeinParserXY_Math::TermEngine engine;
    QWidget fenster;
    Blatt::Aufgabenblatt blatt;
    Blattablage ablage{fenster, blatt, engine};
    Dialoge dialoge;

    // The copy is due 50 ms after a change, not a second as in the program.
    Ablage() {
        fenster.resize(400, 300);
        fenster.show();
        ablage.findChild<QTimer*>()->setInterval(50);
    }

    QString datei(const QString& name) const { return ordner.filePath(name); }

    // The pupil changes an answer (the same text again is no change).
    void aendere(const char* zaehler = "4") {
        blatt.setzeAntwort(1, {{"", zaehler, "6"}});
        ablage.blattGeaendert();
    }

    // Answers the coming file dialog: goes to the folder (its own unless
    // given) and types the name there key by key.
    void erwarteDateidialog(const QString& name, QString in = {}) {
        if (in.isEmpty()) in = ordner.path();
        dialoge.erwarte<QFileDialog>([=](QFileDialog& dialog) {
            dialog.setDirectory(in);
            auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            feld->setFocus();
            tippe(feld, name);
            QTest::keyClick(feld, Qt::Key_Return);
        });
    }

    // Notes the name and folder the coming file dialog proposes and cancels
    // it with Escape.
    void brecheDateidialogAb(QString& vorschlag, QString& verzeichnis) {
        dialoge.erwarte<QFileDialog>([&vorschlag, &verzeichnis](QFileDialog& dialog) {
            vorschlag = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            verzeichnis = dialog.directory().absolutePath();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    }

    // Answers the coming message box with the button, noting what it showed.
    void erwarteMeldung(const QString& knopf, Meldung* meldung = nullptr) {
        dialoge.erwarte<QMessageBox>([=](QMessageBox& box) {
            if (meldung) *meldung = liesAb(box);
            if (knopf == QStringLiteral("Escape"))
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                klickeKnopf(box, knopf);
        });
    }

    // The sheet saved as "Blatt.quotano" through the dialog.
    bool speichereBeispiel() {
        blatt = beispielblatt();
        ablage.blattGeaendert();
        erwarteDateidialog(QStringLiteral("Blatt"));
        return ablage.speichere() && ablage.pfad() == datei(QStringLiteral("Blatt.quotano"));
    }
};

}  // namespace

class TstBlattablage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void speichernUndOeffnen();
    void speichernUnterSchlaegtNamenVor_data();
    void speichernUnterSchlaegtNamenVor();
    void ergaenzteEndungFragtVorDemErsetzen_data();
    void ergaenzteEndungFragtVorDemErsetzen();
    void schlechteDateiAendertNichts_data();
    void schlechteDateiAendertNichts();
    void speichernScheitertBeiVollerPlatte();
    void aenderungenSpeichern_data();
    void aenderungenSpeichern();
    void kopieFolgtDenAenderungen();
    void kopieWirdAngeboten_data();
    void kopieWirdAngeboten();
    void beschaedigteKopieBleibtErhalten();
    void kopieScheitertMitHinweis_data();
    void kopieScheitertMitHinweis();
    void jedesProgrammHatSeineKopie();
    void kopieEinesGetoetetenProgramms();
    void zuletztGeoeffnet();
};

void TstBlattablage::init() {
    QSettings().clear();
    QDir ordner(sicherungsordner());
    if (QFileInfo(ordner.path()).isFile())
        QFile::remove(ordner.path());
    else
        ordner.removeRecursively();
}

void TstBlattablage::speichernUndOeffnen() {
    Ablage t;
    t.blatt = beispielblatt();
    t.ablage.blattGeaendert();
    QVERIFY(t.ablage.geaendert());
    QSignalSpy zustand(&t.ablage, &Blattablage::zustandGeaendert);
    t.erwarteDateidialog(QStringLiteral("Mein Blatt"));
    QVERIFY(t.ablage.speichere());

    const QString pfad = t.datei(QStringLiteral("Mein Blatt.quotano"));
    QCOMPARE(t.ablage.pfad(), pfad);
    QVERIFY(!t.ablage.geaendert());
    QVERIFY(!zustand.isEmpty());
    QCOMPARE(inhaltVon(pfad), alsDatei(t.blatt));
    QCOMPARE(t.ablage.zuletztGeoeffnet(), QStringList{pfad});

    // Saving again goes to the same file without a dialog.
    t.aendere();
    QVERIFY(t.ablage.geaendert());
    QVERIFY(t.ablage.speichere());
    QCOMPARE(inhaltVon(pfad), alsDatei(t.blatt));

    Ablage neu;
    QSignalSpy ersetzt(&neu.ablage, &Blattablage::blattErsetzt);
    neu.erwarteDateidialog(QStringLiteral("Mein Blatt.quotano"), t.ordner.path());
    neu.ablage.oeffneMitDialog();
    QCOMPARE(ersetzt.count(), 1);
    QVERIFY(Blatt::gleicherInhalt(neu.blatt, t.blatt));
    QVERIFY(neu.blatt.zeilen().at(1).antwort.felder == (std::vector<std::string>{"", "4", "6"}));
    QCOMPARE(neu.ablage.pfad(), pfad);
    QVERIFY(!neu.ablage.geaendert());
    QCOMPARE(t.dialoge.rest(), QString());
    QCOMPARE(neu.dialoge.rest(), QString());
}

void TstBlattablage::speichernUnterSchlaegtNamenVor_data() {
    QTest::addColumn<bool>("uebungsblatt");
    QTest::addColumn<bool>("gespeichert");
    QTest::addColumn<QString>("vorschlag");
    QTest::newRow("neues Blatt") << false << false << "Aufgabenblatt.quotano";
    QTest::newRow("Übungsblatt") << true << false << "Übungsblatt 4711.quotano";
    QTest::newRow("aus einer Datei") << true << true << "Blatt.quotano";
}

// The dialog proposes a name; cancelling it leaves everything as it was.
void TstBlattablage::speichernUnterSchlaegtNamenVor() {
    QFETCH(bool, uebungsblatt);
    QFETCH(bool, gespeichert);
    QFETCH(QString, vorschlag);
    Ablage t;
    if (gespeichert) QVERIFY(t.speichereBeispiel());
    if (uebungsblatt) t.blatt.setzeVorgabe(Blatt::Uebungsvorgabe{4711, {Panel::Kuerzen}, 1, 10});
    t.ablage.blattGeaendert();
    const QString pfadVorher = t.ablage.pfad();
    const bool geaendertVorher = t.ablage.geaendert();

    QString vorgeschlagen;
    QString verzeichnis;
    t.brecheDateidialogAb(vorgeschlagen, verzeichnis);
    QVERIFY(!t.ablage.speichereUnter());

    QCOMPARE(vorgeschlagen, vorschlag);
    if (gespeichert) QCOMPARE(verzeichnis, t.ordner.path());
    QCOMPARE(t.ablage.pfad(), pfadVorher);
    QCOMPARE(t.ablage.geaendert(), geaendertVorher);
    QCOMPARE(QDir(t.ordner.path()).entryList(QDir::Files),
             gespeichert ? QStringList{QStringLiteral("Blatt.quotano")} : QStringList());
    QCOMPARE(t.dialoge.rest(), QString());
}

void TstBlattablage::ergaenzteEndungFragtVorDemErsetzen_data() {
    QTest::addColumn<QString>("knopf");
    QTest::newRow("Ersetzen") << "Ersetzen";
    QTest::newRow("Abbrechen") << "Abbrechen";
}

// "Blatt" typed where "Blatt.quotano" exists: the dialog did not ask about
// the name with the ending.
void TstBlattablage::ergaenzteEndungFragtVorDemErsetzen() {
    QFETCH(QString, knopf);
    Ablage t;
    const QString pfad = t.datei(QStringLiteral("Blatt.quotano"));
    QVERIFY(schreibe(pfad, "alt"));
    t.blatt = beispielblatt();
    t.ablage.blattGeaendert();

    Meldung frage;
    t.erwarteDateidialog(QStringLiteral("Blatt"));
    t.erwarteMeldung(knopf, &frage);
    const bool ersetzen = knopf == QStringLiteral("Ersetzen");
    QCOMPARE(t.ablage.speichere(), ersetzen);

    QCOMPARE(frage.text, QStringLiteral("„Blatt.quotano“ gibt es schon. Ersetzen?"));
    QCOMPARE(inhaltVon(pfad), ersetzen ? alsDatei(t.blatt) : QByteArray("alt"));
    QCOMPARE(t.ablage.pfad(), ersetzen ? pfad : QString());
    QCOMPARE(t.dialoge.rest(), QString());
}

void TstBlattablage::schlechteDateiAendertNichts_data() {
    QTest::addColumn<QByteArray>("inhalt");  // null: no file
    QTest::addColumn<QString>("meldung");
    QTest::newRow("kein JSON")
        << QByteArray("Das ist kein Blatt.")
        << "„Schlecht.quotano“ ist keine Aufgabenblatt-Datei (kein gültiges JSON).";
    QTest::newRow("neueres Format")
        << QByteArray(R"({"art": "Quotano-Aufgabenblatt", "format": 2, "aufgaben": []})")
        << "„Schlecht.quotano“ wurde mit einer neueren Version von Quotano gespeichert (Format "
           "2, dieses Programm liest bis Format 1).";
    QTest::newRow("zu groß")
        << QByteArray(static_cast<qsizetype>(Blatt::GroessteDateigroesse) + 1, ' ')
        << "„Schlecht.quotano“ ist zu groß für ein Aufgabenblatt (mehr als 8 MB).";
    QTest::newRow("fehlt") << QByteArray() << "Die Datei „Schlecht.quotano“ gibt es nicht mehr.";
}

// The open sheet and the file stay as they were; the file leaves the
// recent list.
void TstBlattablage::schlechteDateiAendertNichts() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    Ablage t;
    QVERIFY(t.ablage.ersetze(beispielblatt()));
    const auto stand = t.blatt.stand();
    const QString pfad = t.datei(QStringLiteral("Schlecht.quotano"));
    const QString gut = t.datei(QStringLiteral("Gut.quotano"));
    QVERIFY(schreibe(gut, alsDatei(beispielblatt())));
    if (!inhalt.isNull()) QVERIFY(schreibe(pfad, inhalt));
    QSettings().setValue("Aufgabenblatt/zuletzt", QStringList{pfad, gut});
    QSignalSpy ersetzt(&t.ablage, &Blattablage::blattErsetzt);

    Meldung gezeigt;
    t.erwarteMeldung({}, &gezeigt);
    QVERIFY(!t.ablage.oeffne(pfad));

    QCOMPARE(gezeigt.titel, QStringLiteral("Öffnen nicht möglich"));
    QCOMPARE(gezeigt.text, meldung);
    QCOMPARE(t.blatt.stand(), stand);
    QVERIFY(Blatt::gleicherInhalt(t.blatt, beispielblatt()));
    QCOMPARE(t.ablage.pfad(), QString());
    QVERIFY(!t.ablage.geaendert());
    QCOMPARE(ersetzt.count(), 0);
    QCOMPARE(QFileInfo::exists(pfad), !inhalt.isNull());
    if (!inhalt.isNull()) QCOMPARE(inhaltVon(pfad), inhalt);
    QCOMPARE(QSettings().value("Aufgabenblatt/zuletzt").toStringList(), QStringList{gut});
    QCOMPARE(t.dialoge.rest(), QString());
}

void TstBlattablage::speichernScheitertBeiVollerPlatte() {
    Ablage t;
    QVERIFY(t.speichereBeispiel());
    const QString pfad = t.ablage.pfad();
    const QByteArray alt = inhaltVon(pfad);
    t.aendere();

    Meldung gezeigt;
    t.erwarteMeldung({}, &gezeigt);
    {
        const Dateigrenze platte(100);
        QVERIFY(platte.gesetzt());
        QVERIFY(!t.ablage.speichere());
    }

    QCOMPARE(gezeigt.titel, QStringLiteral("Speichern nicht möglich"));
    QVERIFY2(
        gezeigt.text.startsWith(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.")
                                    .arg(QDir::toNativeSeparators(pfad))),
        qPrintable(gezeigt.text));
    QCOMPARE(inhaltVon(pfad), alt);
    QCOMPARE(QDir(t.ordner.path()).entryList(QDir::Files), QStringList{"Blatt.quotano"});
    QCOMPARE(t.ablage.pfad(), pfad);
    QVERIFY(t.ablage.geaendert());
    QCOMPARE(t.dialoge.rest(), QString());
}

void TstBlattablage::aenderungenSpeichern_data() {
    QTest::addColumn<bool>("mitDatei");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("weiter");
    QTest::addColumn<bool>("gespeichert");
    QTest::newRow("Speichern") << true << "Speichern" << true << true;
    QTest::newRow("Nicht speichern") << true << "Nicht speichern" << true << false;
    QTest::newRow("Abbrechen") << true << "Abbrechen" << false << false;
    QTest::newRow("Escape") << true << "Escape" << false << false;
    QTest::newRow("Speichern, Dateidialog abgebrochen") << false << "Speichern" << false << false;
}

// A changed sheet is to be replaced by an empty one.
void TstBlattablage::aenderungenSpeichern() {
    QFETCH(bool, mitDatei);
    QFETCH(QString, antwort);
    QFETCH(bool, weiter);
    QFETCH(bool, gespeichert);
    Ablage t;
    if (mitDatei)
        QVERIFY(t.speichereBeispiel());
    else
        t.blatt = beispielblatt();
    const QString pfad = t.ablage.pfad();
    const QByteArray alt = mitDatei ? inhaltVon(pfad) : QByteArray();
    t.aendere();
    const Blatt::Aufgabenblatt geaendert = t.blatt;

    Meldung frage;
    t.erwarteMeldung(antwort, &frage);
    QString vorschlag;
    QString verzeichnis;
    if (!mitDatei) t.brecheDateidialogAb(vorschlag, verzeichnis);
    QCOMPARE(t.ablage.ersetze(Blatt::Aufgabenblatt{}), weiter);

    QCOMPARE(frage.titel, QStringLiteral("Aufgabenblatt"));
    QCOMPARE(frage.text, QStringLiteral("Änderungen speichern?"));
    QCOMPARE(frage.info, mitDatei ? QStringLiteral("Das Aufgabenblatt „Blatt.quotano“ hat "
                                                   "Änderungen, die noch nicht gespeichert sind.")
                                  : QStringLiteral("Das neue Aufgabenblatt hat Änderungen, die "
                                                   "noch nicht gespeichert sind."));
    QCOMPARE(frage.vorgabe, QStringLiteral("Speichern"));
    if (mitDatei) QCOMPARE(inhaltVon(pfad), gespeichert ? alsDatei(geaendert) : alt);
    QCOMPARE(t.blatt.zeilen().size(), weiter ? std::size_t{0} : std::size_t{2});
    QCOMPARE(t.ablage.pfad(), weiter ? QString() : pfad);
    QCOMPARE(t.ablage.geaendert(), !weiter);
    QCOMPARE(t.dialoge.rest(), QString());
}

// The copy follows the changes, with the file the sheet is kept in beside
// it, locked while its program runs; saving and a clean end remove it, the
// end of the object alone (as in a crash) leaves it, and no longer locked.
void TstBlattablage::kopieFolgtDenAenderungen() {
    const QString kopie = eigeneKopie();
    const QString sperre = kopie + QStringLiteral(".lock");
    const QString herkunft = kopie + QStringLiteral(".herkunft");
    QByteArray letzteKopie;
    {
        Ablage t;
        QVERIFY(t.speichereBeispiel());
        QCOMPARE(kopien(), QStringList());
        t.aendere();
        QTRY_COMPARE(kopien(), QStringList{kopie});
        QCOMPARE(inhaltVon(imOrdner(kopie)), alsDatei(t.blatt));
        QCOMPARE(herkunftVon(kopie), t.ablage.pfad());
        QVERIFY(QFileInfo::exists(imOrdner(sperre)));
        QVERIFY(!QSettings().contains("Aufgabenblatt/sicherungVon"));

        QVERIFY(t.ablage.speichere());
        QCOMPARE(QDir(sicherungsordner()).entryList(QDir::Files), QStringList{sperre});

        t.aendere("8");
        QTRY_COMPARE(kopien(), QStringList{kopie});
        t.ablage.schliesse();
        QCOMPARE(QDir(sicherungsordner()).entryList(QDir::Files), QStringList{sperre});

        // A sheet without a file: nothing noted beside the copy.
        t.erwarteMeldung(QStringLiteral("Nicht speichern"));
        QVERIFY(t.ablage.ersetze(beispielblatt()));
        t.aendere("10");
        QTRY_COMPARE(kopien(), QStringList{kopie});
        QVERIFY(!QFileInfo::exists(imOrdner(herkunft)));
        letzteKopie = alsDatei(t.blatt);
        t.aendere("12");
        QCOMPARE(t.dialoge.rest(), QString());
    }
    QCOMPARE(QDir(sicherungsordner()).entryList(QDir::Files), QStringList{kopie});
    QCOMPARE(inhaltVon(imOrdner(kopie)), letzteKopie);
}

void TstBlattablage::kopieWirdAngeboten_data() {
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("alteKopie");
    QTest::newRow("Wiederherstellen") << "Wiederherstellen" << false;
    QTest::newRow("Verwerfen") << "Verwerfen" << false;
    QTest::newRow("alte Kopie wiederherstellen") << "Wiederherstellen" << true;
    QTest::newRow("alte Kopie verwerfen") << "Verwerfen" << true;
}

// A run ends with a changed sheet and leaves its copy; the next run offers
// it once. So it does with the one copy "Sicherung.quotano" of earlier
// versions, whose file is noted in the settings.
void TstBlattablage::kopieWirdAngeboten() {
    QFETCH(QString, antwort);
    QFETCH(bool, alteKopie);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Blatt.quotano"));
    const QString zurueckgelassen =
        imOrdner(alteKopie ? QStringLiteral("Sicherung.quotano") : eigeneKopie());
    Blatt::Aufgabenblatt verloren;
    if (alteKopie) {
        verloren = beispielblatt();
        verloren.setzeAntwort(1, {{"", "5", "6"}});
        QVERIFY(schreibe(pfad, alsDatei(beispielblatt())));
        QVERIFY(QDir().mkpath(sicherungsordner()));
        QVERIFY(schreibe(zurueckgelassen, alsDatei(verloren)));
        QSettings().setValue("Aufgabenblatt/sicherungVon", pfad);
    } else {
        Ablage t;
        QVERIFY(t.speichereBeispiel());
        QVERIFY(QFile::copy(t.ablage.pfad(), pfad));
        QVERIFY(t.ablage.oeffne(pfad));
        t.aendere();
        QTRY_VERIFY(QFileInfo::exists(zurueckgelassen));
        verloren = t.blatt;
    }
    const QString eigene = eigeneKopie(alteKopie ? 1 : 2);
    const QString gesichert = QFileInfo(zurueckgelassen).lastModified().toString("dd.MM.yyyy");
    QVERIFY(Blattablage::sicherungLiegtVor());

    Ablage t;
    QVERIFY(t.ablage.ersetze(beispielblatt()));
    QVERIFY(QFileInfo::exists(zurueckgelassen));
    QSignalSpy ersetzt(&t.ablage, &Blattablage::blattErsetzt);
    Meldung angebot;
    t.erwarteMeldung(antwort, &angebot);
    t.ablage.bieteWiederherstellungAn();

    QCOMPARE(angebot.titel, QStringLiteral("Aufgabenblatt"));
    QCOMPARE(angebot.text, QStringLiteral("Ein Aufgabenblatt wurde nach einem unerwarteten Ende "
                                          "des Programms automatisch gesichert."));
    QVERIFY2(angebot.info.contains(gesichert) &&
                 angebot.info.endsWith(QStringLiteral("Wiederherstellen?")),
             qPrintable(angebot.info));
    QVERIFY(!Blattablage::sicherungLiegtVor());
    if (antwort == QStringLiteral("Wiederherstellen")) {
        QCOMPARE(ersetzt.count(), 1);
        QVERIFY(Blatt::gleicherInhalt(t.blatt, verloren));
        QCOMPARE(t.ablage.pfad(), pfad);
        QVERIFY(t.ablage.geaendert());
        // At once in this program's copy, in place of the one it came from.
        QCOMPARE(kopien(), QStringList{eigene});
        QCOMPARE(inhaltVon(imOrdner(eigene)), alsDatei(verloren));
        QCOMPARE(herkunftVon(eigene), pfad);
        t.ablage.schliesse();
    } else {
        QCOMPARE(ersetzt.count(), 0);
        QVERIFY(Blatt::gleicherInhalt(t.blatt, beispielblatt()));
        QCOMPARE(t.ablage.pfad(), QString());
        QVERIFY(!t.ablage.geaendert());
    }
    QCOMPARE(kopien(), QStringList());
    QVERIFY(!QSettings().contains("Aufgabenblatt/sicherungVon"));
    Ablage danach;
    danach.ablage.bieteWiederherstellungAn();
    QCOMPARE(t.dialoge.rest(), QString());
    QCOMPARE(danach.dialoge.rest(), QString());
}

void TstBlattablage::beschaedigteKopieBleibtErhalten() {
    QVERIFY(QDir().mkpath(sicherungsordner()));
    QVERIFY(schreibe(imOrdner(QStringLiteral("Sicherung.quotano")), "kaputt"));
    Ablage t;
    QVERIFY(t.ablage.ersetze(beispielblatt()));

    Meldung gezeigt;
    t.erwarteMeldung(QStringLiteral("Wiederherstellen"));
    t.erwarteMeldung({}, &gezeigt);
    t.ablage.bieteWiederherstellungAn();

    const QStringList dateien = QDir(sicherungsordner()).entryList(QDir::Files);
    QCOMPARE(dateien.size(), 1);
    QVERIFY2(
        QRegularExpression(
            QStringLiteral(R"(^Sicherung beschädigt \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.quotano$)"))
            .match(dateien.first())
            .hasMatch(),
        qPrintable(dateien.first()));
    QCOMPARE(inhaltVon(QDir(sicherungsordner()).filePath(dateien.first())), QByteArray("kaputt"));
    QVERIFY2(gezeigt.text.contains(
                 QStringLiteral("„Sicherung.quotano“ ist keine Aufgabenblatt-Datei")) &&
                 gezeigt.text.contains(QStringLiteral("„%1“").arg(dateien.first())),
             qPrintable(gezeigt.text));
    QVERIFY(Blatt::gleicherInhalt(t.blatt, beispielblatt()));
    QVERIFY(!t.ablage.geaendert());
    QCOMPARE(t.dialoge.rest(), QString());
}

namespace {

int sicherungswarnungen = 0;

void zaehleWarnungen(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtWarningMsg && text.startsWith(QStringLiteral("Automatische Sicherung")))
        ++sicherungswarnungen;
}

}  // namespace

void TstBlattablage::kopieScheitertMitHinweis_data() {
    QTest::addColumn<bool>("ordnerIstDatei");  // else a folder in place of the copy
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Datenordner ist eine Datei")
        << true
        << QStringLiteral("Im Ordner „%1“ lässt sich keine Sicherung anlegen.")
               .arg(QDir::toNativeSeparators(sicherungsordner()));
    QTest::newRow("Ordner statt der Kopie")
        << false
        << QStringLiteral(
               "Die Datei „%1“ konnte nicht gespeichert werden. Unter diesem Namen "
               "gibt es schon einen Ordner.")
               .arg(QDir::toNativeSeparators(imOrdner(eigeneKopie())));
}

// The copy cannot be written: said once (one warning, one change of the
// notice), without a dialog, and tried again and again without a further
// change, until it works and the notice goes.
void TstBlattablage::kopieScheitertMitHinweis() {
    QFETCH(bool, ordnerIstDatei);
    QFETCH(QString, meldung);
    const QString kopie = imOrdner(eigeneKopie());
    if (ordnerIstDatei) {
        QVERIFY(QDir().mkpath(QFileInfo(sicherungsordner()).absolutePath()));
        QVERIFY(schreibe(sicherungsordner(), "kein Ordner"));
    }
    Ablage t;
    auto* uhr = t.ablage.findChild<QTimer*>();
    QVERIFY(uhr != nullptr);
    uhr->setInterval(20);
    t.blatt = beispielblatt();
    if (!ordnerIstDatei) {
        t.aendere("3");
        QTRY_VERIFY(QFileInfo::exists(kopie));
        QVERIFY(QFile::remove(kopie));
        QVERIFY(QDir().mkdir(kopie));
    }
    QSignalSpy hinweis(&t.ablage, &Blattablage::sicherungsfehlerGeaendert);
    QSignalSpy versuche(uhr, &QTimer::timeout);
    sicherungswarnungen = 0;
    const QtMessageHandler vorher = qInstallMessageHandler(zaehleWarnungen);
    t.aendere("4");
    const bool versucht = QTest::qWaitFor([&versuche] { return versuche.count() >= 3; });
    t.aendere("5");
    const bool weiterVersucht = QTest::qWaitFor([&versuche] { return versuche.count() >= 6; });
    qInstallMessageHandler(vorher);
    QVERIFY(versucht && weiterVersucht);
    QCOMPARE(sicherungswarnungen, 1);
    QCOMPARE(hinweis.count(), 1);
    QCOMPARE(t.ablage.sicherungsfehler(), meldung);

    if (ordnerIstDatei)
        QVERIFY(QFile::remove(sicherungsordner()));
    else
        QVERIFY(QDir().rmdir(kopie));
    QTRY_VERIFY(QFileInfo(kopie).isFile());
    QCOMPARE(inhaltVon(kopie), alsDatei(t.blatt));
    QCOMPARE(t.ablage.sicherungsfehler(), QString());
    QCOMPARE(hinweis.count(), 2);
    QCOMPARE(t.dialoge.rest(), QString());
}

// Two programs on one data folder beside the copy of one that ended
// unexpectedly: each running one keeps its own copy, offers only the copy
// left behind, and removes only its own.
void TstBlattablage::jedesProgrammHatSeineKopie() {
    const auto aendere = [](Ablage& t, const char* zaehler, const QString& kopie) {
        t.blatt = beispielblatt();
        t.aendere(zaehler);
        return QTest::qWaitFor([&] { return inhaltVon(imOrdner(kopie)) == alsDatei(t.blatt); });
    };
    {
        Ablage beendet;
        QVERIFY(aendere(beendet, "7", eigeneKopie(1)));
    }
    Ablage erstes;
    Ablage zweites;
    QVERIFY(aendere(erstes, "4", eigeneKopie(2)));
    QVERIFY(aendere(zweites, "8", eigeneKopie(3)));
    QVERIFY(Blattablage::sicherungLiegtVor());

    Meldung angebot;
    zweites.erwarteMeldung(QStringLiteral("Verwerfen"), &angebot);
    zweites.ablage.bieteWiederherstellungAn();
    QVERIFY(angebot.info.endsWith(QStringLiteral("Wiederherstellen?")));
    QCOMPARE(kopien(), (QStringList{eigeneKopie(2), eigeneKopie(3)}));
    QVERIFY(!Blattablage::sicherungLiegtVor());
    erstes.ablage.bieteWiederherstellungAn();
    Ablage drittes;
    drittes.ablage.bieteWiederherstellungAn();

    erstes.ablage.schliesse();
    QCOMPARE(kopien(), QStringList{eigeneKopie(3)});
    QCOMPARE(inhaltVon(imOrdner(eigeneKopie(3))), alsDatei(zweites.blatt));
    QCOMPARE(erstes.dialoge.rest(), QString());
    QCOMPARE(zweites.dialoge.rest(), QString());
    QCOMPARE(drittes.dialoge.rest(), QString());
}

namespace {

const char* const Kindschalter = "--sichere-und-warte";

// The child: opens the sheet, changes it, says so once its copy is written,
// and runs until it is killed.
int sichereUndWarte(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication anwendung(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuotanoTest"));
    MeinParserXY_Math::TermEngine engine;
    QWidget fenster;
    Blatt::Aufgabenblatt blatt;
    Blattablage ablage(fenster, blatt, engine);
    if (!ablage.oeffne(QString::fromLocal8Bit(argv[2]))) return 1;
    blatt.setzeAntwort(1, {{"", "9", "6"}});
    ablage.blattGeaendert();
    const QString kopie = imOrdner(eigeneKopie());
    if (!QTest::qWaitFor([&kopie] { return QFileInfo::exists(kopie); }, 20000)) return 1;
    std::puts("gesichert");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

}  // namespace

// Another program's copy is left alone while it runs; killed, its copy is
// offered, with the file its sheet came from.
void TstBlattablage::kopieEinesGetoetetenProgramms() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Blatt.quotano"));
    QVERIFY(schreibe(pfad, alsDatei(beispielblatt())));
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(Kindschalter), pfad});
    QVERIFY(QTest::qWaitFor(
        [&kind] { return kind.canReadLine() || kind.state() == QProcess::NotRunning; }, 60000));
    QCOMPARE(kind.readLine(), QByteArray("gesichert\n"));
    const QStringList vomKind = kopien();
    QCOMPARE(vomKind.size(), 1);

    Ablage laufend;
    QVERIFY(!Blattablage::sicherungLiegtVor());
    laufend.ablage.bieteWiederherstellungAn();
    laufend.blatt = beispielblatt();
    laufend.aendere("8");
    QStringList beide{vomKind.first(), eigeneKopie()};
    beide.sort();
    QTRY_COMPARE(kopien(), beide);

    kind.kill();
    QVERIFY(kind.waitForFinished(30000));
    QVERIFY(Blattablage::sicherungLiegtVor());
    Ablage neu;
    neu.erwarteMeldung(QStringLiteral("Wiederherstellen"));
    neu.ablage.bieteWiederherstellungAn();
    Blatt::Aufgabenblatt erwartet = beispielblatt();
    erwartet.setzeAntwort(1, {{"", "9", "6"}});
    QVERIFY(Blatt::gleicherInhalt(neu.blatt, erwartet));
    QCOMPARE(neu.ablage.pfad(), pfad);
    QCOMPARE(kopien(), (QStringList{eigeneKopie(2), eigeneKopie()}));
    QCOMPARE(inhaltVon(imOrdner(eigeneKopie())), alsDatei(laufend.blatt));
    QCOMPARE(laufend.dialoge.rest(), QString());
    QCOMPARE(neu.dialoge.rest(), QString());
}

// Most recent first, each once, at most 8, missing files left out.
void TstBlattablage::zuletztGeoeffnet() {
    Ablage t;
    QSignalSpy geaendert(&t.ablage, &Blattablage::zuletztGeoeffnetGeaendert);
    QStringList dateien;
    for (int i = 1; i <= 9; ++i) {
        dateien.append(t.datei(QStringLiteral("Blatt %1.quotano").arg(i)));
        QVERIFY(schreibe(dateien.last(), alsDatei(beispielblatt())));
        QVERIFY(t.ablage.oeffne(dateien.last()));
    }
    const auto liste = [&dateien](std::initializer_list<int> nummern) {
        QStringList pfade;
        for (const int n : nummern) pfade.append(dateien.at(n - 1));
        return pfade;
    };
    QCOMPARE(t.ablage.zuletztGeoeffnet(), liste({9, 8, 7, 6, 5, 4, 3, 2}));
    QCOMPARE(geaendert.count(), 9);

    QVERIFY(t.ablage.oeffne(dateien.at(4)));
    QCOMPARE(t.ablage.zuletztGeoeffnet(), liste({5, 9, 8, 7, 6, 4, 3, 2}));

    QVERIFY(QFile::remove(dateien.at(7)));
    QCOMPARE(t.ablage.zuletztGeoeffnet(), liste({5, 9, 7, 6, 4, 3, 2}));
    QCOMPARE(t.dialoge.rest(), QString());
}

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], Kindschalter) == 0) return sichereUndWarte(argc, argv);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return starteMitRechenweg<TstBlattablage>(argc, argv);
}

#include "tst_blattablage.moc"
