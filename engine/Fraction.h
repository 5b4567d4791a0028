#pragma once

#include <cstdint>

#include "engine/Outcome.h"

namespace MeinParserXY_Math {

// No invariant: either field may carry the sign, N may be 0, and the
// fraction need not be reduced.
struct TBruch {
    std::int32_t Z;
    std::int32_t N;

    friend bool operator==(const TBruch&, const TBruch&) = default;
};

// Greatest common divisor of a and b when both are at least 2, else 1.
std::int32_t GGT(std::int32_t a, std::int32_t b);

// The operations form the exact unreduced result, divide both fields by the
// gcd of their magnitudes (1 when a magnitude is 0 or 1) and keep each
// field's sign. They return Overflow, leaving R untouched, when a reduced
// field does not fit into 32 bits. R may be one of the operands.
Outcome Kuerze(TBruch F, TBruch& R);
Outcome BruchAdd(TBruch A, TBruch B, TBruch& R);
Outcome BruchSub(TBruch A, TBruch B, TBruch& R);
Outcome BruchMult(TBruch A, TBruch B, TBruch& R);
Outcome BruchDivi(TBruch A, TBruch B, TBruch& R);  // no zero test: x/0 is a value

}  // namespace MeinParserXY_Math
