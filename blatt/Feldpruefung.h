#pragma once

#include <optional>
#include <string>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Aufgabe.h"

namespace Blatt {

// Why a field of the task does not read as its panel reads it, e.g. "Das
// Feld „Nenner“ lässt sich nicht lesen (Division durch Null)"; nothing when
// every field reads. The term panel's field must compile. A task that reads
// may still have no result ("Nenner ist Null!"); its row is then not
// checkable, but it stays on the sheet.
std::optional<std::string> feldfehler(const Rechenweg::Aufgabe& aufgabe,
                                      MeinParserXY_Math::TermEngine& engine);

// Why a task has no result, as a sentence after "Die Aufgabe hat kein
// Ergebnis.", from Rechenweg::Loesung::grund: "Die Aufgabe hat kein
// Ergebnis. Ein Nenner ist 0, durch 0 kann man nicht teilen."
std::string keinErgebnisText(const std::string& grund);

// Why a new task is not put onto the sheet: a field that does not read, or
// no result ("Die Aufgabe hat kein Ergebnis. Der Nenner ist Null."); nothing
// when it may go on.
std::optional<std::string> ablehnung(const Rechenweg::Aufgabe& aufgabe,
                                     MeinParserXY_Math::TermEngine& engine);

}  // namespace Blatt
