#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "Ablage.h"
#include "Dateiinhalt.h"
#include "Dialoge.h"
#include "Fenster.h"
#include "Teststart.h"
#include "blatt/Blattdatei.h"
#include "tests/ui/teilen/Dateigrenze.h"
#include "ui/blatt/Blattablage.h"

using Rechenweg::Panel;

// Saving, opening and the questions before a sheet or a file is given up;
// the automatic copy is tested in tst_blattablage_sicherung.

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
    void zuletztGeoeffnet();
};

void TstBlattablage::init() { raeumeAuf(); }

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
        << QByteArray(R"({"art": "Quotano-Aufgabenblatt", "format": 4, "aufgaben": []})")
        << "„Schlecht.quotano“ wurde mit einer neueren Version von Quotano gespeichert (Format "
           "4, dieses Programm liest bis Format 3).";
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
