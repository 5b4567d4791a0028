#pragma once

#include <string>

#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// A first step "Vorzeichen zuerst" when the denominator is negative;
// returns the fraction with the sign in front.
Bruch vorzeichenZuerst(Loesung& loesung, Bruch bruch);

// Reduces a fraction with a positive denominator: 0/6 becomes 0; a
// fraction whose ggT is 1 gets one line saying so; otherwise the steps that
// find the ggT (by prime factors when both have short factor lists, else by
// Euclid's division table) and the division by it. A denominator of 1 needs
// no step. Returns the fraction in lowest terms.
Bruch kuerzeMitSchritten(Loesung& loesung, Bruch bruch);

// Ends the solution with "passt nicht in den Zahlenbereich" when a part of
// the fraction has no 32-bit value; returns whether it fits.
bool imZahlenbereich(Loesung& loesung, Bruch bruch, const std::string& grund);

}  // namespace Rechenweg
