/*
 * Checks the 32-bit fraction arithmetic of engine/Fraction.h: the divisor search GGT, the
 * reduction Kuerze and the four operations. Tables pin the treatment of signs, zeros and the
 * limits of 32 bits with results written out by hand. Beside them, small and random operands are
 * compared with reference formulas in this file that calculate in 64 bits and share no code with
 * the engine. Result variables are preset to a marker value, so a store made by a failed operation
 * shows up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <random>
#include <string>

#include "CodeText.h"
#include "engine/Fraction.h"

namespace {

namespace E = MeinParserXY_Math;
using E::Outcome;
using E::TBruch;

// Written as a subtraction because 2147483648 does not fit a 32-bit int, so a plain -2147483648
// would be the negation of a constant of a wider type.
constexpr std::int32_t Min = -2147483647 - 1;
constexpr std::int32_t Max = 2147483647;
// No row expects this value, so finding it after a failed call shows that nothing was stored.
constexpr TBruch Untouched{4711, 815};

// ---- GGT ----------------------------------------------------------------

struct GgtRow {
    std::int32_t a;
    std::int32_t b;
    std::int32_t ggt;
};

// The answer is 1 as soon as either argument is below 2, so GGT(0, 6) is 1 and not the 6 of the
// usual definition, and GGT(-6, -4) is 1 and not 2. The result can therefore be used as a divisor
// without a check for zero, but signed values find their common divisor only when their sizes are
// passed.
TEST(GGT, GreatestCommonDivisorOrOne) {
    // Neighbouring Fibonacci numbers cost Euclid's algorithm the most steps for their size, and
    // the pairs near Max would show a sum or product that leaves 32 bits.
    const GgtRow rows[] = {
        {0, 6, 1},
        {6, 0, 1},
        {0, 0, 1},
        {1, 9, 1},
        {9, 1, 1},
        {-4, 6, 1},
        {6, -4, 1},
        {-6, -4, 1},
        {12, 18, 6},
        {7, 7, 7},
        {2, 3, 1},
        {2, 2, 2},
        {Min, 6, 1},
        {6, Min, 1},
        {Min, Min, 1},
        {Max, Max, Max},
        {Max, Max - 1, 1},
        {2147483646, 1073741823, 1073741823},
        {1836311903, 1134903170, 1},  // neighbouring Fibonacci numbers
        {1073741824, 536870912, 536870912},
        {2147483646, 2, 2},
    };
    for (const GgtRow& row : rows) {
        SCOPED_TRACE("GGT(" + std::to_string(row.a) + ", " + std::to_string(row.b) + ")");
        EXPECT_EQ(E::GGT(row.a, row.b), row.ggt);
    }
}

// Every candidate from 2 up to the smaller argument, keeping the last that
// divides both.
std::int32_t TrialDivisionGgt(std::int32_t a, std::int32_t b) {
    std::int32_t result = 1;
    // For 12 and 18 the candidates 2, 3 and 6 divide both and 6 is the last. With an argument
    // below 2 the loop does not run and 1 stays, which is the same rule as in the table above.
    for (std::int32_t c = 2; c <= std::min(a, b); ++c)
        if (a % c == 0 && b % c == 0) result = c;
    return result;
}

TEST(GGT, AgreesWithTrialDivisionOnSmallArguments) {
    // Starting at -3 takes in negative numbers, 0 and 1, where the special rule applies. The upper
    // end stays low because the search takes as many steps as the smaller argument.
    for (std::int32_t a = -3; a <= 120; ++a)
        for (std::int32_t b = -3; b <= 120; ++b)
            ASSERT_EQ(E::GGT(a, b), TrialDivisionGgt(a, b)) << "GGT(" << a << ", " << b << ")";
}

// ---- Kuerze -------------------------------------------------------------

struct KuerzeRow {
    TBruch f;
    TBruch reduced;
};

// Both fields are divided by the common divisor of their sizes, and no sign moves: {-6, -4} shares
// 2 and becomes {-3, -2}. A zero field makes the divisor 1, so {0, 6} does not turn into {0, 1},
// and a zero denominator passes with Ok. The size of Min is 2^31 and has no 32-bit form, yet {6,
// Min} must still be divided by 2.
TEST(Kuerze, ReducesByTheExactMagnitudesAndKeepsEachSign) {
    const KuerzeRow rows[] = {
        {{2, -4}, {1, -2}},
        {{-6, -4}, {-3, -2}},
        {{-6, 4}, {-3, 2}},
        {{12, 18}, {2, 3}},
        {{0, 6}, {0, 6}},
        {{0, -4}, {0, -4}},
        {{5, 0}, {5, 0}},
        {{0, 0}, {0, 0}},
        {{1, -1}, {1, -1}},
        {{Max, Max}, {1, 1}},
        {{Min, 1}, {Min, 1}},
        {{Min, 2}, {-1073741824, 1}},
        {{6, Min}, {3, -1073741824}},
        {{Min, Min}, {-1, -1}},
        {{Min, -1073741824}, {-2, -1}},
    };
    for (const KuerzeRow& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.f));
        TBruch r = Untouched;
        ASSERT_EQ(E::Kuerze(row.f, r), Outcome::Ok);
        EXPECT_EQ(r, row.reduced);
        // Reducing a reduced fraction must change nothing; a divisor that was too small the first
        // time would leave something to divide here.
        TBruch again = Untouched;
        ASSERT_EQ(E::Kuerze(r, again), Outcome::Ok);
        EXPECT_EQ(again, r);
    }
}

// ---- The four operations ------------------------------------------------

Outcome Apply(char op, TBruch a, TBruch b, TBruch& r) {
    switch (op) {
        case '+':
            return E::BruchAdd(a, b, r);
        case '-':
            return E::BruchSub(a, b, r);
        case '*':
            return E::BruchMult(a, b, r);
        // Any character but the three above means division, as in PlainResult, so a new operation
        // needs a case in both.
        default:
            return E::BruchDivi(a, b, r);
    }
}

struct OpRow {
    TBruch a;
    char op;
    TBruch b;
    Outcome outcome;
    TBruch result;  // only compared on Ok

    // GoogleTest finds this friend through the type of the row and prints the term in failure
    // messages; without it the row would appear as raw bytes.
    friend void PrintTo(const OpRow& row, std::ostream* os) {
        *os << row.a.Z << '/' << row.a.N << ' ' << row.op << ' ' << row.b.Z << '/' << row.b.N;
    }
};

// Carries only the row type; the tables below supply the rows for the one test body.
class FractionOpTest : public testing::TestWithParam<OpRow> {};

// On overflow the result variable keeps what it held.
TEST_P(FractionOpTest, ReducedResultOrOverflow) {
    // Results are reduced but not brought to a normal form. 1/2 - 1/2 is 0 over 2*2 and stays {0,
    // 4}; -3/4 + 5/-6 is 38 over -24 and becomes {19, -12} with the sign below. Dividing 3/4 by
    // 0/5 gives {15, 0} with Ok, so a zero denominator is not reported by these operations.
    const OpRow& row = GetParam();
    TBruch r = Untouched;
    // Whether a result fits is decided after the reduction: 1/65536 + 1/65536 is 131072 over 2^32,
    // which does not fit, but reduces to {1, 32768} and is Ok.
    EXPECT_EQ(Apply(row.op, row.a, row.b, r), row.outcome);
    EXPECT_EQ(r, row.outcome == Outcome::Ok ? row.result : Untouched);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WorkedExamples, FractionOpTest, testing::Values(
    OpRow{{1, 2}, '+', {1, 3}, Outcome::Ok, {5, 6}},
    OpRow{{1, 2}, '+', {1, 2}, Outcome::Ok, {1, 1}},
    OpRow{{1, 2}, '+', {-1, 3}, Outcome::Ok, {1, 6}},
    OpRow{{-3, 4}, '+', {5, -6}, Outcome::Ok, {19, -12}},
    OpRow{{1, 2}, '-', {1, 2}, Outcome::Ok, {0, 4}},
    OpRow{{2, 3}, '-', {5, 7}, Outcome::Ok, {-1, 21}},
    OpRow{{1, 2}, '*', {2, 3}, Outcome::Ok, {1, 3}},
    OpRow{{-1, 2}, '*', {1, -3}, Outcome::Ok, {-1, -6}},
    OpRow{{3, 4}, '*', {0, 5}, Outcome::Ok, {0, 20}},
    OpRow{{1, 2}, '/', {-1, 3}, Outcome::Ok, {3, -2}},
    OpRow{{2, 3}, '/', {5, 7}, Outcome::Ok, {14, 15}},
    OpRow{{3, 4}, '/', {0, 5}, Outcome::Ok, {15, 0}},
    OpRow{{1, 0}, '+', {1, 2}, Outcome::Ok, {2, 0}},
    OpRow{{1, 2}, '/', {1, 0}, Outcome::Ok, {0, 2}}));
// clang-format on

// Exact where 32 bits would have wrapped: the reduced result when it fits,
// Overflow when it does not.
// clang-format off
INSTANTIATE_TEST_SUITE_P(WideIntermediates, FractionOpTest, testing::Values(
    OpRow{{65536, 1}, '*', {65536, 1}, Outcome::Overflow, {}},
    OpRow{{1, 65536}, '*', {1, 65536}, Outcome::Overflow, {}},
    OpRow{{65536, 3}, '*', {3, 65536}, Outcome::Ok, {1, 1}},
    OpRow{{Min, 1}, '*', {1, 2}, Outcome::Ok, {-1073741824, 1}},
    OpRow{{Min, 1}, '*', {-1, 1}, Outcome::Overflow, {}},
    OpRow{{Min, 1}, '*', {Min, 1}, Outcome::Overflow, {}},
    OpRow{{Min, 3}, '*', {3, Min}, Outcome::Ok, {-1, -1}},
    OpRow{{1, 100000}, '+', {1, 100000}, Outcome::Ok, {1, 50000}},
    OpRow{{1, 65536}, '+', {1, 65536}, Outcome::Ok, {1, 32768}},
    OpRow{{Max, 1}, '+', {1, 1}, Outcome::Overflow, {}},
    OpRow{{Max, 1}, '+', {-1, 1}, Outcome::Ok, {2147483646, 1}},
    OpRow{{Min, 1}, '+', {Min, 1}, Outcome::Overflow, {}},
    OpRow{{Min, Min}, '+', {Min, Min}, Outcome::Ok, {2, 1}},
    OpRow{{1, Max}, '+', {1, Max - 1}, Outcome::Overflow, {}},
    OpRow{{Min, 1}, '-', {1, 1}, Outcome::Overflow, {}},
    OpRow{{0, 1}, '-', {Min, 1}, Outcome::Overflow, {}},
    OpRow{{Min, Min}, '-', {Max, Max}, Outcome::Overflow, {}},  // 0 over a product that does not fit
    OpRow{{1, 65536}, '/', {65536, 1}, Outcome::Overflow, {}},
    OpRow{{Min, 1}, '/', {-1, 1}, Outcome::Ok, {Min, -1}},
    OpRow{{Min, 1}, '/', {2, 1}, Outcome::Ok, {-1073741824, 1}},
    OpRow{{Max, 2}, '/', {Max, 4}, Outcome::Ok, {2, 1}}));
// clang-format on

TEST(FractionOps, ResultMayBeAnOperand) {
    TBruch r{1, 2};
    ASSERT_EQ(E::BruchAdd(r, {1, 3}, r), Outcome::Ok);
    EXPECT_EQ(r, (TBruch{5, 6}));

    r = {1, 3};
    // Here the result is the right operand, so the engine may not start storing before both
    // operands have been used up.
    ASSERT_EQ(E::BruchSub({1, 2}, r, r), Outcome::Ok);
    EXPECT_EQ(r, (TBruch{1, 6}));

    r = {2, 3};
    // All three arguments are the same variable. The new fields are 2*3 and 3*2; if the 6 were
    // stored in Z first, the denominator would become 3*6 = 18 and the result 1/3.
    ASSERT_EQ(E::BruchDivi(r, r, r), Outcome::Ok);
    EXPECT_EQ(r, (TBruch{1, 1}));
}

// Where 32 bits do not wrap and no field is -2147483648, every operation
// gives what the plain 32-bit formulas and the divisor search give.
std::int32_t PlainGgt(std::int32_t a, std::int32_t b) {
    // std::gcd alone would give 6 for 0 and 6, so the test for values below 2 has to come first to
    // match GGT.
    return (a < 2 || b < 2) ? 1 : std::gcd(a, b);
}

TBruch PlainReduction(std::int64_t z, std::int64_t n) {
    // The narrowing keeps the value only if both numbers fit 32 bits, and neither may be Min,
    // whose negation below would overflow. The tests that call this choose their fields
    // accordingly. For example 38 and -24 have the divisor 2 and give {19, -12}.
    const auto zz = static_cast<std::int32_t>(z);
    const auto nn = static_cast<std::int32_t>(n);
    const std::int32_t g = PlainGgt(zz < 0 ? -zz : zz, nn < 0 ? -nn : nn);
    return {zz / g, nn / g};
}

TBruch PlainResult(char op, TBruch a, TBruch b) {
    // Widened before multiplying, so that the products and their sum are formed in 64 bits.
    const std::int64_t az = a.Z, an = a.N, bz = b.Z, bn = b.N;
    switch (op) {
        case '+':
            return PlainReduction(az * bn + bz * an, an * bn);
        case '-':
            return PlainReduction(az * bn - bz * an, an * bn);
        case '*':
            return PlainReduction(az * bz, an * bn);
        // Multiplies crosswise and so never divides by a field of b; a zero numerator in b only
        // yields a zero denominator.
        default:
            return PlainReduction(az * bn, an * bz);
    }
}

// 13 values for each of four fields make 28561 pairs for each operation, zero denominators
// included, and all must end with Ok.
TEST(FractionOps, AgreeWithThePlainFormulasForAllSmallFields) {
    for (const char op : {'+', '-', '*', '/'})
        for (std::int32_t az = -6; az <= 6; ++az)
            for (std::int32_t an = -6; an <= 6; ++an)
                for (std::int32_t bz = -6; bz <= 6; ++bz)
                    for (std::int32_t bn = -6; bn <= 6; ++bn) {
                        const TBruch a{az, an};
                        const TBruch b{bz, bn};
                        TBruch r = Untouched;
                        ASSERT_EQ(Apply(op, a, b, r), Outcome::Ok);
                        ASSERT_EQ(r, PlainResult(op, a, b))
                            << az << '/' << an << ' ' << op << ' ' << bz << '/' << bn;
                    }
}

TEST(FractionOps, AgreeWithThePlainFormulasForFieldsThatCannotWrap) {
    // Two products of fields up to 32767 and their sum stay below 2^31.
    std::mt19937 random(7);
    // The largest sum is 2 * 32767 * 32767 = 2147352578, just under Max; with 32768 it would reach
    // 2^31.
    std::uniform_int_distribution<std::int32_t> field(-32767, 32767);
    for (int i = 0; i < 20000; ++i) {
        // Braces evaluate their elements from left to right, which fixes which random number goes
        // into Z and which into N.
        const TBruch a{field(random), field(random)};
        const TBruch b{field(random), field(random)};
        for (const char op : {'+', '-', '*', '/'}) {
            TBruch r = Untouched;
            ASSERT_EQ(Apply(op, a, b, r), Outcome::Ok);
            ASSERT_EQ(r, PlainResult(op, a, b))
                << a.Z << '/' << a.N << ' ' << op << ' ' << b.Z << '/' << b.N;
        }
    }
}

}  // namespace
