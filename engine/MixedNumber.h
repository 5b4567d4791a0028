#pragma once

#include <cstdint>

#include "engine/Fraction.h"
#include "engine/Outcome.h"

namespace MeinParserXY_Math {

// A mixed number G Z/N means -(|G| + |Z|/|N|) when G is negative and
// |G| + |Z|/|N| when G is positive: the whole part carries the sign and the
// fraction part counts by its size. With G = 0 it is just the fraction Z/N,
// signs where they were typed.

// G Z/N as one fraction, reduced like Kuerze (with G = 0 exactly Kuerze of
// Z/N; otherwise the denominator is positive). Returns DivisionByZero when N
// is 0 and Overflow when a reduced field does not fit into 32 bits; R is then
// left untouched.
Outcome GemischtZuBruch(std::int32_t G, TBruch F, TBruch& R);

// The fraction F reduced by Kuerze and split by the truncated quotient q:
// G = q, R = |Z - q*N| / |N| when q is not 0, else G = 0 and R the reduced
// fraction with its signs. Returns DivisionByZero when F.N is 0 and Overflow
// when q does not fit into 32 bits; G and R are then left untouched.
Outcome BruchZuGemischt(TBruch F, std::int32_t& G, TBruch& R);

}  // namespace MeinParserXY_Math
