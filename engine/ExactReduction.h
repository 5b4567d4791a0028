#pragma once

#include <cstdint>

#include "engine/Fraction.h"
#include "engine/Outcome.h"

namespace MeinParserXY_Math {

// Wide enough for every exact unreduced field the fraction operations form;
// the magnitudes of such fields always fit into 64 unsigned bits.
__extension__ using Wide = __int128;

// Binary gcd; 1 when either magnitude is 0 or 1, so 0/n and n/0 stay as they are.
std::uint64_t CommonDivisor(std::uint64_t a, std::uint64_t b);

// Divides z and n by the gcd of their magnitudes and keeps each sign. Returns
// Overflow, leaving R untouched, when a reduced field does not fit into 32 bits.
Outcome ReduceExact(Wide z, Wide n, TBruch& R);

}  // namespace MeinParserXY_Math
