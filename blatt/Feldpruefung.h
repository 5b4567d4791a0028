#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Aufgabe.h"

namespace Blatt {

// Whether field i of the panel's task is a quantity ("20 €"), kept in UTF-8
// as typed; the other fields hold the text the engine reads.
bool istGroessenfeld(Rechenweg::Panel panel, std::size_t i);

// The name of field i of a task with quantities, as messages name it:
// "Zähler", "Nenner", "Größe" (a/b von G), "Teil" (W sind a/b; W von G),
// "Ganzes" (W von G).
const char* groessenfeldname(Rechenweg::Panel panel, std::size_t i);

// Why a field of the task does not read as its panel reads it, e.g. "Das
// Feld „Nenner“ lässt sich nicht lesen (Division durch Null)"; nothing when
// every field reads. The term panel's field must compile; a quantity must
// read as liesGroesse reads it; an empty whole number of a fraction to
// compare or order is none, and a fraction to order whose fields are all
// empty is left out. A task that reads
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
