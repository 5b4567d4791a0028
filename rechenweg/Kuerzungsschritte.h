#pragma once

#include <string>

#include "rechenweg/Loesung.h"

namespace Rechenweg {

// The steps that find the ggT of numerator and denominator (by prime
// factors when both magnitudes have at most 8 prime factors, all below 1000,
// else by Euclid's division table; none when a magnitude is below 2) and
// the division by it; returns the reduced fraction.
Bruch kuerzeMitSchritten(Loesung& loesung, Bruch bruch);

// A last step with the sign moved out of a negative denominator.
void vorzeichenSchritt(Loesung& loesung, Bruch bruch);
void vorzeichenSchritt(Loesung& loesung, GemischteZahl zahl);

// Ends the solution with "passt nicht in den Zahlenbereich" when a part of
// the fraction has no 32-bit value; returns whether it fits.
bool imZahlenbereich(Loesung& loesung, Bruch bruch, const std::string& grund);

}  // namespace Rechenweg
