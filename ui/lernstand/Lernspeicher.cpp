#include "ui/lernstand/Lernspeicher.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>
#include <functional>
#include <optional>
#include <utility>

#include "ui/lernstand/Beiseitelegen.h"
#include "ui/lernstand/Lernstandschema.h"

namespace {

using Lernstandschema::Inhalt;

// SQLite's primary result codes that decide what happens to the file.
constexpr int SqliteError = 1;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteNotADatabase = 26;
// The extended code SQLite gives when the shared-memory file beside the log
// cannot grow: on a full disk, before any page is written.
constexpr int SqliteIoerrShmsize = 4874;

// SQLite can report extended codes, which carry the primary code in the lowest byte: 261 is 256 +
// 5, and 261 & 0xff gives 5, SqliteBusy. Text that is no number gives 0 and matches none of the
// codes above.
int sqliteCode(const QSqlError& fehler) { return fehler.nativeErrorCode().toInt() & 0xff; }

bool beschaedigt(const QSqlError& fehler) {
    const int code = sqliteCode(fehler);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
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

bool Lernspeicher::fuerDieseSitzungAus() const { return zustand_ == Zustand::Aus; }

QString Lernspeicher::meldung() const { return meldung_.isEmpty() ? beiseitegelegt_ : meldung_; }

// oeffne() returns early when the file is already open and leaves an older message standing, so
// gelingt() clears it here.
bool Lernspeicher::verfuegbar() { return oeffne() && gelingt(); }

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
    if (!QSqlDatabase::contains(verbindung_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung_);
        db.setDatabaseName(pfad_);
    }
    if (!QSqlDatabase::database(verbindung_, false).isValid()) {
        meldung_ = QStringLiteral(
                       "Für die Datei „%1“ fehlt Qts SQLite-Treiber (Paket "
                       "libqt6sql6-sqlite). Der Lernstand wird nicht aufgezeichnet.")
                       .arg(datei);
        zustand_ = Zustand::Aus;
        return false;
    }
    Befund befund = pruefeUndRichteEin();
    if (befund == Befund::Beschaedigt || befund == Befund::Fremd) {
        schliesse();
        if (!legeBeiseite(befund)) {
            meldung_ = QStringLiteral(
                           "%1 und lässt sich nicht umbenennen. Der Lernstand wird "
                           "nicht aufgezeichnet.")
                           .arg(wasSieIst(befund));
            zustand_ = Zustand::Aus;
            return false;
        }
        befund = pruefeUndRichteEin();
    }
    if (befund != Befund::Gut) {
        schliesse();
        return false;
    }
    zustand_ = Zustand::Offen;
    return true;
}

Lernspeicher::Befund Lernspeicher::pruefeUndRichteEin() {
    QSqlDatabase db = QSqlDatabase::database(verbindung_, false);
    // Another Quotano writing at the same moment is waited for this long.
    const QString warten = QStringLiteral("QSQLITE_BUSY_TIMEOUT=200");
    // Nothing is written, not even SQLite's log folded into the file on
    // closing, until the file is known to be a sound Lernstand of this
    // version or an empty file.
    Inhalt inhalt = Inhalt::Leer;
    if (QFileInfo::exists(pfad_)) {
        db.setConnectOptions(warten + QStringLiteral(";QSQLITE_OPEN_READONLY"));
        if (!db.open()) return befundVon(db.lastError());
        QSqlError fehler;
        const std::optional<Inhalt> gelesen = Lernstandschema::liesInhalt(db, fehler);
        db.close();
        if (!gelesen) return befundVon(fehler);
        inhalt = *gelesen;
    }
    switch (inhalt) {
        case Inhalt::Neuer:
            meldung_ = QStringLiteral(
                           "Die Datei „%1“ stammt von einer neueren Version von Quotano und "
                           "bleibt unverändert. Der Lernstand wird nicht aufgezeichnet.")
                           .arg(QDir::toNativeSeparators(pfad_));
            zustand_ = Zustand::Aus;
            return Befund::Neuer;
        case Inhalt::Beschaedigt:
            return Befund::Beschaedigt;
        case Inhalt::Fremd:
            return Befund::Fremd;
        case Inhalt::Leer:
        case Inhalt::Aelter:
        case Inhalt::Lernstand:
            break;
    }
    db.setConnectOptions(warten);
    if (!db.open()) return befundVon(db.lastError());
    QSqlQuery abfrage(db);
    for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"})
        if (!abfrage.exec(QString::fromLatin1(pragma))) return befundVon(abfrage.lastError());
    // Foreign keys come on after a migration, which drops a table others
    // refer to (see Lernstandschema::migrieren).
    if (inhalt != Inhalt::Lernstand && !richteEin()) return Befund::Fehler;
    if (!abfrage.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return befundVon(abfrage.lastError());
    return Befund::Gut;
}

bool Lernspeicher::richteEin() {
    // Another Quotano may have created the tables or brought them to this
    // version since the file was read.
    return schreibe([](QSqlQuery& q) {
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return false;
        const int version = q.value(0).toInt();
        if (version >= Lernstandschema::Version) return true;
        const QStringList anweisungen =
            version == 0 ? Lernstandschema::anlegen() : Lernstandschema::migrieren(version);
        for (const QString& anweisung : anweisungen)
            if (!q.exec(anweisung)) return false;
        return true;
    });
}

// Damage gets no message here, because oeffne() answers it by putting the file aside; any other
// error is turned into a message at once.
Lernspeicher::Befund Lernspeicher::befundVon(const QSqlError& fehler) {
    if (beschaedigt(fehler)) return Befund::Beschaedigt;
    scheitere(fehler);
    return Befund::Fehler;
}

QString Lernspeicher::wasSieIst(Befund befund) const {
    return (befund == Befund::Fremd
                ? QStringLiteral("Die Datei „%1“ ist kein Lernstand von Quotano")
                : QStringLiteral("Die Datei „%1“ ist beschädigt"))
        .arg(QDir::toNativeSeparators(pfad_));
}

bool Lernspeicher::legeBeiseite(Befund befund) {
    const std::optional<QString> name = ::legeBeiseite(
        pfad_, befund == Befund::Fremd ? QStringLiteral("fremd") : QStringLiteral("beschädigt"));
    if (!name) return false;
    beiseitegelegt_ = QStringLiteral(
                          "%1 und liegt jetzt unverändert als „%2“ daneben. Der "
                          "Lernstand beginnt neu.")
                          .arg(wasSieIst(befund), *name);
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
    else if (code == SqliteFull || fehler.nativeErrorCode().toInt() == SqliteIoerrShmsize)
        meldung_ = QStringLiteral(
                       "Für die Datei „%1“ ist auf dem Datenträger nicht genug Platz. "
                       "Der Lernstand wird im Moment nicht aufgezeichnet.")
                       .arg(datei);
    else
        meldung_ = QStringLiteral(
                       "Die Datei „%1“ lässt sich nicht öffnen oder nicht beschreiben. "
                       "Der Lernstand wird im Moment nicht aufgezeichnet.")
                       .arg(datei);
    // A table gone while the file is open shows as an error in SQL: opened
    // again, the file is checked and put aside.
    if ((beschaedigt(fehler) || code == SqliteError) && zustand_ == Zustand::Offen) {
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
