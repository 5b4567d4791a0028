#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/ByteCode.h"

namespace MeinParserXY_Math {

enum CompileError : std::int32_t {
    NoError = 0,
    CodeBufferFull = 1,
    OperatorExpected = 2,
    OpenParenExpected = 3,
    UnknownFunction = 4,
    CloseParenExpected = 5,
    OperandExpected = 6,
    BadConstant = 7,
    ParenMismatch = 8,
    NestedTooDeeply = 9,
};

// Parentheses and ABS arguments may be nested this deep; one level more
// ends the compile with NestedTooDeeply.
constexpr std::int32_t MaxNesting = 256;

// Indexed by the error number 1 to 9; entry 0 is empty.
extern const std::array<const char*, 10> FehlerText;

// Translates Term into byte code. Returns the number of the last error
// recorded (0 for none); ErrPos is the 1-based position of the first error,
// 0 exactly when the result is 0. The code always ends with Stop.
std::int32_t Compile(std::string_view Term, std::string_view Var1Name,
                     std::string_view Var2Name, bool& UsesVar2,
                     std::span<std::uint8_t> code, std::int32_t Capacity,
                     std::int32_t& ErrPos, std::int32_t& CodeLen,
                     std::string& Listing);

// Compile into the engine state's buffer with its full capacity.
std::int32_t Compile(TermEngine& engine, std::string_view Term,
                     std::string_view Var1Name, std::string_view Var2Name,
                     bool& UsesVar2);

}  // namespace MeinParserXY_Math
