#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/loesung/Element.h"

namespace Rechenweg {

// What a step does, so that a judgement of a pupil's answer can name the
// step where the pupil's way left the right one.
enum class Schrittart {
    Feldwert,  // a field that holds a term, with its value
    Aufgabe,   // the task written down
    Ggt,       // finding the greatest common divisor
    Kuerzen,   // dividing numerator and denominator
    Erweiterungszahl,
    Erweitern,
    Hauptnenner,
    Zusammenfassen,  // numerators added or subtracted
    Kehrwert,
    Kreuzkuerzen,
    Multiplizieren,
    Umwandeln,    // between mixed number and fraction
    Termschritt,  // one operation of a term replaced by its value
    Vorzeichen,   // a negative denominator normalised
    Fehler,       // the step where the computation fails
};

struct Schritt {
    Schrittart art = Schrittart::Aufgabe;
    Zeile zeile;
    std::string satz;  // one short German sentence, e.g. "Hauptnenner bilden"
};

// The panel's result as the panel shows it in its result fields.
//   Kuerzen, Addieren … Dividieren, GemischtZuBruch, Term: Z, N
//   Erweitern: the new Z and the new N as typed
//   BruchZuGemischt: G, Z, N
struct Loesung {
    Aufgabe aufgabe;
    std::vector<Schritt> schritte;
    bool hatErgebnis = false;
    std::vector<std::int32_t> ergebnis;
    // Without a result: the reason as the panel gives it, e.g.
    // "Nenner ist Null!" or a compile message with its position.
    std::string grund;
};

}  // namespace Rechenweg
