#pragma once

#include <vector>

#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/bewertung/Vergleich.h"

namespace Rechenweg {

// A task that rewrites one number: reduce, mixed number and fraction.
bool istUmformung(Panel panel);

// A whole number other than 0 beside a fraction other than 0.
bool istGemischt(const Schuelerzahl& antwort);

// What keeps an answer of the right value to the panel's task from being in
// its finished form. Where the task is to rewrite a number, a fraction 0/5
// is still to be reduced to 0.
std::vector<Fehlerart> formfehler(const Schuelerzahl& antwort, Panel panel);

}  // namespace Rechenweg
