#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "lernstand/Wegfehler.h"

namespace Lernstand {

// One answer a pupil had checked, as the store keeps it. Only answers
// judged Richtig, FastRichtig or Falsch are recorded, and a checked path
// with a named step mistake (as Falsch when its end has no verdict); an
// answer that could not be read or a task without a result never is.
struct Eintrag {
    std::int64_t zeit = 0;  // of the check, in seconds since 1970-01-01 00:00 UTC
    std::string profil;     // the pupil's profile name
    // The task with its field texts exactly as typed (see Rechenweg::Aufgabe).
    Rechenweg::Aufgabe aufgabe;
    int stufe = 0;  // the Stufe of the practice sheet it came from; 0: not from a generated sheet
    Rechenweg::Antwort antwort;  // the answer fields as typed, in UTF-8
    Rechenweg::Urteil urteil = Rechenweg::Urteil::Falsch;
    // The judgement's mistakes by their fixed labels (Rechenweg::bezeichnung),
    // empty for Richtig.
    std::vector<std::string> fehlerbilder;
    // When the answer came with the pupil's own path: each named step
    // mistake with its line, in the order of the path. The mistakes the
    // Lernstand counts are both lists together (jedesFehlerbild).
    std::vector<Wegfehler> wegfehler;
};

}  // namespace Lernstand
