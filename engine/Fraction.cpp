#include "engine/Fraction.h"

#include <bit>
#include <utility>

namespace MeinParserXY_Math {
namespace {

// A sum of two products of 32-bit fields can reach 2^63 in magnitude, one
// more than int64 holds, so the exact unreduced fields are formed in 128 bits;
// their magnitudes always fit into 64 unsigned bits.
__extension__ using Wide = __int128;

std::uint64_t Magnitude(Wide v) { return static_cast<std::uint64_t>(v < 0 ? -v : v); }

// Binary gcd; 1 when either magnitude is 0 or 1, so 0/n and n/0 stay as they are.
std::uint64_t CommonDivisor(std::uint64_t a, std::uint64_t b) {
    if (a < 2 || b < 2) return 1;
    const int shift = std::countr_zero(a | b);
    a >>= std::countr_zero(a);
    do {
        b >>= std::countr_zero(b);
        if (a > b) std::swap(a, b);
        b -= a;
    } while (b != 0);
    return a << shift;
}

// The signed 32-bit field of the given sign and magnitude, if there is one.
bool ToField(bool negative, std::uint64_t magnitude, std::int32_t& field) {
    constexpr std::uint64_t limit = std::uint64_t{1} << 31;
    if (magnitude > (negative ? limit : limit - 1)) return false;
    const auto value = static_cast<std::int64_t>(magnitude);
    field = static_cast<std::int32_t>(negative ? -value : value);
    return true;
}

Outcome Reduce(Wide z, Wide n, TBruch& R) {
    const std::uint64_t magnitudeZ = Magnitude(z);
    const std::uint64_t magnitudeN = Magnitude(n);
    const std::uint64_t g = CommonDivisor(magnitudeZ, magnitudeN);
    TBruch reduced{};
    if (!ToField(z < 0, magnitudeZ / g, reduced.Z) || !ToField(n < 0, magnitudeN / g, reduced.N))
        return Outcome::Overflow;
    R = reduced;
    return Outcome::Ok;
}

Wide Times(std::int32_t a, std::int32_t b) { return Wide(a) * Wide(b); }

}  // namespace

std::int32_t GGT(std::int32_t a, std::int32_t b) {
    if (a < 2 || b < 2) return 1;
    return static_cast<std::int32_t>(
        CommonDivisor(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)));
}

Outcome Kuerze(TBruch F, TBruch& R) { return Reduce(F.Z, F.N, R); }

Outcome BruchAdd(TBruch A, TBruch B, TBruch& R) {
    return Reduce(Times(A.Z, B.N) + Times(B.Z, A.N), Times(A.N, B.N), R);
}

Outcome BruchSub(TBruch A, TBruch B, TBruch& R) {
    return Reduce(Times(A.Z, B.N) - Times(B.Z, A.N), Times(A.N, B.N), R);
}

Outcome BruchMult(TBruch A, TBruch B, TBruch& R) {
    return Reduce(Times(A.Z, B.Z), Times(A.N, B.N), R);
}

Outcome BruchDivi(TBruch A, TBruch B, TBruch& R) {
    return Reduce(Times(A.Z, B.N), Times(A.N, B.Z), R);
}

}  // namespace MeinParserXY_Math
