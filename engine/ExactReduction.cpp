#include "engine/ExactReduction.h"

#include <bit>
#include <utility>

namespace MeinParserXY_Math {
namespace {

std::uint64_t Magnitude(Wide v) { return static_cast<std::uint64_t>(v < 0 ? -v : v); }

// The signed 32-bit field of the given sign and magnitude, if there is one.
bool ToField(bool negative, std::uint64_t magnitude, std::int32_t& field) {
    constexpr std::uint64_t limit = std::uint64_t{1} << 31;
    if (magnitude > (negative ? limit : limit - 1)) return false;
    const auto value = static_cast<std::int64_t>(magnitude);
    field = static_cast<std::int32_t>(negative ? -value : value);
    return true;
}

}  // namespace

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

Outcome ReduceExact(Wide z, Wide n, TBruch& R) {
    const std::uint64_t magnitudeZ = Magnitude(z);
    const std::uint64_t magnitudeN = Magnitude(n);
    const std::uint64_t g = CommonDivisor(magnitudeZ, magnitudeN);
    TBruch reduced{};
    if (!ToField(z < 0, magnitudeZ / g, reduced.Z) || !ToField(n < 0, magnitudeN / g, reduced.N))
        return Outcome::Overflow;
    R = reduced;
    return Outcome::Ok;
}

}  // namespace MeinParserXY_Math
