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
    // The steps of the window "Weitere Aufgaben".
    Gleichnamig,    // fractions brought to one denominator to be compared
    Vergleichen,    // two values compared, the row with "<", "=" or ">"
    Ordnen,         // the values written in order
    Umrechnen,      // a quantity changed to a smaller unit
    Teilen,         // a quantity divided by the denominator
    Vervielfachen,  // a quantity multiplied by the numerator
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
//   Vergleichen: -1, 0 or 1 for "<", "=", ">" between the first and the
//     second fraction
//   Ordnen: the indices (0 … 5, the task's places) of the fractions given,
//     smallest first; equal values in the order of their places
//   TeilVonGroesse, GanzesAusTeil: Z, N, E: the quantity Z/N (reduced,
//     N > 0) in the unit static_cast<Einheit>(E) the Rechenweg ends with
//   AnteilVonGroesse: Z, N, the reduced fraction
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
