#include "engine/MixedNumber.h"

#include <utility>

#include "engine/ExactReduction.h"

namespace MeinParserXY_Math {
namespace {

// |v| of any 32-bit value, 2147483648 included.
std::int64_t Size(std::int32_t v) { return v < 0 ? -std::int64_t{v} : std::int64_t{v}; }

}  // namespace

Outcome GemischtZuBruch(std::int32_t G, TBruch F, TBruch& R) {
    if (F.N == 0) return Outcome::DivisionByZero;
    if (G == 0) return Kuerze(F, R);
    // At most 2^31 * 2^31 + 2^31, well inside 64 bits.
    const std::int64_t size = Size(G) * Size(F.N) + Size(F.Z);
    return ReduceExact(G < 0 ? -size : size, Size(F.N), R);
}

Outcome BruchZuGemischt(TBruch F, std::int32_t& G, TBruch& R) {
    if (F.N == 0) return Outcome::DivisionByZero;
    TBruch reduced{};
    if (const Outcome outcome = Kuerze(F, reduced); outcome != Outcome::Ok) return outcome;
    // Truncating division; -2147483648 by -1 is the one quotient beyond 32 bits.
    const std::int64_t quotient = std::int64_t{reduced.Z} / reduced.N;
    if (!std::in_range<std::int32_t>(quotient)) return Outcome::Overflow;
    if (quotient == 0) {
        G = 0;
        R = reduced;
        return Outcome::Ok;
    }
    const std::int64_t rest = std::int64_t{reduced.Z} - quotient * reduced.N;
    // With q not 0 the reduced denominator is never -2147483648: only the
    // numerator -2147483648 reaches its size, and Kuerze makes that -1/-1.
    G = static_cast<std::int32_t>(quotient);
    R = {static_cast<std::int32_t>(rest < 0 ? -rest : rest),
         static_cast<std::int32_t>(Size(reduced.N))};
    return Outcome::Ok;
}

}  // namespace MeinParserXY_Math
