#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loesung.h"
#include "rechenweg/loesung/Wert.h"
#include "rechenweg/schreibweise/Schulterm.h"

namespace Rechenweg {

// The task of a worked solution as the pupil's first part has to give it.
struct Aufgabenteil {
    std::string text;          // in school signs: "1/2 + 1/3", "-2 3/4", "1/2 + 1/3 · 3"
    std::optional<Wert> wert;  // nothing when the task has no result
    // The task's numbers by their size, without the ones and the whole
    // number 0 of a mixed number, in order; empty where the task's text
    // does not read in school notation.
    std::vector<Gross> zahlen;
    std::optional<Schulterm> term;
};

Aufgabenteil aufgabenteil(const Loesung& loesung, MeinParserXY_Math::TermEngine& engine);

// The first part is the task in any form of it: the same value of the same
// numbers, the signs and the order of the operands free (−1/2 for 1/−2,
// 1/3 + 1/2 for 1/2 + 1/3).
bool istDieAufgabe(const Aufgabenteil& aufgabe, const Schulteil& teil);

}  // namespace Rechenweg
