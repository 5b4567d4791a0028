#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lernstand/Eintrag.h"
#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/bewertung/Bewertung.h"

class QSqlError;
class QSqlQuery;

// The pupils' checked answers in one SQLite file, by profile. The file is
// opened on first use, never by the constructor, and stays open until the
// object goes.
//
// Every field text is stored as the bytes it holds and comes back
// byte-identical. A stored answer is committed before nimmAuf returns; the
// file uses write-ahead logging with synchronous=NORMAL, so an answer
// survives the program being killed, though not necessarily a power cut
// right after it.
//
// Nothing here ever deletes or overwrites a file it cannot read. An existing
// file is first read through a read-only connection (its version, SQLite's
// quick check, its tables and columns), so that nothing, not even SQLite's
// log, is written to it before it is known to be usable:
// - a file that is not SQLite, fails the quick check or lacks a table or
//   column of its version is renamed to
//   "Lernstand beschädigt <yyyy-MM-dd HH-mm-ss>.sqlite" in the same folder
//   (" (2)" and so on before ".sqlite" when that name is taken), its log
//   ("-wal", "-shm") with it, and a new, empty file takes its place at once;
// - so is an SQLite file of another program (tables, no version), as
//   "Lernstand fremd <yyyy-MM-dd HH-mm-ss>.sqlite";
// - a file of an earlier version is brought to this one in one transaction
//   that keeps every record;
// - a file written by a newer Quotano (schema version above 2) is left as it
//   is and nothing is recorded for the rest of the run;
// - without Qt's SQLite driver nothing is recorded for the rest of the run;
// - a file another program holds locked, a folder that cannot be created or
//   a disk that is full ("nicht genug Platz") fail only the call at hand;
//   the next call tries again. A table that goes while the file is open
//   fails the call, and the next one checks the file anew and puts it
//   aside.
// A failing call returns false or nothing, and meldung() says why.
class Lernspeicher {
public:
    // The file in the program's data folder.
    static QString standardPfad();

    explicit Lernspeicher(QString pfad = standardPfad());
    ~Lernspeicher();
    Lernspeicher(const Lernspeicher&) = delete;
    Lernspeicher& operator=(const Lernspeicher&) = delete;

    // Stores the answer and creates its profile when it is new. Only the
    // verdicts Richtig, FastRichtig and Falsch are stored; an empty profile
    // name is refused.
    bool nimmAuf(const Lernstand::Eintrag& aufzeichnung);
    // All of them in one transaction, or none.
    bool nimmAuf(std::span<const Lernstand::Eintrag> aufzeichnungen);

    // The profile's answers, or every profile's when `profil` is empty,
    // oldest first.
    std::vector<Lernstand::Eintrag> aufzeichnungen(const QString& profil);
    // The same, or nothing when the file could not be read.
    std::optional<std::vector<Lernstand::Eintrag>> liesAufzeichnungen(const QString& profil);

    // The names of all profiles, in the order they were created.
    QStringList profile();

    // True when the profile exists afterwards; an empty name is refused.
    bool legeProfilAn(const QString& profil);

    // Removes the profile's answers; the profile itself stays.
    bool loescheVerlauf(const QString& profil);

    // Whether the file can be used, opening it if it is not open yet.
    bool verfuegbar();

    // Why the last call failed, in German, naming the file; empty after a
    // call that succeeded. Once a damaged file was put aside, says so for
    // the rest of the run while nothing else is wrong.
    QString meldung() const;
    // Whether nothing is recorded for the rest of the run (a newer file, no
    // driver, a file that cannot be put aside); otherwise each call tries
    // again.
    bool fuerDieseSitzungAus() const;

private:
    enum class Zustand { Geschlossen, Offen, Aus };
    enum class Befund { Gut, Beschaedigt, Fremd, Neuer, Fehler };

    bool oeffne();
    Befund pruefeUndRichteEin();
    // Creates the tables of an empty file or migrates an older one, in one
    // write transaction.
    bool richteEin();
    Befund befundVon(const QSqlError& fehler);
    // "Die Datei … ist beschädigt" or "… ist kein Lernstand von Quotano".
    QString wasSieIst(Befund befund) const;
    bool legeBeiseite(Befund befund);
    static bool fuegeEin(QSqlQuery& q, const Lernstand::Eintrag& aufzeichnung);
    void schliesse();
    // Runs the steps between `beginn` and COMMIT, and rolls back when one
    // fails.
    bool transaktion(const QString& beginn, const std::function<bool(QSqlQuery&)>& schritte);
    bool schreibe(const std::function<bool(QSqlQuery&)>& schritte);
    // Puts the failure into meldung() and returns false; a damaged file, or
    // one where SQL found a table or column missing, is closed so that the
    // next call checks it and puts it aside.
    bool scheitere(const QSqlError& fehler);
    // Clears meldung() and returns true.
    bool gelingt();

    QString pfad_;
    QString verbindung_;
    Zustand zustand_ = Zustand::Geschlossen;
    QString meldung_;
    QString beiseitegelegt_;
};
