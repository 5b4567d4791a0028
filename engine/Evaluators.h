#pragma once

#include <cstdint>
#include <span>

#include "engine/Fraction.h"
#include "engine/Outcome.h"

namespace MeinParserXY_Math {

// Both run byte code from its first byte to the first byte of 9 or more and
// deliver the bottom value of the stack, only on Outcome::Ok. A code the
// compiler never produces (running off the end, a cut Push, too few or more
// than 1000 values) gives InvalidCode.

// 32-bit integer arithmetic: a result outside the range is Overflow,
// division truncates toward zero.
Outcome RechneInt(std::span<const std::uint8_t> code, std::int32_t Var1Wert, std::int32_t Var2Wert,
                  std::int32_t& result);

// Exact fraction arithmetic; a division by a zero numerator is
// DivisionByZero. Every operation reduces what it computes, so the result
// is reduced.
Outcome RechneBruch(std::span<const std::uint8_t> code, std::int32_t Var1Wert,
                    std::int32_t Var2Wert, TBruch& R);

}  // namespace MeinParserXY_Math
