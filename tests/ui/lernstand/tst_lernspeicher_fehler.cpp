#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include "Lernspeicherhilfen.h"
#include "tests/ui/teilen/Dateigrenze.h"
#include "ui/lernstand/Lernspeicher.h"

// A call that fails (a locked file, a full disk, a failing COMMIT, a folder
// that cannot be created) fails alone; the next call tries again.

class TestLernspeicherFehler : public QObject {
    Q_OBJECT

private slots:
    void belegteDatei_data();
    void belegteDatei();
    void keinPlatz();
    void commitScheitert_data();
    void commitScheitert();
    void ordnerNichtAnlegbar();
};

// Another program holds the file exclusively, once it is already open here
// and once before its first use; neither may pass for damage.
void TestLernspeicherFehler::belegteDatei_data() {
    QTest::addColumn<bool>("schonOffen");
    QTest::newRow("schon geöffnet") << true;
    QTest::newRow("noch nicht geöffnet") << false;
}

void TestLernspeicherFehler::belegteDatei() {
    QFETCH(bool, schonOffen);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    const std::vector<Lernstand::Eintrag> b = beispiele();
    Lernspeicher speicher(pfad);
    if (schonOffen) QVERIFY(speicher.nimmAuf(b[0]));
    {
        Fremdzugriff anderes(pfad);
        QVERIFY(anderes.fuehreAus(QStringLiteral("BEGIN EXCLUSIVE")));
        const QByteArray vorher = inhaltVon(pfad);
        QVERIFY(!speicher.nimmAuf(b[1]));
        QVERIFY(speicher.meldung().contains(QStringLiteral("belegt")));
        QVERIFY(speicher.meldung().contains(QDir::toNativeSeparators(pfad)));
        QCOMPARE(inhaltVon(pfad), vorher);
        QVERIFY(anderes.fuehreAus(QStringLiteral("ROLLBACK")));
    }
    QVERIFY(speicher.nimmAuf(b[1]));
    QCOMPARE(speicher.meldung(), QString());
    QCOMPARE(speicher.aufzeichnungen(QString()).size(), schonOffen ? 2u : 1u);
    QVERIFY(QDir(ordner.path()).entryList({QStringLiteral("Lernstand beschädigt*")}).isEmpty());
}

// On a full disk the file beside the log cannot grow as the file is first
// used; the next answer after space was made is recorded.
void TestLernspeicherFehler::keinPlatz() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    Lernspeicher speicher(pfad);
    {
        const Dateigrenze voll(8192);
        QVERIFY(!speicher.nimmAuf(beispiele()[0]));
    }
    QVERIFY2(speicher.meldung().contains(QStringLiteral("nicht genug Platz")),
             qPrintable(speicher.meldung()));
    QVERIFY(speicher.meldung().contains(QDir::toNativeSeparators(pfad)));
    QVERIFY(!speicher.fuerDieseSitzungAus());
    QVERIFY(speicher.nimmAuf(beispiele()[1]));
    QCOMPARE(speicher.meldung(), QString());
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe({beispiele()[1]}));
}

// The answer's rows are all written, then COMMIT fails: once because a
// deferred foreign key of another table is broken, once because the log
// cannot grow as it is written. The answer is not recorded, and the next one
// is.
void TestLernspeicherFehler::commitScheitert_data() {
    QTest::addColumn<bool>("logVoll");
    QTest::newRow("aufgeschobener Fremdschlüssel") << false;
    QTest::newRow("Log kann nicht wachsen") << true;
}

void TestLernspeicherFehler::commitScheitert() {
    QFETCH(bool, logVoll);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    const std::vector<Lernstand::Eintrag> b = beispiele();
    Lernspeicher speicher(pfad);
    QVERIFY(speicher.nimmAuf(b[0]));
    Fremdzugriff fremd(pfad);
    if (logVoll) {
        const Dateigrenze voll(
            static_cast<rlim_t>(QFileInfo(pfad + QStringLiteral("-wal")).size()));
        QVERIFY(!speicher.nimmAuf(b[1]));
    } else {
        for (const char* anweisung :
             {"CREATE TABLE eltern (id INTEGER PRIMARY KEY)",
              "CREATE TABLE wache (eltern INTEGER REFERENCES eltern(id) DEFERRABLE INITIALLY "
              "DEFERRED)",
              "CREATE TRIGGER beim_commit AFTER INSERT ON answers BEGIN INSERT INTO wache "
              "VALUES (1); END"})
            QVERIFY(fremd.fuehreAus(QString::fromLatin1(anweisung)));
        QVERIFY(!speicher.nimmAuf(b[1]));
        QVERIFY(fremd.fuehreAus(QStringLiteral("DROP TRIGGER beim_commit")));
    }
    QVERIFY(!speicher.meldung().isEmpty());
    QVERIFY(speicher.nimmAuf(b[2]));
    QCOMPARE(speicher.meldung(), QString());
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())),
             beschreibe(nachZeit({b[0], b[2]}, "")));
    QVERIFY(beiseite(ordner.path(), QStringLiteral("Lernstand *")).isEmpty());
}

void TestLernspeicherFehler::ordnerNichtAnlegbar() {
    QTemporaryDir ordner;
    const QString imWeg = ordner.filePath(QStringLiteral("Lernstand"));
    QVERIFY(schreibe(imWeg, "keine Ordner"));
    Lernspeicher speicher(imWeg + QStringLiteral("/Lernstand.sqlite"));
    QVERIFY(!speicher.verfuegbar());
    QVERIFY(!speicher.nimmAuf(beispiele().front()));
    QVERIFY(speicher.profile().isEmpty());
    QVERIFY(speicher.meldung().contains(QDir::toNativeSeparators(imWeg)));
    QCOMPARE(inhaltVon(imWeg), QByteArray("keine Ordner"));

    QVERIFY(QFile::remove(imWeg));
    QVERIFY(speicher.nimmAuf(beispiele().front()));
    QCOMPARE(speicher.meldung(), QString());
}

int main(int argc, char** argv) {
    return starteLernspeichertest<TestLernspeicherFehler>(argc, argv);
}

#include "tst_lernspeicher_fehler.moc"
