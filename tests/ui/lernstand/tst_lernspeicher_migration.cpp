#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <vector>

#include "Lernspeicherhilfen.h"
#include "ui/lernstand/Lernspeicher.h"
#include "ui/lernstand/Lernstandschema.h"

// A Lernstand of the first version, as Quotano wrote it before the named
// mistakes of a path were kept: opened, it keeps every record and takes
// records with their lines from then on.

namespace {

// The first version's tables, word for word.
const char* const ErsteVersion[] = {
    "CREATE TABLE profiles (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    "CREATE TABLE answers (id INTEGER PRIMARY KEY,"
    " profile INTEGER NOT NULL REFERENCES profiles(id), time INTEGER NOT NULL,"
    " panel TEXT NOT NULL, stufe INTEGER NOT NULL, verdict TEXT NOT NULL)",
    "CREATE INDEX answers_by_profile_time ON answers (profile, time)",
    "CREATE TABLE answer_texts ("
    " answer INTEGER NOT NULL REFERENCES answers(id) ON DELETE CASCADE,"
    " list INTEGER NOT NULL CHECK (list BETWEEN 0 AND 2), position INTEGER NOT NULL,"
    " text BLOB NOT NULL, PRIMARY KEY (answer, list, position)) WITHOUT ROWID",
    "INSERT INTO profiles (name) VALUES ('Anna'), ('Jörg')",
    "INSERT INTO answers VALUES (1, 1, 1797422400, 'Addieren', 2, 'Falsch')",
    "INSERT INTO answers VALUES (2, 2, 1797422460, 'Kuerzen', 0, 'Richtig')",
    "INSERT INTO answer_texts VALUES (1, 0, 0, '1'), (1, 0, 1, '2'), (1, 0, 2, '1'),"
    " (1, 0, 3, '3'), (1, 1, 0, ''), (1, 1, 1, '2'), (1, 1, 2, '5'),"
    " (1, 2, 0, 'Zähler und Nenner einzeln gerechnet'), (2, 0, 0, '6'), (2, 0, 1, '8'),"
    " (2, 1, 0, ''), (2, 1, 1, '3'), (2, 1, 2, '4')",
    "PRAGMA user_version = 1",
};

// The second version's tables, word for word, as it made them: its panel
// names in a check of the answers; a path's mistakes with their lines.
const char* const ZweiteVersion[] = {
    "CREATE TABLE profiles ( id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    "CREATE TABLE answers ( id INTEGER PRIMARY KEY,"
    " profile INTEGER NOT NULL REFERENCES profiles(id), time INTEGER NOT NULL,"
    " panel TEXT NOT NULL CHECK (panel IN ('Kuerzen','Erweitern','GemischtZuBruch',"
    "'BruchZuGemischt','Addieren','Subtrahieren','Multiplizieren','Dividieren','Term')),"
    " stufe INTEGER NOT NULL,"
    " verdict TEXT NOT NULL CHECK (verdict IN ('Richtig','FastRichtig','Falsch')))",
    "CREATE INDEX answers_by_profile_time ON answers (profile, time)",
    "CREATE TABLE answer_texts ("
    " answer INTEGER NOT NULL REFERENCES answers(id) ON DELETE CASCADE,"
    " list INTEGER NOT NULL CHECK (list BETWEEN 0 AND 2), position INTEGER NOT NULL,"
    " text BLOB NOT NULL, PRIMARY KEY (answer, list, position)) WITHOUT ROWID",
    "CREATE TABLE path_mistakes ("
    " answer INTEGER NOT NULL REFERENCES answers(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL, line INTEGER NOT NULL, label BLOB NOT NULL,"
    " PRIMARY KEY (answer, position)) WITHOUT ROWID",
    "PRAGMA user_version = 2",
};

int versionVon(const QString& pfad) {
    Fremdzugriff zugriff(pfad);
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("Fremdzugriff"), false));
    return q.exec(QStringLiteral("PRAGMA user_version")) && q.next() ? q.value(0).toInt() : -1;
}

}  // namespace

class TestLernspeicherMigration : public QObject {
    Q_OBJECT

private slots:
    void ersteVersionBehaeltAllesUndNimmtZeilenAuf();
    void zweiteVersionBehaeltAllesUndNimmtWeitereAufgabenAuf();
    void ersteVersionOhneTabelleBeiseite();
};

void TestLernspeicherMigration::ersteVersionBehaeltAllesUndNimmtZeilenAuf() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    {
        Fremdzugriff alt(pfad);
        for (const char* anweisung : ErsteVersion)
            QVERIFY2(alt.fuehreAus(QString::fromUtf8(anweisung)), anweisung);
    }
    QCOMPARE(versionVon(pfad), 1);

    Lernspeicher speicher(pfad);
    std::vector<Lernstand::Eintrag> alte = speicher.aufzeichnungen(QString());
    QCOMPARE(speicher.meldung(), QString());
    QCOMPARE(alte.size(), std::size_t{2});
    QCOMPARE(alte[0].profil, std::string("Anna"));
    QCOMPARE(alte[0].aufgabe.panel, Rechenweg::Panel::Addieren);
    QCOMPARE(alte[0].aufgabe.felder, (std::vector<std::string>{"1", "2", "1", "3"}));
    QCOMPARE(alte[0].antwort.felder, (std::vector<std::string>{"", "2", "5"}));
    QCOMPARE(alte[0].fehlerbilder, std::vector<std::string>{"Zähler und Nenner einzeln gerechnet"});
    QVERIFY(alte[0].wegfehler.empty());
    QCOMPARE(alte[1].profil, std::string("Jörg"));
    QCOMPARE(alte[1].urteil, Rechenweg::Urteil::Richtig);
    QCOMPARE(versionVon(pfad), Lernstandschema::Version);
    QCOMPARE(QDir(ordner.path()).entryList({QStringLiteral("Lernstand *")}, QDir::Files),
             QStringList());

    Lernstand::Eintrag neu = alte[0];
    neu.zeit += 60;
    neu.wegfehler = {{"Nenner addiert", 3}, {"Vorzeichenfehler", 5}};
    QVERIFY(speicher.nimmAuf(neu));
    alte.push_back(neu);
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe(alte));

    // Opened again, the file is of this version and keeps the lines.
    Lernspeicher wieder(pfad);
    QCOMPARE(beschreibe(wieder.aufzeichnungen(QString())), beschreibe(alte));
}

// A first-version file that lacks one of its own tables is damaged, as
// before, and is not made whole by the new table.
void TestLernspeicherMigration::ersteVersionOhneTabelleBeiseite() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    {
        Fremdzugriff alt(pfad);
        for (const char* anweisung : ErsteVersion)
            if (!QByteArray(anweisung).contains("answer_texts"))
                QVERIFY2(alt.fuehreAus(QString::fromUtf8(anweisung)), anweisung);
    }
    Lernspeicher speicher(pfad);
    QVERIFY(speicher.verfuegbar());
    QVERIFY(speicher.aufzeichnungen(QString()).empty());
    QCOMPARE(beiseite(ordner.path(), QStringLiteral("Lernstand beschädigt *.sqlite")).size(), 1);
}

// A file of the second version refuses the new panel names; opened, it
// keeps every record with its texts and its path's mistakes, and takes
// answers of the new kinds.
void TestLernspeicherMigration::zweiteVersionBehaeltAllesUndNimmtWeitereAufgabenAuf() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Lernstand.sqlite"));
    {
        Fremdzugriff alt(pfad);
        for (const char* anweisung : ZweiteVersion)
            QVERIFY2(alt.fuehreAus(QString::fromUtf8(anweisung)), anweisung);
        for (const char* anweisung : {
                 "INSERT INTO profiles (name) VALUES ('Anna'), ('Jörg')",
                 "INSERT INTO answers VALUES (1, 1, 1797422400, 'Addieren', 2, 'Falsch')",
                 "INSERT INTO answers VALUES (2, 2, 1797422460, 'Term', 0, 'FastRichtig')",
                 "INSERT INTO answer_texts VALUES (1, 0, 0, '1'), (1, 0, 1, '2'),"
                 " (1, 0, 2, '1'), (1, 0, 3, '3'), (1, 1, 0, ''), (1, 1, 1, '2'),"
                 " (1, 1, 2, '5'), (1, 2, 0, 'Zähler und Nenner einzeln gerechnet'),"
                 " (2, 0, 0, '1/2+1/4'), (2, 1, 0, ''), (2, 1, 1, '6'), (2, 1, 2, '8')",
                 "INSERT INTO path_mistakes VALUES (1, 0, 2, 'Nenner addiert')",
             })
            QVERIFY2(alt.fuehreAus(QString::fromUtf8(anweisung)), anweisung);
        QVERIFY(!alt.fuehreAus(
            QStringLiteral("INSERT INTO answers VALUES (3, 1, 0, 'Vergleichen', 0, 'Richtig')")));
    }

    Lernspeicher speicher(pfad);
    std::vector<Lernstand::Eintrag> alte = speicher.aufzeichnungen(QString());
    QCOMPARE(speicher.meldung(), QString());
    QCOMPARE(versionVon(pfad), Lernstandschema::Version);
    QCOMPARE(alte.size(), std::size_t{2});
    QCOMPARE(alte[0].profil, std::string("Anna"));
    QCOMPARE(alte[0].aufgabe.felder, (std::vector<std::string>{"1", "2", "1", "3"}));
    QCOMPARE(alte[0].antwort.felder, (std::vector<std::string>{"", "2", "5"}));
    QCOMPARE(alte[0].fehlerbilder, std::vector<std::string>{"Zähler und Nenner einzeln gerechnet"});
    QCOMPARE(alte[0].wegfehler.size(), std::size_t{1});
    QCOMPARE(alte[0].wegfehler[0].fehlerbild, std::string("Nenner addiert"));
    QCOMPARE(alte[1].aufgabe.panel, Rechenweg::Panel::Term);
    QCOMPARE(alte[1].urteil, Rechenweg::Urteil::FastRichtig);
    QCOMPARE(alte[1].antwort.felder, (std::vector<std::string>{"", "6", "8"}));
    QCOMPARE(QDir(ordner.path()).entryList({QStringLiteral("Lernstand *")}, QDir::Files),
             QStringList());

    for (const Rechenweg::Panel panel : Rechenweg::WeiterePanels) {
        Lernstand::Eintrag neu = alte[0];
        neu.zeit += 60 * (static_cast<int>(panel) + 1);
        neu.aufgabe = {panel, std::vector<std::string>(Rechenweg::feldanzahl(panel), "20 €")};
        neu.antwort.felder = {"<"};
        neu.wegfehler.clear();
        QVERIFY2(speicher.nimmAuf(neu), qPrintable(speicher.meldung()));
        alte.push_back(neu);
    }
    QCOMPARE(beschreibe(speicher.aufzeichnungen(QString())), beschreibe(alte));

    Lernspeicher wieder(pfad);
    QCOMPARE(beschreibe(wieder.aufzeichnungen(QString())), beschreibe(alte));
    // The texts still point at the answers: a history deleted takes them
    // along.
    QVERIFY(wieder.loescheVerlauf(QStringLiteral("Anna")));
    QCOMPARE(wieder.aufzeichnungen(QString()).size(), std::size_t{1});
    Fremdzugriff danach(pfad);
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("Fremdzugriff"), false));
    QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM answer_texts WHERE answer != 2")) &&
            q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

int main(int argc, char** argv) {
    return starteLernspeichertest<TestLernspeicherMigration>(argc, argv);
}
#include "tst_lernspeicher_migration.moc"
