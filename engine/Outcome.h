#pragma once

namespace MeinParserXY_Math {

// How an evaluation or a fraction operation ended. Every failure is a value
// the caller tests; nothing in the engine throws.
enum class Outcome {
    Ok,
    DivisionByZero,
    Overflow,     // an exact result does not fit into 32 bits
    InvalidCode,  // the byte code is not one the compiler produces
};

}  // namespace MeinParserXY_Math
