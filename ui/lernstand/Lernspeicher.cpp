/*
 * Keeps the answers in an SQLite file through Qt's SQL classes. Calls that need the file go
 * through oeffne() first, which checks it, puts a damaged one aside and creates the tables; their
 * reading or writing then runs as one transaction in transaktion(). SQL failures become the text
 * of meldung() in scheitere(), and gelingt() clears it after a success. zustand_ decides what the
 * next call does: Geschlossen tries to open again, Offen goes straight on, and Aus refuses for the
 * rest of the run.
 */
#include "ui/lernstand/Lernspeicher.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

#include "blatt/Panelnamen.h"

namespace {

using Rechenweg::Panel;
using Rechenweg::Urteil;

// Stored in the file as user_version, where a new file reads 0. Only version 0 gets the tables
// created, so raising this number also needs a step in pruefeUndRichteEin that converts older
// files.
constexpr int Schemaversion = 1;

// SQLite's primary result codes that decide what happens to the file.
constexpr int SqliteBusy = 5;
// The numbers are compared with the result of sqliteCode(), which has already dropped the extended
// part.
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteNotADatabase = 26;

// These names are stored in the file and built into the table's CHECK. After renaming one, old
// rows would be skipped on reading and existing files would reject the new name.
constexpr std::array<std::pair<Urteil, const char*>, 3> Urteilsnamen{{
    {Urteil::Richtig, "Richtig"},
    {Urteil::FastRichtig, "FastRichtig"},
    {Urteil::Falsch, "Falsch"},
}};

// Gives nothing for a value outside the list, which is how nimmAuf refuses other verdicts before
// it touches the file.
template <typename Wert, std::size_t N>
std::optional<QString> nameVon(const std::array<std::pair<Wert, const char*>, N>& namen,
                               Wert wert) {
    for (const auto& [w, name] : namen)
        if (w == wert) return QString::fromLatin1(name);
    return std::nullopt;
}

// The way back from the stored name; an unknown name gives nothing, and aufzeichnungen leaves such
// a row out.
template <typename Wert, std::size_t N>
std::optional<Wert> wertVon(const std::array<std::pair<Wert, const char*>, N>& namen,
                            const QString& text) {
    for (const auto& [wert, name] : namen)
        if (text == QLatin1String(name)) return wert;
    return std::nullopt;
}

// Builds the inside of an SQL IN list, for the verdicts 'Richtig','FastRichtig','Falsch'. The
// names go in unescaped, so none may contain a single quote.
QString sqlListe(const auto& namen) {
    QStringList texte;
    for (const auto& eintrag : namen) texte << QStringLiteral("'%1'").arg(eintrag.second);
    return texte.join(QLatin1Char(','));
}

// The three lists of texts of an answer, each stored row by row.
enum class Liste { Aufgabe = 0, Antwort = 1, Fehlerbild = 2 };

// SQLite can report extended codes, which carry the primary code in the lowest byte: 261 is 256 +
// 5, and 261 & 0xff gives 5, SqliteBusy. Text that is no number gives 0 and matches none of the
// codes above.
int sqliteCode(const QSqlError& fehler) { return fehler.nativeErrorCode().toInt() & 0xff; }

bool beschaedigt(const QSqlError& fehler) {
    const int code = sqliteCode(fehler);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

// The explicit size keeps zero bytes inside the text, and a QByteArray is bound as a BLOB, so no
// change of encoding can alter the bytes. text() below is the way back.
QByteArray bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string text(const QVariant& wert) {
    const QByteArray b = wert.toByteArray();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// The statements run in this order inside one transaction. Since user_version is set in the same
// transaction, a file that breaks off halfway keeps version 0 and no tables, and the next opening
// starts afresh.
QStringList schema() {
    return {
        QStringLiteral("CREATE TABLE profiles ("
                       " id INTEGER PRIMARY KEY,"
                       " name TEXT NOT NULL UNIQUE)"),
        QStringLiteral("CREATE TABLE answers ("
                       " id INTEGER PRIMARY KEY,"
                       " profile INTEGER NOT NULL REFERENCES profiles(id),"
                       " time INTEGER NOT NULL,"
                       " panel TEXT NOT NULL CHECK (panel IN (%1)),"
                       " stufe INTEGER NOT NULL,"
                       " verdict TEXT NOT NULL CHECK (verdict IN (%2)))")
            .arg(sqlListe(Blatt::Panelnamen), sqlListe(Urteilsnamen)),
        QStringLiteral("CREATE INDEX answers_by_profile_time ON answers (profile, time)"),
        // list: 0 the task's fields, 1 the answer's fields, 2 the mistakes.
        QStringLiteral("CREATE TABLE answer_texts ("
                       " answer INTEGER NOT NULL REFERENCES answers(id) ON DELETE CASCADE,"
                       " list INTEGER NOT NULL CHECK (list BETWEEN 0 AND 2),"
                       " position INTEGER NOT NULL,"
                       " text BLOB NOT NULL,"
                       " PRIMARY KEY (answer, list, position)) WITHOUT ROWID"),
        QStringLiteral("PRAGMA user_version = %1").arg(Schemaversion),
    };
}

// Qt keeps connections in a program-wide list by name, and adding a name twice replaces the
// earlier connection. The counter gives each store its own: "Lernspeicher 1", "Lernspeicher 2" and
// so on.
QString neuerName() {
    static std::atomic<int> zaehler = 0;
    return QStringLiteral("Lernspeicher %1").arg(++zaehler);
}

}  // namespace

QString Lernspeicher::standardPfad() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/Lernstand.sqlite");
}

Lernspeicher::Lernspeicher(QString pfad) : pfad_(std::move(pfad)), verbindung_(neuerName()) {}

Lernspeicher::~Lernspeicher() {
    // The connection is missing when the store was never used or its folder could not be created.
    if (!QSqlDatabase::contains(verbindung_)) return;
    // The handle is a temporary that is gone by the end of this statement; removeDatabase needs
    // that, as no handle to the connection may be left. The false keeps the call from opening the
    // file just to close it.
    QSqlDatabase::database(verbindung_, false).close();
    QSqlDatabase::removeDatabase(verbindung_);
}

QString Lernspeicher::meldung() const { return meldung_.isEmpty() ? beiseitegelegt_ : meldung_; }

// oeffne() returns early when the file is already open and leaves an older message standing, so
// gelingt() clears it here.
bool Lernspeicher::verfuegbar() { return oeffne() && gelingt(); }

// Leaves zustand_ at Geschlossen after a failure that may pass, such as a locked file or a missing
// folder, so that the next call tries again. Failures that will last for this run set Aus, and
// later calls then return false without touching the file, with the message still in place.
bool Lernspeicher::oeffne() {
    if (zustand_ != Zustand::Geschlossen) return zustand_ == Zustand::Offen;
    const QString ordner = QFileInfo(pfad_).absolutePath();
    const QString datei = QDir::toNativeSeparators(pfad_);
    if (!QDir().mkpath(ordner)) {
        meldung_ = QStringLiteral(
                       "Der Ordner „%1“ für die Datei „%2“ lässt sich nicht anlegen. Der "
                       "Lernstand wird im Moment nicht aufgezeichnet.")
                       .arg(QDir::toNativeSeparators(ordner), datei);
        return false;
    }
    // The connection stays registered after a failed attempt and is reused by the next one, so it
    // is set up once per store.
    if (!QSqlDatabase::contains(verbindung_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung_);
        db.setDatabaseName(pfad_);
        // Another Quotano writing at the same moment is waited for this long.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
    }
    // addDatabase hands back an invalid connection when the driver cannot be loaded.
    if (!QSqlDatabase::database(verbindung_, false).isValid()) {
        meldung_ = QStringLiteral(
                       "Für die Datei „%1“ fehlt Qts SQLite-Treiber (Paket "
                       "libqt6sql6-sqlite). Der Lernstand wird nicht aufgezeichnet.")
                       .arg(datei);
        zustand_ = Zustand::Aus;
        return false;
    }
    Befund befund = pruefeUndRichteEin();
    if (befund == Befund::Beschaedigt) {
        // The file must be closed before it is renamed: Windows refuses to rename an open file,
        // and elsewhere the connection would go on using the renamed one.
        schliesse();
        if (!legeBeiseite()) {
            meldung_ = QStringLiteral(
                           "Die Datei „%1“ ist beschädigt und lässt sich nicht "
                           "umbenennen. Der Lernstand wird nicht aufgezeichnet.")
                           .arg(QDir::toNativeSeparators(pfad_));
            zustand_ = Zustand::Aus;
            return false;
        }
        // Nothing is left at pfad_ now, so opening creates an empty file with version 0, and this
        // second pass gives it the tables.
        befund = pruefeUndRichteEin();
    }
    if (befund != Befund::Gut) {
        // schliesse() does not touch zustand_, so the Aus set for a newer file stays, while after
        // Befund::Fehler the state is still Geschlossen.
        schliesse();
        return false;
    }
    zustand_ = Zustand::Offen;
    return true;
}

Lernspeicher::Befund Lernspeicher::pruefeUndRichteEin() {
    QSqlDatabase db = QSqlDatabase::database(verbindung_, false);
    if (!db.open()) return befundVon(db.lastError());
    QSqlQuery abfrage(db);
    // Only reading until the file is known to be sound and not newer.
    if (!abfrage.exec(QStringLiteral("PRAGMA user_version")) || !abfrage.next())
        return befundVon(abfrage.lastError());
    const int version = abfrage.value(0).toInt();
    if (version > Schemaversion) {
        meldung_ = QStringLiteral(
                       "Die Datei „%1“ stammt von einer neueren Version von Quotano und "
                       "bleibt unverändert. Der Lernstand wird nicht aufgezeichnet.")
                       .arg(QDir::toNativeSeparators(pfad_));
        zustand_ = Zustand::Aus;
        return Befund::Neuer;
    }
    if (!abfrage.exec(QStringLiteral("PRAGMA quick_check")) || !abfrage.next())
        return befundVon(abfrage.lastError());
    // A sound file yields the single row "ok"; otherwise the rows describe the damage, and the
    // first one is enough to tell.
    if (abfrage.value(0).toString() != QLatin1String("ok")) return Befund::Beschaedigt;
    // Switching to WAL changes the file itself, which is why it waits for both checks. The other
    // two hold only for this connection and are set at each opening, outside a transaction because
    // SQLite ignores foreign_keys inside one. Without foreign_keys, deleting an answer would leave
    // its rows in answer_texts.
    for (const char* pragma :
         {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON"})
        if (!abfrage.exec(QString::fromLatin1(pragma))) return befundVon(abfrage.lastError());
    if (version == Schemaversion) return Befund::Gut;
    // Another Quotano may have created the tables since the version was read.
    const bool angelegt = schreibe([](QSqlQuery& q) {
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return false;
        // The write lock is held by now, so this reading is final. If two programs both read 0
        // earlier, the first one creates the tables; the second then gets the lock, reads 1 here
        // and skips the CREATE statements, which would fail.
        if (q.value(0).toInt() != 0) return true;
        for (const QString& anweisung : schema())
            if (!q.exec(anweisung)) return false;
        return true;
    });
    // When this fails, scheitere() has already set the message on the way through transaktion().
    return angelegt ? Befund::Gut : Befund::Fehler;
}

// Damage gets no message here, because oeffne() answers it by putting the file aside; any other
// error is turned into a message at once.
Lernspeicher::Befund Lernspeicher::befundVon(const QSqlError& fehler) {
    if (beschaedigt(fehler)) return Befund::Beschaedigt;
    scheitere(fehler);
    return Befund::Fehler;
}

bool Lernspeicher::legeBeiseite() {
    const QDir ordner = QFileInfo(pfad_).absoluteDir();
    const QString stempel =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString name = QStringLiteral("Lernstand beschädigt %1.sqlite").arg(stempel);
    // The time stamp is only exact to the second, so a second damaged file within it gets " (2)",
    // the next one " (3)", until a name is free.
    for (int n = 2; QFileInfo::exists(ordner.filePath(name)); ++n)
        name = QStringLiteral("Lernstand beschädigt %1 (%2).sqlite").arg(stempel).arg(n);
    const QString ziel = ordner.filePath(name);
    // QFile::rename does not overwrite an existing file but returns false, so an earlier damaged
    // file survives even if its name was taken after the loop.
    if (!QFile::rename(pfad_, ziel)) return false;
    // A log left beside the damaged file belongs to it; a new file next to
    // it would take its pages for its own.
    for (const QString& anhang : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(pfad_ + anhang) && !QFile::rename(pfad_ + anhang, ziel + anhang))
            return false;
    // Kept apart from meldung_ because gelingt() clears that one after each success, while this
    // notice has to last for the run.
    beiseitegelegt_ = QStringLiteral(
                          "Die Datei „%1“ war beschädigt und liegt jetzt als „%2“ "
                          "daneben. Der Lernstand beginnt neu.")
                          .arg(QDir::toNativeSeparators(pfad_), name);
    return true;
}

// Closes the file but keeps the connection registered, so that it can be opened again under the
// same name. Setting zustand_ is left to the callers.
void Lernspeicher::schliesse() { QSqlDatabase::database(verbindung_, false).close(); }

bool Lernspeicher::scheitere(const QSqlError& fehler) {
    const QString datei = QDir::toNativeSeparators(pfad_);
    const int code = sqliteCode(fehler);
    if (code == SqliteBusy || code == SqliteLocked)
        meldung_ = QStringLiteral(
                       "Die Datei „%1“ ist gerade von einem anderen Programm belegt. Der "
                       "Lernstand wird im Moment nicht aufgezeichnet.")
                       .arg(datei);
    else if (code == SqliteFull)
        meldung_ = QStringLiteral(
                       "Für die Datei „%1“ ist auf dem Datenträger nicht genug Platz. "
                       "Der Lernstand wird im Moment nicht aufgezeichnet.")
                       .arg(datei);
    else
        meldung_ = QStringLiteral(
                       "Die Datei „%1“ lässt sich nicht öffnen oder nicht beschreiben. "
                       "Der Lernstand wird im Moment nicht aufgezeichnet.")
                       .arg(datei);
    // Damage can also show up while the file is in use. Going back to Geschlossen sends the next
    // call through the checks in oeffne(), which put the file aside. During opening the state is
    // not yet Offen, and oeffne() does the closing itself.
    if (beschaedigt(fehler) && zustand_ == Zustand::Offen) {
        schliesse();
        zustand_ = Zustand::Geschlossen;
    }
    return false;
}

bool Lernspeicher::gelingt() {
    meldung_.clear();
    return true;
}

// The steps must use the query they are given, since the error is read from that one after they
// return false. The connection has to be open already, so callers go through oeffne() first, or
// call from within it once db.open() has succeeded.
bool Lernspeicher::transaktion(const QString& beginn,
                               const std::function<bool(QSqlQuery&)>& schritte) {
    QSqlQuery abfrage(QSqlDatabase::database(verbindung_, false));
    if (!abfrage.exec(beginn)) return scheitere(abfrage.lastError());
    // A failed COMMIT is treated like a failed step, because SQLite can leave the transaction open
    // after it, and the next BEGIN would then fail.
    if (schritte(abfrage) && abfrage.exec(QStringLiteral("COMMIT"))) return gelingt();
    // Copied before the ROLLBACK, whose own result replaces lastError().
    const QSqlError fehler = abfrage.lastError();
    abfrage.exec(QStringLiteral("ROLLBACK"));
    return scheitere(fehler);
}

// IMMEDIATE takes the write lock at the start, waiting for the busy timeout if need be. A file
// locked by another program therefore fails before the first step, not halfway through when a read
// turns into a write.
bool Lernspeicher::schreibe(const std::function<bool(QSqlQuery&)>& schritte) {
    return transaktion(QStringLiteral("BEGIN IMMEDIATE"), schritte);
}

bool Lernspeicher::nimmAuf(const Lernstand::Eintrag& aufzeichnung) {
    const std::optional<QString> panel = nameVon(Blatt::Panelnamen, aufzeichnung.aufgabe.panel);
    const std::optional<QString> urteil = nameVon(Urteilsnamen, aufzeichnung.urteil);
    const QString profil = QString::fromStdString(aufzeichnung.profil);
    // oeffne() comes last, so an entry that is refused anyway neither opens nor creates the file.
    if (!panel || !urteil || profil.isEmpty() || !oeffne()) return false;
    return schreibe([&](QSqlQuery& q) {
        // A known profile keeps its row and its id. As nothing is inserted then, the next
        // statement looks the id up by name instead of relying on lastInsertId().
        q.prepare(QStringLiteral("INSERT INTO profiles (name) VALUES (?) ON CONFLICT DO NOTHING"));
        q.addBindValue(profil);
        if (!q.exec()) return false;
        q.prepare(
            QStringLiteral("INSERT INTO answers (profile, time, panel, stufe, verdict) "
                           "VALUES ((SELECT id FROM profiles WHERE name = ?), ?, ?, ?, ?)"));
        q.addBindValue(profil);
        q.addBindValue(static_cast<qlonglong>(aufzeichnung.zeit));
        q.addBindValue(*panel);
        q.addBindValue(aufzeichnung.stufe);
        q.addBindValue(*urteil);
        if (!q.exec()) return false;
        // The new answer's id ties the texts to it and is fetched before the query is prepared for
        // another statement.
        const QVariant antwort = q.lastInsertId();
        q.prepare(QStringLiteral(
            "INSERT INTO answer_texts (answer, list, position, text) VALUES (?, ?, ?, ?)"));
        // The position keeps the order within each list: task fields "12" and "4" become the rows
        // (id, 0, 0, "12") and (id, 0, 1, "4"). An empty list stores no row and reads back as
        // empty.
        const std::pair<Liste, const std::vector<std::string>*> listen[] = {
            {Liste::Aufgabe, &aufzeichnung.aufgabe.felder},
            {Liste::Antwort, &aufzeichnung.antwort.felder},
            {Liste::Fehlerbild, &aufzeichnung.fehlerbilder},
        };
        for (const auto& [liste, texte] : listen)
            for (std::size_t i = 0; i < texte->size(); ++i) {
                q.addBindValue(antwort);
                q.addBindValue(static_cast<int>(liste));
                q.addBindValue(static_cast<int>(i));
                q.addBindValue(bytes((*texte)[i]));
                if (!q.exec()) return false;
            }
        return true;
    });
}

// Reads in two passes: first one row per answer, then the texts, which are sorted into the answers
// through `stelle`. An answer without any text is thus still returned.
std::vector<Lernstand::Eintrag> Lernspeicher::aufzeichnungen(const QString& profil) {
    if (!oeffne()) return {};
    // A null QString is bound as NULL, and NULL = '' is not true in SQL; ifnull makes null and
    // empty both mean all profiles. The filter has two placeholders, so the profile is bound twice
    // below.
    const QString auswahl = QStringLiteral(
        " FROM answers a JOIN profiles p ON p.id = a.profile WHERE ifnull(?, '') = '' OR p.name = "
        "?");
    std::vector<Lernstand::Eintrag> ergebnis;
    std::unordered_map<qlonglong, std::size_t> stelle;
    const auto abfrage = [&](QSqlQuery& q, const QString& anfang, const QString& ende) {
        q.prepare(anfang + auswahl + ende);
        q.addBindValue(profil);
        q.addBindValue(profil);
        return q.exec();
    };
    // A transaction gives both queries the same state of the file, even
    // while another Quotano writes to it.
    const bool gelesen = transaktion(QStringLiteral("BEGIN"), [&](QSqlQuery& q) {
        if (!abfrage(q, QStringLiteral("SELECT a.id, p.name, a.time, a.panel, a.stufe, a.verdict"),
                     QStringLiteral(" ORDER BY a.time, a.id")))
            return false;
        while (q.next()) {
            const std::optional<Panel> panel = wertVon(Blatt::Panelnamen, q.value(3).toString());
            const std::optional<Urteil> urteil = wertVon(Urteilsnamen, q.value(5).toString());
            // The row's id does not enter `stelle`, so the second pass drops its texts as well.
            if (!panel || !urteil) continue;
            // Maps the answer's id to its index: if the first row has id 7, stelle[7] is 0. An
            // index stays valid while the vector grows, which a pointer would not.
            stelle[q.value(0).toLongLong()] = ergebnis.size();
            ergebnis.push_back({q.value(2).toLongLong(),
                                q.value(1).toString().toStdString(),
                                Rechenweg::Aufgabe{*panel, {}},
                                q.value(4).toInt(),
                                Rechenweg::Antwort{},
                                *urteil,
                                {}});
        }
        // next() returns false at the end of the rows and on an error alike, so only lastError()
        // tells a complete result from a broken one.
        if (q.lastError().isValid() ||
            !abfrage(q,
                     QStringLiteral("SELECT t.answer, t.list, t.text FROM answer_texts t "
                                    "WHERE t.answer IN (SELECT a.id"),
                     QStringLiteral(") ORDER BY t.answer, t.list, t.position")))
            return false;
        // The rows come ordered by position within each list, so appending restores the order in
        // which the texts were stored. The order of the answers themselves is already fixed by the
        // first pass.
        while (q.next()) {
            const auto zu = stelle.find(q.value(0).toLongLong());
            if (zu == stelle.end()) continue;
            Lernstand::Eintrag& a = ergebnis[zu->second];
            switch (static_cast<Liste>(q.value(1).toInt())) {
                case Liste::Aufgabe:
                    a.aufgabe.felder.push_back(text(q.value(2)));
                    break;
                case Liste::Antwort:
                    a.antwort.felder.push_back(text(q.value(2)));
                    break;
                case Liste::Fehlerbild:
                    a.fehlerbilder.push_back(text(q.value(2)));
                    break;
            }
        }
        return !q.lastError().isValid();
    });
    // A failed read returns nothing rather than the answers gathered up to the error, which might
    // lack their texts.
    return gelesen ? ergebnis : std::vector<Lernstand::Eintrag>{};
}

QStringList Lernspeicher::profile() {
    if (!oeffne()) return {};
    QStringList namen;
    const bool gelesen = transaktion(QStringLiteral("BEGIN"), [&](QSqlQuery& q) {
        if (!q.exec(QStringLiteral("SELECT name FROM profiles ORDER BY id"))) return false;
        while (q.next()) namen << q.value(0).toString();
        return !q.lastError().isValid();
    });
    return gelesen ? namen : QStringList{};
}

bool Lernspeicher::legeProfilAn(const QString& profil) {
    if (profil.isEmpty() || !oeffne()) return false;
    return schreibe([&](QSqlQuery& q) {
        // An existing name raises no error, so asking for a known profile succeeds and changes
        // nothing.
        q.prepare(QStringLiteral("INSERT INTO profiles (name) VALUES (?) ON CONFLICT DO NOTHING"));
        q.addBindValue(profil);
        return q.exec();
    });
}

// Only the rows in answers are named here; their texts go through ON DELETE CASCADE. For an
// unknown profile the subquery is NULL and matches no row, so the call succeeds without deleting
// anything.
bool Lernspeicher::loescheVerlauf(const QString& profil) {
    if (!oeffne()) return false;
    return schreibe([&](QSqlQuery& q) {
        q.prepare(QStringLiteral(
            "DELETE FROM answers WHERE profile = (SELECT id FROM profiles WHERE name = ?)"));
        q.addBindValue(profil);
        return q.exec();
    });
}
