#pragma once

#include <optional>

#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/bewertung/Bewertung.h"

namespace Blatt {

// One task of the sheet with the pupil's answer.
struct Aufgabenzeile {
    // The panel and its field texts exactly as typed, as the engine reads
    // them (see Rechenweg::Aufgabe).
    Rechenweg::Aufgabe aufgabe;
    // One text per field of Rechenweg::antwortfelder(aufgabe.panel), in UTF-8.
    Rechenweg::Antwort antwort;
    // The verdict of the last check; none before it and after the answer
    // changed since.
    std::optional<Rechenweg::Bewertung> bewertung;
};

}  // namespace Blatt
