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
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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

QString sicherung() {
    return QDir(sicherungsordner()).filePath(QStringLiteral("Sicherung.quotano"));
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

    Ablage() {
        fenster.resize(400, 300);
        fenster.show();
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
    void kopieScheitertOhneDialog();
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

// The copy follows the changes; saving and a clean end remove it, the end
// of the object alone does not.
void TstBlattablage::kopieFolgtDenAenderungen() {
    QByteArray letzteKopie;
    {
        Ablage t;
        QVERIFY(t.speichereBeispiel());
        QVERIFY(!QFileInfo::exists(sicherung()));
        t.aendere();
        QTRY_VERIFY(QFileInfo::exists(sicherung()));
        QCOMPARE(inhaltVon(sicherung()), alsDatei(t.blatt));
        QCOMPARE(QSettings().value("Aufgabenblatt/sicherungVon").toString(), t.ablage.pfad());

        QVERIFY(t.ablage.speichere());
        QVERIFY(!QFileInfo::exists(sicherung()));

        t.aendere("8");
        QTRY_VERIFY(QFileInfo::exists(sicherung()));
        t.ablage.schliesse();
        QVERIFY(!QFileInfo::exists(sicherung()));

        t.aendere("10");
        QTRY_VERIFY(QFileInfo::exists(sicherung()));
        letzteKopie = alsDatei(t.blatt);
        t.aendere("12");
        QCOMPARE(t.dialoge.rest(), QString());
    }
    QCOMPARE(inhaltVon(sicherung()), letzteKopie);
}

void TstBlattablage::kopieWirdAngeboten_data() {
    QTest::addColumn<QString>("antwort");
    QTest::newRow("Wiederherstellen") << "Wiederherstellen";
    QTest::newRow("Verwerfen") << "Verwerfen";
}

// A run ends with a changed sheet and leaves its copy; the next run offers it.
void TstBlattablage::kopieWirdAngeboten() {
    QFETCH(QString, antwort);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Blatt.quotano"));
    Blatt::Aufgabenblatt verloren;
    {
        Ablage t;
        QVERIFY(t.speichereBeispiel());
        QVERIFY(QFile::copy(t.ablage.pfad(), pfad));
        QVERIFY(t.ablage.oeffne(pfad));
        t.aendere();
        QTRY_VERIFY(QFileInfo::exists(sicherung()));
        verloren = t.blatt;
    }
    const QString gesichert = QFileInfo(sicherung()).lastModified().toString("dd.MM.yyyy");

    Ablage t;
    QVERIFY(t.ablage.ersetze(beispielblatt()));
    QVERIFY(QFileInfo::exists(sicherung()));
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
    if (antwort == QStringLiteral("Wiederherstellen")) {
        QCOMPARE(ersetzt.count(), 1);
        QVERIFY(Blatt::gleicherInhalt(t.blatt, verloren));
        QCOMPARE(t.ablage.pfad(), pfad);
        QVERIFY(t.ablage.geaendert());
        QVERIFY(QFileInfo::exists(sicherung()));
        t.ablage.schliesse();
    } else {
        QCOMPARE(ersetzt.count(), 0);
        QVERIFY(Blatt::gleicherInhalt(t.blatt, beispielblatt()));
        QCOMPARE(t.ablage.pfad(), QString());
        QVERIFY(!t.ablage.geaendert());
    }
    QVERIFY(!QFileInfo::exists(sicherung()));
    QCOMPARE(t.dialoge.rest(), QString());
}

void TstBlattablage::beschaedigteKopieBleibtErhalten() {
    QVERIFY(QDir().mkpath(sicherungsordner()));
    QVERIFY(schreibe(sicherung(), "kaputt"));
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

// The data folder cannot be made: one warning, no dialog, and the next change
// tries again.
void TstBlattablage::kopieScheitertOhneDialog() {
    QVERIFY(QDir().mkpath(QFileInfo(sicherungsordner()).absolutePath()));
    QVERIFY(schreibe(sicherungsordner(), "kein Ordner"));
    Ablage t;
    QVERIFY(t.speichereBeispiel());
    auto* uhr = t.ablage.findChild<QTimer*>();
    QVERIFY(uhr != nullptr);
    sicherungswarnungen = 0;
    const QtMessageHandler vorher = qInstallMessageHandler(zaehleWarnungen);
    const auto aendereUndWarte = [&t, uhr](const char* zaehler) {
        t.aendere(zaehler);
        return QTest::qWaitFor([uhr] { return !uhr->isActive(); });
    };
    const bool gewartet = aendereUndWarte("3") && aendereUndWarte("4");
    const int warnungen = sicherungswarnungen;
    qInstallMessageHandler(vorher);
    QVERIFY(gewartet);
    QCOMPARE(warnungen, 1);
    QVERIFY(!QFileInfo::exists(sicherung()));

    QVERIFY(QFile::remove(sicherungsordner()));
    QVERIFY(aendereUndWarte("5"));
    QVERIFY(QFileInfo::exists(sicherung()));
    QCOMPARE(inhaltVon(sicherung()), alsDatei(t.blatt));
    QCOMPARE(t.dialoge.rest(), QString());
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
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return starteMitRechenweg<TstBlattablage>(argc, argv);
}

#include "tst_blattablage.moc"
