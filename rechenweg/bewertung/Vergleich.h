#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/loesung/Element.h"
#include "rechenweg/loesung/Wert.h"

namespace Rechenweg {

// The pupil's answer as typed: a whole number, a fraction or both. An empty
// whole number counts as 0; the expand panel's denominator is the task's new
// one. With a whole number other than 0 the fraction counts by its size and
// the number has the sign of the whole number, as in -2 3/4 = -11/4.
struct Schuelerzahl {
    bool mitGanz = false;
    bool mitBruch = false;  // the numerator was typed
    bool mitNenner = false;
    Gross ganz = 0;
    Gross z = 0;
    Gross n = 1;
};

// Everything a judgement compares: the task's numbers, the panel's result
// and the pupil's answer.
struct Vergleich {
    Panel panel = Panel::Kuerzen;
    // The values of the task's fields as the panel read them; none for Term.
    std::vector<Gross> aufgabe;
    // The term as typed, and as the worked solution writes it.
    std::string term;
    std::string termSchulform;
    // The panel's result as in Loesung::ergebnis, its value and its school form.
    std::vector<Gross> ergebnis;
    Wert richtig;
    std::string richtigText;
    Schuelerzahl antwort;
    // The value of the pupil's answer; nothing when its denominator is 0.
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
