#include "ui/lernstand/Lernstandschema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>

#include "blatt/Panelnamen.h"

namespace Lernstandschema {

namespace {

QString sqlListe(const auto& namen) {
    QStringList texte;
    for (const auto& eintrag : namen) texte << QStringLiteral("'%1'").arg(eintrag.second);
    return texte.join(QLatin1Char(','));
}

struct Tabelle {
    const char* name;
    std::initializer_list<const char*> spalten;
};

// What Lernspeicher reads and writes, and since which version.
struct VersionsTabelle {
    int seit;
    Tabelle tabelle;
};
constexpr VersionsTabelle Tabellen[] = {
    {1, {"profiles", {"id", "name"}}},
    {1, {"answers", {"id", "profile", "time", "panel", "stufe", "verdict"}}},
    {1, {"answer_texts", {"answer", "list", "position", "text"}}},
    {2, {"path_mistakes", {"answer", "position", "line", "label"}}},
};

// The named mistakes of a path, each with its line: a table of version 2.
QString wegfehlerTabelle() {
    return QStringLiteral(
        "CREATE TABLE path_mistakes ("
        " answer INTEGER NOT NULL REFERENCES answers(id) ON DELETE CASCADE,"
        " position INTEGER NOT NULL,"
        " line INTEGER NOT NULL,"
        " label BLOB NOT NULL,"
        " PRIMARY KEY (answer, position)) WITHOUT ROWID");
}

// The answers with the panel names and verdicts of this version, under the
// name given.
QString antworttabelle(const QString& name) {
    return QStringLiteral(
               "CREATE TABLE %1 ("
               " id INTEGER PRIMARY KEY,"
               " profile INTEGER NOT NULL REFERENCES profiles(id),"
               " time INTEGER NOT NULL,"
               " panel TEXT NOT NULL CHECK (panel IN (%2)),"
               " stufe INTEGER NOT NULL,"
               " verdict TEXT NOT NULL CHECK (verdict IN (%3)))")
        .arg(name, sqlListe(Blatt::Panelnamen), sqlListe(Urteilsnamen));
}

QString antwortindex() {
    return QStringLiteral("CREATE INDEX answers_by_profile_time ON answers (profile, time)");
}

std::optional<Inhalt> lies(QSqlQuery& q) {
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return std::nullopt;
    const int version = q.value(0).toInt();
    if (version > Version) return Inhalt::Neuer;
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) return std::nullopt;
    if (q.value(0).toString() != QLatin1String("ok")) return Inhalt::Beschaedigt;
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next())
        return std::nullopt;
    const bool leer = q.value(0).toInt() == 0;
    if (version == 0) return leer ? Inhalt::Leer : Inhalt::Fremd;
    for (const auto& [seit, tabelle] : Tabellen) {
        if (seit > version) continue;
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(tabelle.name))))
            return std::nullopt;
        QStringList vorhanden;
        while (q.next()) vorhanden << q.value(1).toString();
        if (q.lastError().isValid()) return std::nullopt;
        for (const char* spalte : tabelle.spalten)
            if (!vorhanden.contains(QLatin1String(spalte))) return Inhalt::Beschaedigt;
    }
    return version < Version ? Inhalt::Aelter : Inhalt::Lernstand;
}

}  // namespace

QStringList anlegen() {
    return {
        QStringLiteral("CREATE TABLE profiles ("
                       " id INTEGER PRIMARY KEY,"
                       " name TEXT NOT NULL UNIQUE)"),
        antworttabelle(QStringLiteral("answers")),
        antwortindex(),
        // list: 0 the task's fields, 1 the answer's fields, 2 the mistakes.
        QStringLiteral("CREATE TABLE answer_texts ("
                       " answer INTEGER NOT NULL REFERENCES answers(id) ON DELETE CASCADE,"
                       " list INTEGER NOT NULL CHECK (list BETWEEN 0 AND 2),"
                       " position INTEGER NOT NULL,"
                       " text BLOB NOT NULL,"
                       " PRIMARY KEY (answer, list, position)) WITHOUT ROWID"),
        wegfehlerTabelle(),
        QStringLiteral("PRAGMA user_version = %1").arg(Version),
    };
}

QStringList migrieren(int von) {
    QStringList anweisungen;
    if (von < 2) anweisungen << wegfehlerTabelle();
    // The first version's answers have no check of their panel names.
    if (von == 2)
        anweisungen << antworttabelle(QStringLiteral("answers_neu"))
                    << QStringLiteral(
                           "INSERT INTO answers_neu (id, profile, time, panel, stufe, verdict)"
                           " SELECT id, profile, time, panel, stufe, verdict FROM answers")
                    << QStringLiteral("DROP TABLE answers")
                    << QStringLiteral("ALTER TABLE answers_neu RENAME TO answers")
                    << antwortindex();
    anweisungen << QStringLiteral("PRAGMA user_version = %1").arg(Version);
    return anweisungen;
}

std::optional<Inhalt> liesInhalt(const QSqlDatabase& db, QSqlError& fehler) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN"))) {
        fehler = q.lastError();
        return std::nullopt;
    }
    const std::optional<Inhalt> inhalt = lies(q);
    if (!inhalt) fehler = q.lastError();
    q.exec(QStringLiteral("ROLLBACK"));
    return inhalt;
}

}  // namespace Lernstandschema
