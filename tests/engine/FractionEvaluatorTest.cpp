/*
 * Runs the fraction evaluator on instruction lists and compares its outcome and result. The rows
 * go through Assemble, so they test the evaluator without the compiler; the last test compiles
 * terms first and so joins both halves of the engine. Each run starts with the result set to
 * Untouched, and a failed run must leave it so.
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
using E::TBruch;
using quotano_test::Assemble;

// Written as a difference because 2147483648 does not fit a 32-bit int before the minus applies.
constexpr std::int32_t Min = -2147483647 - 1;
// No row expects this value on Ok, so a failed run that stores some other fraction is noticed.
constexpr TBruch Untouched{4711, 815};

struct FractionRow {
    std::string code;
    Outcome outcome;
    // The sign stays where the division leaves it: 1/2 divided by -1/3 is expected as 3/-2. A zero
    // may keep its denominator, as 1/2 - 1/2 does with 0/4.
    TBruch result;  // only compared on Ok
    // Rows without LoadVar1 or LoadVar2 leave both at 0.
    std::int32_t var1 = 0;
    std::int32_t var2 = 0;

    friend void PrintTo(const FractionRow& row, std::ostream* os) { *os << row.code; }
};

class RechneBruchTest : public testing::TestWithParam<FractionRow> {};

// A failed run delivers no value: the result variable keeps what it held.
TEST_P(RechneBruchTest, ReducedFractionOrFailure) {
    const FractionRow& row = GetParam();
    const std::vector<std::uint8_t> code = Assemble(row.code);
    TBruch result = Untouched;
    // Stop ends the run, so in "Push 9, Stop, Push 0, Divi" the division is not reached. The first
    // failure decides: 65536 * 65536 overflows before the later division by 0 counts, and with the
    // order reversed DivisionByZero is expected.
    EXPECT_EQ(E::RechneBruch(code, row.var1, row.var2, result), row.outcome);
    EXPECT_EQ(result, row.outcome == Outcome::Ok ? row.result : Untouched);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Arithmetic, RechneBruchTest, testing::Values(
    FractionRow{"Push 6, Push 4, Divi, Stop", Outcome::Ok, {3, 2}},
    FractionRow{"Push 12, Push 18, Divi, Stop", Outcome::Ok, {2, 3}},
    FractionRow{"Push 1, Push 2, Divi, Push 1, Neg, Push 3, Divi, Divi, Stop", Outcome::Ok, {3, -2}},
    FractionRow{"Push -3, Push -4, Divi, Stop", Outcome::Ok, {-3, -4}},
    FractionRow{"LoadVar1, LoadVar2, Divi, Stop", Outcome::Ok, {2, -3}, 4, -6},
    FractionRow{"Push 2, Neg, Push 4, Divi, Abs, Stop", Outcome::Ok, {1, 2}},
    FractionRow{"Push -4, Push 6, Divi, Abs, Stop", Outcome::Ok, {2, 3}},
    FractionRow{"Push 1, Push 2, Divi, Push 1, Push 2, Divi, Sub, Stop", Outcome::Ok, {0, 4}},
    FractionRow{"Push 1, Push 2, Divi, Push 1, Push 3, Divi, Add, Stop", Outcome::Ok, {5, 6}},
    FractionRow{"Push 2, Push 3, Divi, Push 3, Push 4, Divi, Mult, Stop", Outcome::Ok, {1, 2}},
    FractionRow{"Push 0, Neg, Stop", Outcome::Ok, {0, 1}},
    FractionRow{"Push 5, Push 7, Stop", Outcome::Ok, {5, 1}},
    FractionRow{"Push 9, Stop, Push 0, Divi", Outcome::Ok, {9, 1}},
    FractionRow{"Push 7, Push 2, Divi, Push 2, Mult, Stop", Outcome::Ok, {7, 1}}));
// clang-format on

// Exact where 32 bits would have wrapped; a reduced result that does not fit
// is Overflow, and a divisor with numerator 0 is DivisionByZero.
// clang-format off
INSTANTIATE_TEST_SUITE_P(ExactOrFailure, RechneBruchTest, testing::Values(
    FractionRow{"Push -2147483648, Push 2, Divi, Stop", Outcome::Ok, {-1073741824, 1}},
    FractionRow{"Push -2147483648, Push -1, Divi, Stop", Outcome::Ok, {Min, -1}},
    FractionRow{"Push 1, Push 100000, Divi, Push 1, Push 100000, Divi, Add, Stop", Outcome::Ok,
                {1, 50000}},
    FractionRow{"Push 65536, Push 65536, Mult, Stop", Outcome::Overflow, {}},
    FractionRow{"Push 2147483647, Push 1, Add, Stop", Outcome::Overflow, {}},
    FractionRow{"Push -2147483648, Neg, Stop", Outcome::Overflow, {}},
    FractionRow{"Push -2147483648, Abs, Stop", Outcome::Overflow, {}},
    FractionRow{"LoadVar1, Neg, Stop", Outcome::Overflow, {}, Min, 0},
    FractionRow{"Push 1, Push -2147483648, Divi, Abs, Stop", Outcome::Overflow, {}},
    FractionRow{"Push 1, Push 0, Divi, Stop", Outcome::DivisionByZero, {}},
    FractionRow{"Push 0, Push 0, Divi, Stop", Outcome::DivisionByZero, {}},
    FractionRow{"Push 1, Push 0, Divi, Push 1, Push 2, Divi, Add, Stop", Outcome::DivisionByZero, {}},
    FractionRow{"Push 1, Push 2, Divi, Push 1, Push 0, Divi, Divi, Stop", Outcome::DivisionByZero, {}},
    FractionRow{"Push 3, Push 1, Push 2, Divi, Push 1, Push 2, Divi, Sub, Divi, Stop",
                Outcome::DivisionByZero, {}},
    FractionRow{"LoadVar1, LoadVar2, Divi, Stop", Outcome::DivisionByZero, {}, 5, 0},
    FractionRow{"Push 65536, Push 65536, Mult, Push 0, Divi, Stop", Outcome::Overflow, {}},
    FractionRow{"Push 1, Push 0, Divi, Push 65536, Push 65536, Mult, Stop",
                Outcome::DivisionByZero, {}}));
// clang-format on

struct CompiledRow {
    std::string term;
    Outcome outcome;
    TBruch result;
};

TEST(RechneBruch, CompiledTerms) {
    // ABS(1-4)/-6 is 3/-6 and reduces to 1/-2. The product of 1/65536 with itself has the
    // denominator 4294967296, which no reduction brings into 32 bits.
    const CompiledRow rows[] = {
        {"(-2*3+1)/4", Outcome::Ok, {-5, 4}},         {"1/2+1/3-1/6", Outcome::Ok, {2, 3}},
        {"ABS(1-4)/-6", Outcome::Ok, {1, -2}},        {"-2147483648/-1", Outcome::Ok, {Min, -1}},
        {"1/2/(1/0)", Outcome::DivisionByZero, {}},   {"2/(1/2-1/2)", Outcome::DivisionByZero, {}},
        {"1/65536*(1/65536)", Outcome::Overflow, {}},
    };
    for (const CompiledRow& row : rows) {
        SCOPED_TRACE(row.term);
        // A new engine for each row keeps the code of the term before out of the buffer.
        E::TermEngine engine;
        bool usesVar2 = false;
        // Running the code of a failed compile would say nothing about the evaluator, so the test
        // ends here.
        ASSERT_EQ(E::Compile(engine, row.term, "x", "y", usesVar2), E::NoError);
        TBruch result = Untouched;
        // Passes the whole buffer rather than its first CodeLen bytes; the closing Stop ends the
        // run before the rest matters.
        EXPECT_EQ(E::RechneBruch(engine.CodeBuf, 0, 0, result), row.outcome);
        EXPECT_EQ(result, row.outcome == Outcome::Ok ? row.result : Untouched);
    }
}

}  // namespace
