#pragma once

#include <optional>
#include <string>

#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/loesung/Element.h"
#include "rechenweg/loesung/Wert.h"
#include "rechenweg/schreibweise/Schulterm.h"

namespace Rechenweg {

// The mistake of one step from a part to the next one of another value.
struct Schrittfehler {
    std::optional<Fehlerart> fehler;
    // "Nenner addiert: der Nenner bleibt", or "richtig wäre 5/6" where no
    // pattern fits.
    std::string notiz;
    // The judgement's own sentence for the step taken as a task:
    // "Zähler und Nenner einzeln gerechnet: 1/2 + 1/3 ist nicht 2/5. Bring …".
    std::string erklaerung;
    std::string richtigWaere;  // "5/6"; with the pupil's denominator where there is one: "15/20"
    // The step taken as a task: two fractions with an operation, one
    // fraction to reduce, expand or convert, or a term.
    Panel panel = Panel::Term;
    // Both values as fractions with the sign in front, the pupil's as written.
    Bruch richtigerBruch;
    Bruch schuelerBruch;
};

Schrittfehler benenneSchrittfehler(const Schulteil& vorher, const Schulteil& nachher,
                                   MeinParserXY_Math::TermEngine& engine);

// The value in lowest terms as the school writes it: "5/6", "-5/6", "2".
std::string schulform(Wert wert);

}  // namespace Rechenweg
