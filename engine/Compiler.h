#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

// The message of each error, indexed by its number; entry 0 is empty.
extern const std::array<const char*, 10> FehlerText;
static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(FehlerText)>> == NestedTooDeeply + 1,
              "one message for every CompileError");

// A character as the grammar reads it: letters in upper case, ":" as "/",
// and "·" and "×" (Latin-1 0xB7 and 0xD7) as "*".
int GrammarChar(unsigned char c);

// The message of an error; empty for NoError and for a number outside the table.
std::string_view fehlerText(CompileError fehler);

// Translates Term into byte code. Returns the last error recorded (NoError
// for none); ErrPos is the 1-based position of the first error, 0 exactly
// when the result is NoError. The code always ends with Stop.
// ":" divides like "/", but a constant (with at most one minus sign) after
// it, directly followed by "/" and a constant, is one fraction and the
// whole divisor: "3/4:9/8" compiles as "3/4/(9/8)", "3:4/x" as "3/4/x".
// ColonDivisions, when given, receives the code offsets of the Divi
// instructions typed as ":", in ascending order.
CompileError Compile(std::string_view Term, std::string_view Var1Name, std::string_view Var2Name,
                     bool& UsesVar2, std::span<std::uint8_t> code, std::int32_t Capacity,
                     std::int32_t& ErrPos, std::int32_t& CodeLen, std::string& Listing,
                     std::vector<std::int32_t>* ColonDivisions = nullptr);

// Compile into the engine state's buffer with its full capacity.
CompileError Compile(TermEngine& engine, std::string_view Term, std::string_view Var1Name,
                     std::string_view Var2Name, bool& UsesVar2);

}  // namespace MeinParserXY_Math
