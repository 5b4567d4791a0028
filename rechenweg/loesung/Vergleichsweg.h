#pragma once

#include "rechenweg/loesung/Loesung.h"
#include "rechenweg/loesung/Vergleichszahl.h"

namespace Rechenweg {

// The steps that decide between two numbers by the shortest way a class
// takes: a negative against a positive or 0, equal values, two negatives by
// their sizes with the sign turned round, mixed numbers by their whole
// parts, equal denominators, equal numerators, one below and one above 1 or
// 1/2, else both made gleichnamig. Returns -1, 0 or 1 as a is smaller than,
// equal to or greater than b.
int entscheideMitSchritten(Loesung& loesung, const Zahlform& a, const Zahlform& b);

}  // namespace Rechenweg
