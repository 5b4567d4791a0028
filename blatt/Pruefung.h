#pragma once

#include "blatt/Aufgabenblatt.h"
#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Loesung.h"

namespace Blatt {

// Whether the pupil typed anything but blanks into one of the fields.
bool istBeantwortet(const Rechenweg::Antwort& antwort);

// Whether the row's "Mein Rechenweg" holds anything but blanks and line ends.
bool hatRechenweg(const Aufgabenzeile& zeile);

// "Alle prüfen": every answered row gets the verdict the Rechenweg window
// gives its answer; an unanswered row is left without one, unless its task
// has no result: that row is "Nicht prüfbar" whatever the answer. A row
// with lines gets their verdict (Rechenweg::pruefeRechenweg, with the answer
// fields) and the verdict of its end as the row's: of the answer fields, or
// of the last part when they are empty; a path that stops before the result
// with empty fields leaves the row without a verdict, "nicht fertig".
void pruefeAlle(Aufgabenblatt& blatt, MeinParserXY_Math::TermEngine& engine);

// Every row whose task has no result gets the verdict "Nicht prüfbar" with
// why; the other rows keep theirs. For sheets read from a file, which the
// sheet would have refused as typed tasks (see ablehnung).
void markiereOhneErgebnis(Aufgabenblatt& blatt, MeinParserXY_Math::TermEngine& engine);

// The answer the row's verdict judged: its fields, or, when they are empty,
// the fields its checked path's last part fills.
Rechenweg::Antwort gewerteteAntwort(const Aufgabenzeile& zeile);

}  // namespace Blatt
