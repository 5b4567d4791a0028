#pragma once

#include "blatt/Aufgabenblatt.h"
#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Bewertung.h"

namespace Blatt {

// Whether the pupil typed anything but blanks into one of the fields.
bool istBeantwortet(const Rechenweg::Antwort& antwort);

// "Alle prüfen": every answered row gets the verdict the Rechenweg window
// gives its answer; an unanswered row is left without one, unless its task
// has no result: that row is "Nicht prüfbar" whatever the answer.
void pruefeAlle(Aufgabenblatt& blatt, MeinParserXY_Math::TermEngine& engine);

// Every row whose task has no result gets the verdict "Nicht prüfbar" with
// why; the other rows keep theirs. For sheets read from a file, which the
// sheet would have refused as typed tasks (see ablehnung).
void markiereOhneErgebnis(Aufgabenblatt& blatt, MeinParserXY_Math::TermEngine& engine);

}  // namespace Blatt
