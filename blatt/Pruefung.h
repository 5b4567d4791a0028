#pragma once

#include "blatt/Aufgabenblatt.h"
#include "engine/ByteCode.h"
#include "rechenweg/Bewertung.h"

namespace Blatt {

// Whether the pupil typed anything but blanks into one of the fields.
bool istBeantwortet(const Rechenweg::Antwort& antwort);

// "Alle prüfen": every answered row gets the verdict the Rechenweg window
// gives its answer; an unanswered row is left without one.
void pruefeAlle(Aufgabenblatt& blatt, MeinParserXY_Math::TermEngine& engine);

}  // namespace Blatt
