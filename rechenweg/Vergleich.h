#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rechenweg/Aufgabe.h"
#include "rechenweg/Element.h"
#include "rechenweg/Wert.h"

namespace Rechenweg {

// Everything a judgement compares: the task's numbers, the panel's result
// and the pupil's answer.
struct Vergleich {
    Panel panel = Panel::Kuerzen;
    // The values of the task's fields as the panel read them; none for Term.
    std::vector<Gross> aufgabe;
    std::string term;
    // The panel's result as in Loesung::ergebnis, and its value.
    std::vector<Gross> ergebnis;
    Wert richtig;
    // The values of the pupil's fields, and their value; nothing when the
    // pupil's denominator is 0.
    std::vector<Gross> antwort;
    std::optional<Wert> schueler;
};

// The fraction of the task whose numerator is aufgabe[zaehler], with the
// sign moved into the numerator.
inline Bruch aufgabenbruch(const Vergleich& vergleich, std::size_t zaehler) {
    const Gross z = vergleich.aufgabe[zaehler];
    const Gross n = vergleich.aufgabe[zaehler + 1];
    return n < 0 ? Bruch{-z, -n} : Bruch{z, n};
}

}  // namespace Rechenweg
