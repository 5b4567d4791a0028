#pragma once

#include <cstdint>

namespace QuotanoBench {

// A common-divisor search by trial division, the baseline for Kuerze:
// every candidate c from 2 up to the smaller argument is tried, and the last
// one dividing both is the result (1 when the smaller argument is below 2).
// Only the candidates from first to last are tried here, so that a part of
// the search can be timed and the whole extrapolated; the whole search is
// first = 2, last = the smaller argument.
std::int32_t TrialDivisionGGT(std::int32_t a, std::int32_t b, std::int32_t first,
                              std::int32_t last);

}  // namespace QuotanoBench
