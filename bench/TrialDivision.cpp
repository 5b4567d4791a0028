/*
 * Tests every candidate in a range upwards, so the last common divisor found is the largest there.
 */
#include "bench/TrialDivision.h"

namespace QuotanoBench {

std::int32_t TrialDivisionGGT(std::int32_t a, std::int32_t b, std::int32_t first,
                              std::int32_t last) {
    std::int32_t result = 1;
    if (first > last) return result;
    for (std::int32_t c = first;; ++c) {
        // For 12 and 18 from 2 to 12, result becomes 2, 3, then 6.
        if (a % c == 0 && b % c == 0) result = c;
        if (c == last) break;  // last may be 2147483647
    }
    return result;
}

}  // namespace QuotanoBench
