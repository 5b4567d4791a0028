#pragma once

#include <memory>
#include <optional>
#include <string>

#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Aufgabe.h"

namespace Rechenweg {
struct Wegurteil;
}

namespace Blatt {

// One task of the sheet with the pupil's answer.
struct Aufgabenzeile {
    // The panel and its field texts exactly as typed, as the engine reads
    // them (see Rechenweg::Aufgabe).
    Rechenweg::Aufgabe aufgabe;
    // One text per field of Rechenweg::antwortfelder(aufgabe.panel), in UTF-8.
    Rechenweg::Antwort antwort;
    // The verdict of the last check; none before it and after the answer
    // or the pupil's path changed since.
    std::optional<Rechenweg::Bewertung> bewertung;
    // "Mein Rechenweg": the pupil's own lines as typed, in UTF-8, lines
    // ending with "\n"; empty when there are none.
    std::string rechenweg;
    // The lines judged by the last check (rechenweg/zeilenpruefung/
    // Zeilenpruefung.h); none before it, after the lines or the answer
    // changed since, and for a row without lines. Shared between copies of
    // the sheet, as it never changes after the check; held by pointer so that
    // this header does not bring the checker's names to every user of the sheet.
    std::shared_ptr<const Rechenweg::Wegurteil> wegurteil;
};

}  // namespace Blatt
