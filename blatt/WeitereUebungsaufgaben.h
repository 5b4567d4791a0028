#pragma once

#include <optional>
#include <span>

#include "blatt/Zufall.h"
#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/loesung/Aufgabe.h"

namespace Blatt {

// One draw of a task of the window "Weitere Aufgaben" at the Stufe, as
// entwerfeAufgabe draws the panels' tasks:
//   Stufe 1  denominators up to 10, whole-number results
//   Stufe 2  changes to a smaller unit
//   Stufe 3  negative numbers, five or six fractions to order
std::optional<Rechenweg::Aufgabe> entwerfeWeitereAufgabe(
    Rechenweg::Panel panel, int stufe, std::span<const Rechenweg::Fehlerart> schwerpunkte,
    Zufall& zufall, MeinParserXY_Math::TermEngine& engine);

}  // namespace Blatt
