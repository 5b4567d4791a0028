#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/Aufgabe.h"
#include "rechenweg/Loesung.h"

namespace Rechenweg {

// The texts of the pupil's own result fields, in the order of
// antwortfelder(panel), as the engine reads text.
struct Antwort {
    std::vector<std::string> felder;
};

enum class Urteil {
    Richtig,
    FastRichtig,
    Falsch,
    NichtPruefbar,  // the task has no result
    Eingabefehler,  // a field of the answer could not be read
};

struct Bewertung {
    Urteil urteil = Urteil::NichtPruefbar;
    // The mistakes found, by their fixed labels, e.g. "Kehrwert".
    std::vector<std::string> fehlerbilder;
    // The whole verdict, beginning with "Richtig!", "Fast richtig:" or
    // "Leider falsch." when the answer was checked.
    std::string text;
    // Index into Loesung::schritte of the step where the pupil's way left
    // the right one; -1 when there is none to name.
    int schritt = -1;
    // Eingabefehler: the field (index into Antwort::felder), the message
    // and its 1-based position (0 when the term compiled but has no value).
    int feld = -1;
    std::string meldung;
    std::int32_t position = 0;
    // NichtPruefbar: why the task has no result.
    std::string grund;
};

// The names of the answer fields the panel's result needs:
// "ganze Zahl", "Zähler", "Nenner" or a part of them.
std::vector<std::string> antwortfelder(Panel panel);

// Judges the pupil's answer to the task of the worked solution. The
// answer's fields are read like the panel's own numerator fields.
Bewertung bewerte(const Loesung& loesung, const Antwort& antwort,
                  MeinParserXY_Math::TermEngine& engine);

}  // namespace Rechenweg
