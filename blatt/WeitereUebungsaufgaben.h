#pragma once

#include <optional>
#include <span>

#include "blatt/Zufall.h"
#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/loesung/Aufgabe.h"

namespace Blatt {

// One draw of a task of the window "Weitere Aufgaben" at the Stufe, as
// entwerfeAufgabe draws the panels' tasks; the task is returned only when
// the engine solves it:
//   Stufe 1  denominators up to 10, no negative numbers, three or four
//            fractions to order; parts of quantities whole in the unit
//            given (3/4 von 20 € = 15 €)
//   Stufe 2  denominators up to 12, mixed numbers, four or five to order;
//            changes to a smaller unit (3/4 von 1 h = 45 min) in about
//            half the quantity tasks, mixed quantities (1 1/2 h)
//   Stufe 3  denominators up to 20, negative numbers, five or six to
//            order, parts above 1 (5/4 von 20 €)
// Two fractions to compare are decided by one of the ways a class decides:
// equal denominators, equal numerators, one part short of 1 each, equal
// values, or the Hauptnenner (two of six draws). Fractions to order have
// different values, not all one denominator, not already in order.
// The mistakes of the kinds are provoked at every Stufe:
//   größerer Nenner, größerer Bruch      equal numerators
//   nur die Zähler verglichen            a larger numerator, a smaller value
//   nur den Rest bis 1 verglichen        both one part short of 1
//   negative Zahlen nach Betrag          two negative numbers
//   Zähler und Nenner vertauscht         a numerator other than 1
//   Einheit vergessen, nicht umgerechnet a change of unit
std::optional<Rechenweg::Aufgabe> entwerfeWeitereAufgabe(
    Rechenweg::Panel panel, int stufe, std::span<const Rechenweg::Fehlerart> schwerpunkte,
    Zufall& zufall, MeinParserXY_Math::TermEngine& engine);

}  // namespace Blatt
