#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/loesung/Loesung.h"
#include "rechenweg/schreibweise/Schulterm.h"

namespace Rechenweg {

// How a teacher marks one part of the pupil's path.
enum class Teilmarke {
    Aufgabe,          // the first part: the task, in any form of it
    Richtig,          // ✓ the value of the part before, one or more steps on
    Weitergerechnet,  // ✓ "richtig weitergerechnet" from an earlier wrong value
    Falsch,           // ✗ a step that changes the value
    Unlesbar,         // the part does not read (or is beyond the exact range)
    KeineAufgabe,     // the first part is not the task
};

struct Teilurteil {
    Teilmarke marke = Teilmarke::Aufgabe;
    // What was done, in school words: "erweitert mit 3", "auf den
    // Hauptnenner 6 gebracht", "Zähler addiert", "erweitert und addiert";
    // for Falsch the named mistake with its hint ("Nenner addiert: der Nenner
    // bleibt") or what the part should have been ("richtig wäre 5/6");
    // for Unlesbar the reader's message.
    std::string notiz;
    std::optional<Fehlerart> fehler;  // Falsch: the named mistake, if one fits
    std::string richtigWaere;         // Falsch: the right value in school form
    // Falsch: the answer check's sentence for the step taken as a task,
    // "Zähler und Nenner einzeln gerechnet: 1/2 + 1/3 ist nicht 2/5. Bring …".
    std::string erklaerung;
    // Index into Loesung::schritte of the worked solution's own step for
    // this place; -1 when there is none.
    int schritt = -1;
    // Falsch: the value the part should have had and the pupil's, as
    // fractions with the sign in front (the pupil's as written), so that
    // both can be drawn on one scale.
    std::optional<Bruch> richtigerBruch;
    std::optional<Bruch> schuelerBruch;
};

struct Wegurteil {
    std::vector<Schulteil> teile;
    std::vector<Teilurteil> urteile;  // one for each part
    // The last part judged like the answer ("Richtig!", "Fast richtig:",
    // "Leider falsch."), or the verdict of the answer fields when given.
    Bewertung ergebnis;
    // The answer judged there: the answer fields or, while they are empty,
    // the one the last part gives; the fields as given when none was judged.
    Antwort antwort;
    bool fertig = true;  // false: the path stops before the result
    // The teacher's line under the homework: "Zeile 2 falsch (Nenner
    // addiert), ab da richtig weitergerechnet; das Ergebnis ist deshalb falsch."
    // or "Du bist noch nicht fertig: 5/6 + 1/6 kannst du noch zusammenfassen."
    std::string zusammenfassung;
};

// Checks the pupil's path for the task of the worked solution. antwort are
// the answer fields; when they are empty the last part counts as the answer.
Wegurteil pruefeRechenweg(const Loesung& loesung, std::string_view weg, const Antwort& antwort,
                          MeinParserXY_Math::TermEngine& engine);

}  // namespace Rechenweg
