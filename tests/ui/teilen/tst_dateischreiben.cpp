#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Dateiinhalt.h"
#include "tests/ui/teilen/Dateigrenze.h"
#include "ui/teilen/DateiSchreiben.h"

class TestDateiSchreiben : public QObject {
    Q_OBJECT

private slots:
    void alteDateiErsetzt();
    void platteVoll_data();
    void platteVoll();
};

namespace {

const QByteArray alterInhalt = QByteArrayLiteral("alter Inhalt");

// A folder holding only "alt.txt" with the old content; returns its path.
QString mitAlterDatei(const QTemporaryDir& ordner) {
    const QString pfad = ordner.filePath(QStringLiteral("alt.txt"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(alterInhalt) != alterInhalt.size())
        return {};
    return pfad;
}

}  // namespace

void TestDateiSchreiben::alteDateiErsetzt() {
    QTemporaryDir ordner;
    const QString pfad = mitAlterDatei(ordner);
    QVERIFY(!pfad.isEmpty());
    const QByteArray neu(1000, 'n');
    QCOMPARE(schreibeDatei(pfad, neu), QString());
    QCOMPARE(inhaltVon(pfad), neu);
    QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("alt.txt")});
}

// The disk is full after `grenze` bytes. A file smaller than the write
// buffer fails only when it is finished; a larger one while it is written.
// Either way the old file stays as it was and nothing else is left behind.
void TestDateiSchreiben::platteVoll_data() {
    QTest::addColumn<int>("groesse");
    QTest::addColumn<int>("grenze");
    QTest::newRow("beim Abschließen") << 1000 << 100;
    QTest::newRow("beim Schreiben") << 100000 << 50000;
}

void TestDateiSchreiben::platteVoll() {
    QFETCH(int, groesse);
    QFETCH(int, grenze);
    QTemporaryDir ordner;
    const QString pfad = mitAlterDatei(ordner);
    QVERIFY(!pfad.isEmpty());

    QString meldung;
    {
        const Dateigrenze platte(static_cast<rlim_t>(grenze));
        QVERIFY(platte.gesetzt());
        meldung = schreibeDatei(pfad, QByteArray(groesse, 'n'));
    }
    QCOMPARE(meldung, QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden. Das "
                                     "Betriebssystem hat das Schreiben abgelehnt.")
                          .arg(QDir::toNativeSeparators(pfad)));
    QCOMPARE(inhaltVon(pfad), alterInhalt);
    QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("alt.txt")});
}

QTEST_MAIN(TestDateiSchreiben)
#include "tst_dateischreiben.moc"
