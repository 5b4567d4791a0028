#pragma once

#include <optional>
#include <span>

#include "blatt/Zufall.h"
#include "engine/ByteCode.h"
#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/bewertung/Fehlerart.h"

namespace Blatt {

// One draw of a task for the panel at the Stufe (see Uebungsvorgabe). The
// task is returned only when it has what makes it worth practising and the
// engine solves it:
//   Kuerzen          a fraction that can be reduced, by a composite number
//                    in three of four draws
//   Erweitern        a fraction and a multiple of its denominator
//   GemischtZuBruch  a whole number and a proper fraction
//   BruchZuGemischt  an improper fraction that is not a whole number
//   Addieren, Subtrahieren   different denominators whose Hauptnenner is
//                    smaller than their product, a sum that is not 0 and
//                    mostly one that can be reduced on the Hauptnenner
//   Multiplizieren, Dividieren   two different fractions, a numerator and a
//                    denominator that can be reduced crosswise, a result
//                    that is not a whole number
//   Term             three different fractions; Stufe 1 and 2: "a + b · c"
//                    or "a - b · c", where working from left to right gives
//                    another value; Stufe 3: brackets that change the
//                    value; a result that is not a whole number
// Fractions given are in lowest terms, the fraction part of a mixed number
// too, except where a task asks to reduce. No result is 0 and, below
// Stufe 3, none negative.
// Each of the schwerpunkte is provoked where the panel and the Stufe allow:
//   nicht vollständig gekürzt   a result to reduce by a composite number;
//                          for sums at Stufe 1 with denominators up to the
//                          Hauptnenner's bound
//   Zähler und Nenner einzeln gerechnet   a Hauptnenner of at most 24
//   Zähler nicht erweitert   both fractions to expand
//   Kehrwert vom falschen Bruch   a quotient other than 1 and -1
//   ganze Zahl und Rest vertauscht   a whole part other than the remainder
//   als gemischte Zahl noch nicht fertig   a result above 1
//   the mistakes of signs   a negative number in the task (Stufe 3)
//   Punkt vor Strich       terms "a ± b · c" only, at Stufe 3 too
//   Klammern nicht beachtet   brackets that change the value, at Stufe 1
//                          and 2 too
// With both of the last two, a term shows one of them. The other mistakes
// need no shape of their own.
std::optional<Rechenweg::Aufgabe> entwerfeAufgabe(
    Rechenweg::Panel panel, int stufe, std::span<const Rechenweg::Fehlerart> schwerpunkte,
    Zufall& zufall, MeinParserXY_Math::TermEngine& engine);

}  // namespace Blatt
