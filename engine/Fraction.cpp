#include "engine/Fraction.h"

#include "engine/ExactReduction.h"

namespace MeinParserXY_Math {
namespace {

// A sum of two products of 32-bit fields can reach 2^63 in magnitude, one
// more than int64 holds, so the exact unreduced fields are formed in 128 bits.
Wide Times(std::int32_t a, std::int32_t b) { return Wide(a) * Wide(b); }

}  // namespace

std::int32_t GGT(std::int32_t a, std::int32_t b) {
    if (a < 2 || b < 2) return 1;
    return static_cast<std::int32_t>(
        CommonDivisor(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)));
}

Outcome Kuerze(TBruch F, TBruch& R) { return ReduceExact(F.Z, F.N, R); }

Outcome BruchAdd(TBruch A, TBruch B, TBruch& R) {
    return ReduceExact(Times(A.Z, B.N) + Times(B.Z, A.N), Times(A.N, B.N), R);
}

Outcome BruchSub(TBruch A, TBruch B, TBruch& R) {
    return ReduceExact(Times(A.Z, B.N) - Times(B.Z, A.N), Times(A.N, B.N), R);
}

Outcome BruchMult(TBruch A, TBruch B, TBruch& R) {
    return ReduceExact(Times(A.Z, B.Z), Times(A.N, B.N), R);
}

Outcome BruchDivi(TBruch A, TBruch B, TBruch& R) {
    return ReduceExact(Times(A.Z, B.N), Times(A.N, B.Z), R);
}

}  // namespace MeinParserXY_Math
