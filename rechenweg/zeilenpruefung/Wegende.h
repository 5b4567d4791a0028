#pragma once

#include <optional>
#include <string>

#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Loesung.h"
#include "rechenweg/schreibweise/Schulterm.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace Rechenweg {

// The note of a first part that has the task's value but is a later step
// of it, before the task in school signs; any other first part that is not
// the task counts as a wrong line.
inline constexpr const char* AufgabeVorweg = "Schreib zuerst die Aufgabe ab: ";

// The answer fields as the last part fills them: a whole number, a
// fraction or a mixed number as written; nothing while the part is still a
// term to compute or, in the expand panel, has another denominator than
// the one asked for.
std::optional<Antwort> antwortAus(const Schulteil& letzter, const Loesung& loesung);

// "Du bist noch nicht fertig: 5/6 + 1/6 kannst du noch zusammenfassen."
std::string nochNichtFertig(const Schulteil& letzter, const Loesung& loesung);

// The teacher's line under the homework, from the marks of the parts and
// the end: "Zeile 2 falsch (Nenner addiert), ab da richtig weitergerechnet;
// das Ergebnis ist deshalb falsch.", "Alles richtig gerechnet."
std::string zusammenfassung(const Wegurteil& urteil, const std::string& nichtFertig);

}  // namespace Rechenweg
