#pragma once

#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// The steps that find the common denominator of two positive denominators
// as a class finds it: equal denominators, one a multiple of the other,
// multiples of the larger one when at most ten are needed, else the prime
// factors of both. Returns the common denominator.
Gross hauptnennerSchritte(Loesung& loesung, Gross a, Gross b);

}  // namespace Rechenweg
