#pragma once

#include <QStringList>

#include <array>
#include <optional>
#include <utility>

#include "rechenweg/bewertung/Bewertung.h"

class QSqlDatabase;
class QSqlError;

// The tables of the Lernstand file and what a file holds, read without
// writing to it.
namespace Lernstandschema {

// 1: answers with their texts; 2: also the named mistakes of a pupil's
// path with their lines (path_mistakes); 3: the kinds of the window
// "Weitere Aufgaben" among the panel names an answer may have.
inline constexpr int Version = 3;

// The name of each stored verdict; files keep it, so it never changes.
inline constexpr std::array<std::pair<Rechenweg::Urteil, const char*>, 3> Urteilsnamen{{
    {Rechenweg::Urteil::Richtig, "Richtig"},
    {Rechenweg::Urteil::FastRichtig, "FastRichtig"},
    {Rechenweg::Urteil::Falsch, "Falsch"},
}};

// The three lists of texts of an answer, each stored row by row.
enum class Liste { Aufgabe = 0, Antwort = 1, Fehlerbild = 2 };

enum class Inhalt {
    Leer,         // no tables at all: a new file
    Lernstand,    // this version's tables with every column the program reads and writes
    Aelter,       // the tables of an earlier version, complete: migrieren makes it this version
    Neuer,        // written by a newer Quotano
    Beschaedigt,  // fails SQLite's quick check, or a table or column of this version is missing
    Fremd,        // SQLite, but tables of another program
};

// The statements that turn an empty file into a Lernstand of this version.
QStringList anlegen();

// The statements that turn a Lernstand of the version `von` into one of
// this version, keeping every record; run in one write transaction on a
// connection whose foreign keys are off: a version-2 file's answers are
// copied into a table that takes the new panel names, and the old one is
// dropped, which with foreign keys on would delete their texts.
QStringList migrieren(int von);

// Reads the version, runs SQLite's quick check and looks at the tables, in
// one read transaction; std::nullopt with `fehler` when reading fails.
std::optional<Inhalt> liesInhalt(const QSqlDatabase& db, QSqlError& fehler);

}  // namespace Lernstandschema
