#pragma once

#include <optional>
#include <span>

#include "blatt/Zufall.h"
#include "engine/ByteCode.h"
#include "rechenweg/Aufgabe.h"
#include "rechenweg/Fehlerart.h"

namespace Blatt {

// One draw of a task for the panel at the Stufe (see Uebungsvorgabe). The
// task is returned only when it has what makes it worth practising and the
// engine solves it:
//   Kuerzen          a fraction that can be reduced
//   Erweitern        a fraction and a multiple of its denominator
//   GemischtZuBruch  a whole number and a proper fraction
//   BruchZuGemischt  an improper fraction that is not a whole number
//   Addieren, Subtrahieren   different denominators whose Hauptnenner is
//                    smaller than their product, a sum that is not 0 and
//                    mostly one that can be reduced on the Hauptnenner
//   Multiplizieren, Dividieren   a numerator and a denominator that can be
//                    reduced crosswise, a result that is not a whole number
//   Term             three fractions; Stufe 1 and 2: "a + b · c" or
//                    "a - b · c", where working from left to right gives
//                    another value; Stufe 3: brackets that change the
//                    value; a result that is not a whole number, its
//                    denominator at most twice the Stufe's largest
// Fractions given are in lowest terms, except where a task asks to reduce.
// Of the schwerpunkte, two widen the terms beyond the Stufe, the draws
// otherwise staying those of the Stufe:
//   PunktVorStrich         Stufe 3: "a + b · c" or "a - b · c" in one of three
//                          draws, beside the brackets
//   KlammernNichtBeachtet  Stufe 1 and 2: brackets that change the value
//                          in two of three draws
std::optional<Rechenweg::Aufgabe> entwerfeAufgabe(
    Rechenweg::Panel panel, int stufe, std::span<const Rechenweg::Fehlerart> schwerpunkte,
    Zufall& zufall, MeinParserXY_Math::TermEngine& engine);

}  // namespace Blatt
