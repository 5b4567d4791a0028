#pragma once

#include <string>

#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace Blatt {

// The short mark a sheet row shows for its checked lines, as a teacher
// writes it beside the homework: a sign and words, never colour alone.
struct Wegmarke {
    std::string zeichen;  // "✓", "✗", "?" or "…"
    // "Rechenweg richtig", "Zeile 2 falsch", "Zeilen 2 und 4 falsch",
    // "Zeile 3 nicht lesbar", "Rechenweg nicht fertig"
    std::string worte;
    // The colours of the mark: Richtig, Falsch, or Eingabefehler for a line
    // that does not read; NichtPruefbar (no colour of its own) for a path
    // that stops early.
    Rechenweg::Urteil farbe = Rechenweg::Urteil::Richtig;
};

// The lines (not parts) with a wrong step or a first part that is not the
// task are named first, then a line that does not read, then a path that
// stops before the result; otherwise every line is right.
Wegmarke wegmarke(const Rechenweg::Wegurteil& urteil);

}  // namespace Blatt
