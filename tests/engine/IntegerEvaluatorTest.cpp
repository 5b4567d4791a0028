/*
 * Checks RechneInt, which runs byte code on a stack of 32-bit integers and reports a value, an
 * overflow or a division by zero. Most cases are short listings that Assemble turns into bytes,
 * run with two variable values. A last test goes through Compile instead, so that terms as a user
 * writes them meet the same rules. The result variable is preset in each run to show whether a
 * failed run stored anything.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "CodeText.h"
#include "engine/Compiler.h"
#include "engine/Evaluators.h"

namespace {

namespace E = MeinParserXY_Math;
using E::Outcome;
using quotano_test::Assemble;

constexpr std::int32_t Min = -2147483647 - 1;
constexpr std::int32_t Max = 2147483647;
// No Ok row expects 4711, so this value after a run means that nothing was delivered.
constexpr std::int32_t Untouched = 4711;

struct IntRow {
    // Instructions separated by commas, in the form that Assemble reads.
    std::string code;
    Outcome outcome;
    std::int32_t result;  // only compared on Ok
    // Rows without a load instruction leave both variables at 0. The row with 3 and 10 calculates
    // 3 - 10 = -7, and Abs makes it 7.
    std::int32_t var1 = 0;
    std::int32_t var2 = 0;

    // Names a failing case by its listing instead of by the bytes of the struct.
    friend void PrintTo(const IntRow& row, std::ostream* os) { *os << row.code; }
};

class RechneIntTest : public testing::TestWithParam<IntRow> {};

// A failed run delivers no value: the result variable keeps what it held.
TEST_P(RechneIntTest, ValueOrFailure) {
    const IntRow& row = GetParam();
    const std::vector<std::uint8_t> code = Assemble(row.code);
    std::int32_t result = Untouched;
    // The value pushed first is the left operand: 2, 3, Sub, 4, Sub is (2 - 3) - 4 = -5. Stop
    // delivers the bottom value, so 5 and 7 left on the stack give 5, and nothing behind Stop
    // runs. Division drops the fraction, so -7 / 2 is -3 and not -4.
    EXPECT_EQ(E::RechneInt(code, row.var1, row.var2, result), row.outcome);
    // The limits are exact: -65536 * 32768 is Min and still Ok, while 46341 * 46341 = 2147488281
    // is the smallest square above Max. Min / -1 would be 2^31, which C++ leaves undefined as a
    // 32-bit division, so it must come back as Overflow.
    EXPECT_EQ(result, row.outcome == Outcome::Ok ? row.result : Untouched);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Arithmetic, RechneIntTest, testing::Values(
    IntRow{"Push 2, Push 3, Mult, Stop", Outcome::Ok, 6},
    IntRow{"LoadVar1, LoadVar2, Sub, Abs, Stop", Outcome::Ok, 7, 3, 10},
    IntRow{"Push 2, Push 3, Push 4, Mult, Add, Stop", Outcome::Ok, 14},
    IntRow{"Push 2, Push 3, Sub, Push 4, Sub, Stop", Outcome::Ok, -5},
    IntRow{"Push 5, Neg, Stop", Outcome::Ok, -5},
    IntRow{"Push 2147483646, Push 1, Add, Stop", Outcome::Ok, Max},
    IntRow{"Push -2147483647, Push 1, Sub, Stop", Outcome::Ok, Min},
    IntRow{"Push -65536, Push 32768, Mult, Stop", Outcome::Ok, Min},
    IntRow{"Push 2147483647, Neg, Stop", Outcome::Ok, -Max},
    IntRow{"Push -2147483647, Abs, Stop", Outcome::Ok, Max},
    IntRow{"Push -2147483648, Push 1, Divi, Stop", Outcome::Ok, Min},
    IntRow{"Push -2147483648, Push -2, Divi, Stop", Outcome::Ok, 1073741824},
    IntRow{"Push 5, Push 7, Stop", Outcome::Ok, 5},
    IntRow{"Push 9, Stop, Push 0, Divi", Outcome::Ok, 9}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(TruncatingDivision, RechneIntTest, testing::Values(
    IntRow{"Push 7, Push -2, Divi, Stop", Outcome::Ok, -3},
    IntRow{"Push 7, Push 2, Divi, Stop", Outcome::Ok, 3},
    IntRow{"Push -7, Push 2, Divi, Stop", Outcome::Ok, -3},
    IntRow{"Push -7, Push -2, Divi, Stop", Outcome::Ok, 3},
    IntRow{"Push 1, Push 2, Divi, Stop", Outcome::Ok, 0},
    IntRow{"Push -1, Push 3, Divi, Stop", Outcome::Ok, 0}));
// clang-format on

// Results that would wrap around are failures, told apart from a division
// by zero; the first failure ends the run.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Failures, RechneIntTest, testing::Values(
    IntRow{"Push 2147483647, Push 1, Add, Stop", Outcome::Overflow, 0},
    IntRow{"Push -2147483648, Push 1, Sub, Stop", Outcome::Overflow, 0},
    IntRow{"Push 0, Push -2147483648, Sub, Stop", Outcome::Overflow, 0},
    IntRow{"Push 65536, Push 65536, Mult, Stop", Outcome::Overflow, 0},
    IntRow{"Push 46341, Push 46341, Mult, Stop", Outcome::Overflow, 0},
    IntRow{"Push -2147483648, Push -1, Mult, Stop", Outcome::Overflow, 0},
    IntRow{"Push -2147483648, Neg, Stop", Outcome::Overflow, 0},
    IntRow{"Push -2147483648, Abs, Stop", Outcome::Overflow, 0},
    IntRow{"LoadVar2, Neg, Stop", Outcome::Overflow, 0, 0, Min},
    IntRow{"Push -2147483648, Push -1, Divi, Stop", Outcome::Overflow, 0},
    IntRow{"Push 1, Push 0, Divi, Stop", Outcome::DivisionByZero, 0},
    IntRow{"Push 0, Push 0, Divi, Stop", Outcome::DivisionByZero, 0},
    IntRow{"Push 1, Push 2, Push 2, Sub, Divi, Stop", Outcome::DivisionByZero, 0},
    IntRow{"Push 1, Push 0, Divi, Push 2147483647, Push 1, Add, Stop", Outcome::DivisionByZero, 0},
    IntRow{"Push 2147483647, Push 1, Add, Push 0, Divi, Stop", Outcome::Overflow, 0}));
// clang-format on

struct CompiledRow {
    std::string term;
    Outcome outcome;
    // Stays 0 in the rows that fail, where the preset value is compared instead.
    std::int32_t result;
};

// Takes terms through compiler and evaluator together. (-2*3+1)*4 is -5 * 4 = -20, and ABS(7-10)/2
// is 3 / 2, cut to 1.
TEST(RechneInt, CompiledTerms) {
    const CompiledRow rows[] = {
        {"2*3", Outcome::Ok, 6},
        {"(-2*3+1)*4", Outcome::Ok, -20},
        {"ABS(7-10)/2", Outcome::Ok, 1},
        {"-2147483648/-1", Outcome::Overflow, 0},
        {"2147483647+1", Outcome::Overflow, 0},
        {"5/(2-2)", Outcome::DivisionByZero, 0},
    };
    for (const CompiledRow& row : rows) {
        SCOPED_TRACE(row.term);
        // A new engine for each row, so that CodeBuf cannot hold code from the term before.
        E::TermEngine engine;
        // None of the terms names X or Y, so this flag is not looked at and both variables are
        // passed as 0.
        bool usesVar2 = false;
        // Must succeed for the failing rows too: that 5/(2-2) divides by zero is reported by the
        // run, not by the compiler.
        ASSERT_EQ(E::Compile(engine, row.term, "X", "Y", usesVar2), E::NoError);
        std::int32_t result = Untouched;
        EXPECT_EQ(E::RechneInt(engine.CodeBuf, 0, 0, result), row.outcome);
        EXPECT_EQ(result, row.outcome == Outcome::Ok ? row.result : Untouched);
    }
}

}  // namespace
