#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <vector>

#include "Lernspeicherhilfen.h"
#include "ui/lernstand/Lernspeicher.h"

// A file the program cannot use: left as it is when it is newer, otherwise put
// aside with its log while a new Lernstand begins.

class TestLernspeicherBeiseite : public QObject {
    Q_OBJECT

private slots:
    void neuereVersionBleibtUnberuehrt();
    void beschaedigteDateiBeiseite_data();
    void beschaedigteDateiBeiseite();
    void unbrauchbareDateiBeiseite_data();
    void unbrauchbareDateiBeiseite();
    void logGehtMitBeiseite();
};

void TestLernspeicherBeiseite::neuereVersionBleibtUnberuehrt() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    {
        Fremdzugriff neuer(pfad);
        QVERIFY(neuer.fuehreAus(QStringLiteral("CREATE TABLE answers (spaeter TEXT)")));
        QVERIFY(neuer.fuehreAus(QStringLiteral("INSERT INTO answers VALUES ('von morgen')")));
        QVERIFY(neuer.fuehreAus(QStringLiteral("PRAGMA user_version = 2")));
    }
    const QByteArray vorher = inhaltVon(pfad);

    Lernspeicher speicher(pfad);
    QVERIFY(!speicher.verfuegbar());
    QVERIFY(!speicher.nimmAuf(beispiele().front()));
    QVERIFY(speicher.aufzeichnungen(QString()).empty());
    QVERIFY(speicher.meldung().contains(QStringLiteral("neueren Version")));
    QVERIFY(speicher.meldung().contains(QDir::toNativeSeparators(pfad)));
    QCOMPARE(inhaltVon(pfad), vorher);
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("Lernstand.sqlite")});
}

// A file of other bytes altogether, and a file of this program whose pages
// after the first were overwritten: SQLite opens the second and reads its
// version, only the quick check finds the damage.
void TestLernspeicherBeiseite::beschaedigteDateiBeiseite_data() {
    QTest::addColumn<bool>("ausLernspeicher");
    QTest::newRow("fremde Bytes") << false;
    QTest::newRow("zerstörte Seiten") << true;
}

void TestLernspeicherBeiseite::beschaedigteDateiBeiseite() {
    QFETCH(bool, ausLernspeicher);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    QByteArray inhalt;
    if (ausLernspeicher) {
        {
            Lernspeicher vorher(pfad);
            for (const Lernstand::Eintrag& a : beispiele()) QVERIFY(vorher.nimmAuf(a));
        }
        inhalt = inhaltVon(pfad);
        QVERIFY(inhalt.size() > 8192);
        for (qsizetype i = 4096; i < inhalt.size(); ++i) inhalt[i] = static_cast<char>(i * 37);
    } else {
        for (int i = 0; i < 5000; ++i) inhalt += static_cast<char>(i * 37 + 11);
    }
    QVERIFY(schreibe(pfad, inhalt));

    Lernspeicher speicher(pfad);
    QVERIFY(speicher.verfuegbar());
    const QStringList beiseite =
        QDir(ordner.path())
            .entryList({QStringLiteral("Lernstand beschädigt*.sqlite")}, QDir::Files);
    QCOMPARE(beiseite.size(), 1);
    QVERIFY2(QRegularExpression(
                 QStringLiteral(R"(^Lernstand beschädigt \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.sqlite$)"))
                 .match(beiseite.front())
                 .hasMatch(),
             qPrintable(beiseite.front()));
    QCOMPARE(inhaltVon(ordner.filePath(beiseite.front())), inhalt);
    QVERIFY(speicher.meldung().contains(beiseite.front()));

    // A new, empty file has taken the old one's place.
    QVERIFY(speicher.aufzeichnungen(QString()).empty());
    QVERIFY(speicher.nimmAuf(beispiele().front()));
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe({beispiele().front()}));
}

// Files SQLite opens and checks without a fault, which the program still
// cannot use: they are put aside as they are, before anything is written to
// them, and a new Lernstand begins, also when the table goes while the file
// is open.
void TestLernspeicherBeiseite::unbrauchbareDateiBeiseite_data() {
    QTest::addColumn<QString>("anweisung");
    QTest::addColumn<QString>("muster");
    QTest::addColumn<QString>("grund");
    QTest::addColumn<bool>("schonOffen");
    const QString beschaedigt = QStringLiteral("Lernstand beschädigt *.sqlite");
    QTest::newRow("fremde SQLite-Datei") << QString() << QStringLiteral("Lernstand fremd *.sqlite")
                                         << QStringLiteral("kein Lernstand von Quotano") << false;
    for (const bool offen : {false, true}) {
        const char* wann = offen ? ", während sie offen ist" : "";
        QTest::newRow(qPrintable(QStringLiteral("Tabelle fehlt%1").arg(wann)))
            << QStringLiteral("DROP TABLE answer_texts") << beschaedigt
            << QStringLiteral("beschädigt") << offen;
        QTest::newRow(qPrintable(QStringLiteral("Spalte fehlt%1").arg(wann)))
            << QStringLiteral("ALTER TABLE answers RENAME COLUMN stufe TO level") << beschaedigt
            << QStringLiteral("beschädigt") << offen;
    }
}

void TestLernspeicherBeiseite::unbrauchbareDateiBeiseite() {
    QFETCH(QString, anweisung);
    QFETCH(QString, muster);
    QFETCH(QString, grund);
    QFETCH(bool, schonOffen);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    const std::vector<Lernstand::Eintrag> b = beispiele();
    std::optional<Lernspeicher> offen;
    if (anweisung.isEmpty()) {
        Fremdzugriff fremd(pfad);
        QVERIFY(fremd.fuehreAus(QStringLiteral("CREATE TABLE kontakte (name TEXT)")));
        QVERIFY(fremd.fuehreAus(QStringLiteral("INSERT INTO kontakte VALUES ('Oma')")));
    } else {
        offen.emplace(pfad);
        QVERIFY(offen->nimmAuf(b[0]));
        if (!schonOffen) offen.reset();
        Fremdzugriff fremd(pfad);
        QVERIFY(fremd.fuehreAus(anweisung));
    }
    const QByteArray vorher = inhaltVon(pfad);

    Lernspeicher anderer(pfad);
    Lernspeicher& speicher = schonOffen ? *offen : anderer;
    if (schonOffen) QVERIFY(!speicher.nimmAuf(b[1]));
    QVERIFY(speicher.nimmAuf(b[2]));
    const QStringList weg = beiseite(ordner.path(), muster);
    QCOMPARE(weg.size(), 1);
    // Open here, the file has had its log folded in by this program.
    if (!schonOffen) QCOMPARE(inhaltVon(ordner.filePath(weg.front())), vorher);
    QVERIFY(speicher.meldung().contains(grund));
    QVERIFY(speicher.meldung().contains(weg.front()));
    QVERIFY(speicher.meldung().contains(QStringLiteral("beginnt neu")));
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe({b[2]}));
}

// The program died with its last answer in the log only; then the pages
// of the older answers in the file itself were damaged. The log goes aside
// with the file, and the new file starts empty instead of taking the old
// pages.
void TestLernspeicherBeiseite::logGehtMitBeiseite() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    {
        std::vector<Lernstand::Eintrag> aeltere;
        for (int i = 0; i < 40; ++i)
            for (Lernstand::Eintrag a : beispiele()) {
                a.zeit -= 1000 * i;
                aeltere.push_back(a);
            }
        Lernspeicher vorher(pfad);
        QVERIFY(vorher.nimmAuf(aeltere));
    }
    QProcess kind;
    kind.start(QCoreApplication::applicationFilePath(),
               {QString::fromLatin1(Absturzschalter), pfad});
    QVERIFY(kind.waitForFinished(30000));
    QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
    const QByteArray log = inhaltVon(pfad + QStringLiteral("-wal"));
    QVERIFY(log.size() > 4096);
    QVERIFY(QFileInfo::exists(pfad + QStringLiteral("-shm")));
    QByteArray datei = inhaltVon(pfad);
    QVERIFY(datei.size() > 16 * 4096);
    for (qsizetype i = 4096; i < datei.size(); ++i) datei[i] = static_cast<char>(i * 37 + 11);
    QVERIFY(schreibe(pfad, datei));

    Lernspeicher speicher(pfad);
    QVERIFY(speicher.verfuegbar());
    QVERIFY(speicher.aufzeichnungen(QString()).empty());
    const QStringList weg = beiseite(ordner.path(), QStringLiteral("Lernstand beschädigt *"));
    QCOMPARE(weg.size(), 3);
    QCOMPARE(inhaltVon(ordner.filePath(weg[0])), datei);
    QCOMPARE(weg[1], weg[0] + QStringLiteral("-shm"));
    QCOMPARE(weg[2], weg[0] + QStringLiteral("-wal"));
    QCOMPARE(inhaltVon(ordner.filePath(weg[2])), log);
    QVERIFY(speicher.nimmAuf(beispiele()[1]));
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe({beispiele()[1]}));
}

int main(int argc, char** argv) {
    return starteLernspeichertest<TestLernspeicherBeiseite>(argc, argv);
}

#include "tst_lernspeicher_beiseite.moc"
