#include "engine/Evaluators.h"

#include <limits>

#include "engine/StackMachine.h"

namespace MeinParserXY_Math {
namespace {

Outcome Checked(std::int64_t exact, std::int32_t& result) {
    if (exact < std::numeric_limits<std::int32_t>::min() ||
        exact > std::numeric_limits<std::int32_t>::max())
        return Outcome::Overflow;
    result = static_cast<std::int32_t>(exact);
    return Outcome::Ok;
}

struct IntegerArithmetic {
    using Value = std::int32_t;
    static Value FromInt(std::int32_t v) { return v; }
    static Outcome Add(Value a, Value b, Value& r) { return Checked(std::int64_t{a} + b, r); }
    static Outcome Sub(Value a, Value b, Value& r) { return Checked(std::int64_t{a} - b, r); }
    static Outcome Mult(Value a, Value b, Value& r) { return Checked(std::int64_t{a} * b, r); }
    static Outcome Divi(Value a, Value b, Value& r) {
        if (b == 0) return Outcome::DivisionByZero;
        return Checked(std::int64_t{a} / b, r);  // truncates toward zero
    }
    static Outcome Abs(Value a, Value& r) { return Checked(a < 0 ? -std::int64_t{a} : a, r); }
    static Outcome Neg(Value a, Value& r) { return Checked(-std::int64_t{a}, r); }
};

struct FractionArithmetic {
    using Value = TBruch;
    static Value FromInt(std::int32_t v) { return {v, 1}; }
    static Outcome Add(Value a, Value b, Value& r) { return BruchAdd(a, b, r); }
    static Outcome Sub(Value a, Value b, Value& r) { return BruchSub(a, b, r); }
    static Outcome Mult(Value a, Value b, Value& r) { return BruchMult(a, b, r); }
    static Outcome Divi(Value a, Value b, Value& r) {
        if (b.Z == 0) return Outcome::DivisionByZero;
        return BruchDivi(a, b, r);
    }
    // Both fields lose their sign; the fraction stays as reduced as it was.
    static Outcome Abs(Value a, Value& r) {
        std::int32_t z = 0;
        std::int32_t n = 0;
        if (IntegerArithmetic::Abs(a.Z, z) != Outcome::Ok ||
            IntegerArithmetic::Abs(a.N, n) != Outcome::Ok)
            return Outcome::Overflow;
        r = {z, n};
        return Outcome::Ok;
    }
    static Outcome Neg(Value a, Value& r) { return BruchMult({-1, 1}, a, r); }
};

}  // namespace

Outcome RechneInt(std::span<const std::uint8_t> code, std::int32_t Var1Wert, std::int32_t Var2Wert,
                  std::int32_t& result) {
    return RunStackMachine<IntegerArithmetic>(code, Var1Wert, Var2Wert, result);
}

Outcome RechneBruch(std::span<const std::uint8_t> code, std::int32_t Var1Wert,
                    std::int32_t Var2Wert, TBruch& R) {
    return RunStackMachine<FractionArithmetic>(code, Var1Wert, Var2Wert, R);
}

}  // namespace MeinParserXY_Math
