#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/ByteCode.h"
#include "engine/Outcome.h"

namespace MeinParserXY_Math {

constexpr std::size_t StackSlots = 1000;

// Runs byte code on a fixed stack of Arithmetic::Value. Arithmetic supplies
// FromInt(int32) and the operations Add, Sub, Mult, Divi (a, b, result) and
// Abs, Neg (value, result), each returning an Outcome. The run ends at the
// first byte of 9 or more; the result is the bottom slot.
template <class Arithmetic>
Outcome RunStackMachine(std::span<const std::uint8_t> code, std::int32_t var1, std::int32_t var2,
                        typename Arithmetic::Value& result) {
    using Value = typename Arithmetic::Value;
    std::array<Value, StackSlots> stack;
    std::size_t depth = 0;
    std::size_t ip = 0;

    const auto push = [&](Value v) {
        if (depth == StackSlots) return false;
        stack[depth++] = v;
        return true;
    };

    for (;;) {
        if (ip >= code.size()) return Outcome::InvalidCode;
        const std::uint8_t op = code[ip++];
        Outcome outcome = Outcome::Ok;
        switch (op) {
            case LoadVar1:
            case LoadVar2:
                if (!push(Arithmetic::FromInt(op == LoadVar1 ? var1 : var2)))
                    return Outcome::InvalidCode;
                break;
            case Push: {
                if (code.size() - ip < 4) return Outcome::InvalidCode;
                std::uint32_t bits = 0;
                for (std::size_t k = 0; k < 4; ++k) bits |= std::uint32_t{code[ip + k]} << (8 * k);
                ip += 4;
                if (!push(Arithmetic::FromInt(static_cast<std::int32_t>(bits))))
                    return Outcome::InvalidCode;
                break;
            }
            case Add:
            case Sub:
            case Mult:
            case Divi: {
                if (depth < 2) return Outcome::InvalidCode;
                const Value b = stack[--depth];
                Value& a = stack[depth - 1];
                outcome = op == Add    ? Arithmetic::Add(a, b, a)
                          : op == Sub  ? Arithmetic::Sub(a, b, a)
                          : op == Mult ? Arithmetic::Mult(a, b, a)
                                       : Arithmetic::Divi(a, b, a);
                break;
            }
            case Abs:
            case Neg: {
                if (depth < 1) return Outcome::InvalidCode;
                Value& top = stack[depth - 1];
                outcome = op == Abs ? Arithmetic::Abs(top, top) : Arithmetic::Neg(top, top);
                break;
            }
            default:
                if (depth == 0) return Outcome::InvalidCode;
                result = stack[0];
                return Outcome::Ok;
        }
        if (outcome != Outcome::Ok) return outcome;
    }
}

}  // namespace MeinParserXY_Math
