#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "Lernspeicherhilfen.h"
#include "ui/lernstand/Lernspeicher.h"

// Recording, reading and deleting the answers of a profile, and an answer that
// survives the program being killed.

using Rechenweg::Panel;
using Rechenweg::Urteil;

class TestLernspeicher : public QObject {
    Q_OBJECT

private slots:
    void nichtsVorDemErstenGebrauch();
    void aufzeichnenUndLesen();
    void verlaufLoeschen();
    void nichtsVerlorenBeimAbsturz();
};

void TestLernspeicher::nichtsVorDemErstenGebrauch() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("neu/Lernstand.sqlite"));
    {
        Lernspeicher speicher(pfad);
        // Constructing the store must create neither folder nor connection. The first real
        // question, verfuegbar, creates both folder and file.
        QVERIFY(!QFileInfo::exists(ordner.filePath(QStringLiteral("neu"))));
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        QVERIFY(speicher.verfuegbar());
        QVERIFY(QFileInfo::exists(pfad));
        QCOMPARE(speicher.meldung(), QString());
    }
    // The destructor has to remove its named connection, or it would stay registered in Qt for the
    // rest of the process.
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
}

void TestLernspeicher::aufzeichnenUndLesen() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    {
        Lernspeicher speicher(pfad);
        for (const Lernstand::Eintrag& a : beispiele()) QVERIFY(speicher.nimmAuf(a));
        Lernstand::Eintrag ungeprueft = beispiele().front();
        // Answers without a real verdict are refused, and so are records or profiles without a
        // name. The comparison further down would show any that slipped into the file.
        for (const Urteil urteil : {Urteil::NichtPruefbar, Urteil::Eingabefehler}) {
            ungeprueft.urteil = urteil;
            QVERIFY(!speicher.nimmAuf(ungeprueft));
        }
        Lernstand::Eintrag ohneProfil = beispiele().front();
        ohneProfil.profil.clear();
        QVERIFY(!speicher.nimmAuf(ohneProfil));
        QVERIFY(!speicher.legeProfilAn(QString()));
        QVERIFY(speicher.legeProfilAn(QStringLiteral("Carla")));
        // Anna already exists through her records. Adding her again succeeds and must not list her
        // twice.
        QVERIFY(speicher.legeProfilAn(QStringLiteral("Anna")));
    }
    // As the next start of the program finds them.
    Lernspeicher speicher(pfad);
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe(nachZeit(beispiele(), "")));
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QStringLiteral("Jörg"))),
             beschreibe(nachZeit(beispiele(), "Jörg")));
    QVERIFY(speicher.aufzeichnungen(QStringLiteral("Carla")).empty());
    // Carla comes after Jörg, so the names are not sorted alphabetically.
    QCOMPARE(speicher.profile(), QStringList({QStringLiteral("Anna"), QStringLiteral("Jörg"),
                                              QStringLiteral("Carla")}));
    QCOMPARE(speicher.meldung(), QString());
}

// The last answers recorded are Anna's; an answer recorded after her
// history is gone must not take over any of her texts.
void TestLernspeicher::verlaufLoeschen() {
    QTemporaryDir ordner;
    Lernspeicher speicher(ordner.filePath(QStringLiteral("Lernstand.sqlite")));
    for (const Lernstand::Eintrag& a : beispiele()) QVERIFY(speicher.nimmAuf(a));
    // The test depends on this: if the last record were not Anna's, the deletion would not free
    // the newest entries and the check at the end would prove little.
    QCOMPARE(beispiele().back().profil, std::string("Anna"));

    QVERIFY(speicher.loescheVerlauf(QStringLiteral("Anna")));
    QVERIFY(speicher.aufzeichnungen(QStringLiteral("Anna")).empty());
    // Deleting the history empties it but keeps the profile in the list.
    QCOMPARE(speicher.profile(), QStringList({QStringLiteral("Anna"), QStringLiteral("Jörg")}));
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())),
             beschreibe(nachZeit(beispiele(), "Jörg")));

    // Its single answer field and empty error list make leftovers visible: Anna's last deleted
    // record had three answer fields, and any of them attached to this one would appear as extra
    // text.
    Lernstand::Eintrag neu{4'200'000'000,   "Anna", {Panel::Term, {"1+1"}}, 0, {{"2"}},
                           Urteil::Richtig, {}};
    QVERIFY(speicher.nimmAuf(neu));
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QStringLiteral("Anna"))), beschreibe({neu}));
}

// The answer is in the file as soon as nimmAuf returns, even when the
// program dies before it closes the file.
void TestLernspeicher::nichtsVerlorenBeimAbsturz() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    QProcess kind;
    kind.start(QCoreApplication::applicationFilePath(),
               {QString::fromLatin1(Absturzschalter), pfad});
    QVERIFY(kind.waitForFinished(30000));
    // The child returns 1 normally if recording fails, so a crash exit shows that nimmAuf had
    // reported success before the kill.
    QCOMPARE(kind.exitStatus(), QProcess::CrashExit);

    Lernspeicher speicher(pfad);
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe({beispiele().front()}));
}

int main(int argc, char** argv) { return starteLernspeichertest<TestLernspeicher>(argc, argv); }

#include "tst_lernspeicher.moc"
