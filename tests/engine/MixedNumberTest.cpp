/*
 * Checks the two conversions between a fraction and a mixed number, a whole part with a fraction
 * part beside it. Tables fix where the sign goes, what counts as an overflow and that a zero
 * denominator is refused. A round trip over small fractions then uses both conversions together
 * and compares the outcome with the original value and with Kuerze. Outputs are preset in the
 * table tests, so that a store on failure is seen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CodeText.h"
#include "engine/Fraction.h"
#include "engine/MixedNumber.h"

namespace {

namespace E = MeinParserXY_Math;
using E::Outcome;
using E::TBruch;

constexpr std::int32_t Min = -2147483647 - 1;
constexpr std::int32_t Max = 2147483647;
// The second preset is needed because BruchZuGemischt has two outputs, and both must survive a
// failure.
constexpr std::int32_t UntouchedG = 4711;
constexpr TBruch Untouched{4711, 815};

// Gives text such as "-3 1/2", used to label rows and to compare a whole part and its fraction in
// one step.
std::string Mixed(std::int32_t g, TBruch f) {
    return std::to_string(g) + ' ' + std::to_string(f.Z) + '/' + std::to_string(f.N);
}

// ---- GemischtZuBruch ----------------------------------------------------

struct ToFractionRow {
    std::int32_t g;
    TBruch f;
    Outcome outcome;
    TBruch result;  // only compared on Ok
};

// The whole part carries the sign, the fraction part counts by its size;
// with a whole part of 0 the fraction keeps its signs as Kuerze leaves them.
// On failure R keeps what it held.
TEST(GemischtZuBruch, WholePartCarriesTheSign) {
    // The sizes are added and the sign of g is put on top: for -2 and 3/4 that is 2*4 + 3 = 11, so
    // {-11, 4}. The sum is then reduced, which turns -3 and 0/-5 from 15 over 5 into {-3, 1}. With
    // g = 0 a zero numerator keeps its denominator, as in {0, 5}.
    const ToFractionRow rows[] = {
        {1, {1, 2}, Outcome::Ok, {3, 2}},
        {2, {3, 4}, Outcome::Ok, {11, 4}},
        {-1, {1, 2}, Outcome::Ok, {-3, 2}},
        {-2, {3, 4}, Outcome::Ok, {-11, 4}},
        {-2, {-1, 3}, Outcome::Ok, {-7, 3}},
        {-2, {1, -3}, Outcome::Ok, {-7, 3}},
        {-2, {-1, -3}, Outcome::Ok, {-7, 3}},
        {1, {-1, 2}, Outcome::Ok, {3, 2}},
        {1, {1, -2}, Outcome::Ok, {3, 2}},
        {2, {1, -3}, Outcome::Ok, {7, 3}},
        {1, {0, 1}, Outcome::Ok, {1, 1}},
        {2, {0, 1}, Outcome::Ok, {2, 1}},
        {-3, {0, -5}, Outcome::Ok, {-3, 1}},
        {1, {2, 4}, Outcome::Ok, {3, 2}},
        {1, {6, 4}, Outcome::Ok, {5, 2}},  // an improper fraction part still adds
        {0, {6, 4}, Outcome::Ok, {3, 2}},
        {0, {0, 5}, Outcome::Ok, {0, 5}},
        {0, {-5, 7}, Outcome::Ok, {-5, 7}},
        {0, {5, -7}, Outcome::Ok, {5, -7}},
        {0, {-6, -4}, Outcome::Ok, {-3, -2}},
        {1, {0, Min}, Outcome::Ok, {1, 1}},
        {-1, {Max, Max}, Outcome::Ok, {-2, 1}},
        {-1, {Min, Min}, Outcome::Ok, {-2, 1}},
        {Min, {0, 1}, Outcome::Ok, {Min, 1}},
        {Min, {0, -7}, Outcome::Ok, {Min, 1}},
        {Max, {0, Min}, Outcome::Ok, {Max, 1}},
        {Max - 1, {1, 1}, Outcome::Ok, {Max, 1}},
        {1, {Max - 1, Max}, Outcome::Overflow, {}},  // below 2, yet 4294967293/2147483647
        {Max, {1, 2}, Outcome::Overflow, {}},
        {Max, {1, 1}, Outcome::Overflow, {}},
        {Max, {Min, Min}, Outcome::Overflow, {}},
        {Min, {1, 1}, Outcome::Overflow, {}},
        {Min, {Min, 1}, Outcome::Overflow, {}},
        {Min, {1, Min}, Outcome::Overflow, {}},  // 2^62 + 1 over 2^31
        {Max, {Max, Max - 1}, Outcome::Overflow, {}},
        {1, {1, 0}, Outcome::DivisionByZero, {}},
        {0, {1, 0}, Outcome::DivisionByZero, {}},
    };
    for (const ToFractionRow& row : rows) {
        SCOPED_TRACE(Mixed(row.g, row.f));
        TBruch r = Untouched;
        // Overflow is judged on the reduced result: Min with 0/-7 is 7 * 2^31 over 7 and fits
        // again. The largest possible numerator, 2^31 * 2^31 + 2^31, still fits 64 bits. Unlike
        // the four operations, a zero denominator is a failure here, even with g = 0.
        EXPECT_EQ(E::GemischtZuBruch(row.g, row.f, r), row.outcome);
        EXPECT_EQ(r, row.outcome == Outcome::Ok ? row.result : Untouched);
    }
}

// ---- BruchZuGemischt ----------------------------------------------------

struct ToMixedRow {
    TBruch f;
    Outcome outcome;
    std::int32_t g;  // g and result only compared on Ok
    TBruch result;
};

// The truncated quotient takes the sign; the rest and the denominator are
// written by their size. A quotient of 0 leaves the reduced fraction as it is.
TEST(BruchZuGemischt, QuotientCarriesTheSign) {
    // -14/4 reduces to -7/2; 7 divided by 2 is 3 rest 1, so g is -3 and the rest {1, 2}. A whole
    // part of 0 cannot carry a sign, so -5/7 keeps it in the fraction. The reduction comes first,
    // which is why 6/3 leaves {0, 1} and not {0, 3}. Min / 1 fits, while Min / -1 would be 2^31.
    const ToMixedRow rows[] = {
        {{7, 2}, Outcome::Ok, 3, {1, 2}},
        {{-7, 2}, Outcome::Ok, -3, {1, 2}},
        {{7, -2}, Outcome::Ok, -3, {1, 2}},
        {{-7, -2}, Outcome::Ok, 3, {1, 2}},
        {{-6, -4}, Outcome::Ok, 1, {1, 2}},
        {{-14, 4}, Outcome::Ok, -3, {1, 2}},
        {{11, 4}, Outcome::Ok, 2, {3, 4}},
        {{6, 3}, Outcome::Ok, 2, {0, 1}},
        {{-6, 3}, Outcome::Ok, -2, {0, 1}},
        {{1, 1}, Outcome::Ok, 1, {0, 1}},
        {{5, 7}, Outcome::Ok, 0, {5, 7}},
        {{-5, 7}, Outcome::Ok, 0, {-5, 7}},
        {{5, -7}, Outcome::Ok, 0, {5, -7}},
        {{-10, -14}, Outcome::Ok, 0, {-5, -7}},
        {{0, 5}, Outcome::Ok, 0, {0, 5}},
        {{0, -5}, Outcome::Ok, 0, {0, -5}},
        {{Min, -2}, Outcome::Ok, 1073741824, {0, 1}},
        {{Min, 1}, Outcome::Ok, Min, {0, 1}},
        {{Min, 3}, Outcome::Ok, -715827882, {2, 3}},
        {{Min, Min}, Outcome::Ok, 1, {0, 1}},
        {{Max, Min}, Outcome::Ok, 0, {Max, Min}},
        {{Min, Max}, Outcome::Ok, -1, {1, Max}},
        {{Max, -2}, Outcome::Ok, -1073741823, {1, 2}},
        {{Min, -1}, Outcome::Overflow, 0, {}},
        {{3, 0}, Outcome::DivisionByZero, 0, {}},
        {{0, 0}, Outcome::DivisionByZero, 0, {}},
    };
    for (const ToMixedRow& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.f));
        std::int32_t g = UntouchedG;
        TBruch r = Untouched;
        EXPECT_EQ(E::BruchZuGemischt(row.f, g, r), row.outcome);
        if (row.outcome == Outcome::Ok) {
            // Comparing the joined text shows whole part and fraction together in one message.
            EXPECT_EQ(Mixed(g, r), Mixed(row.g, row.result));
        } else {
            // Checks both outputs, so a whole part stored before the failure was found would be
            // noticed.
            EXPECT_EQ(Mixed(g, r), Mixed(UntouchedG, Untouched));
        }
    }
}

// Turning a fraction into a mixed number and back gives its reduced value,
// and a mixed number with a whole part has a proper fraction part.
TEST(MixedNumber, RoundTripKeepsTheValue) {
    // From -40 to 40 covers the four combinations of signs, numerators of 0 and fractions on both
    // sides of 1.
    for (std::int32_t z = -40; z <= 40; ++z)
        for (std::int32_t n = -40; n <= 40; ++n) {
            // A zero denominator has no value to keep, and BruchZuGemischt refuses it.
            if (n == 0) continue;
            SCOPED_TRACE(std::to_string(z) + '/' + std::to_string(n));
            std::int32_t g = 0;
            TBruch part{};
            ASSERT_EQ(E::BruchZuGemischt({z, n}, g, part), Outcome::Ok);
            // Only a whole part other than 0 takes over the sign. With g = 0 the part may be
            // negative above or below, as in {5, -7}, and these bounds do not hold.
            if (g != 0) {
                EXPECT_GE(part.Z, 0);
                EXPECT_GT(part.N, 0);
                EXPECT_LT(part.Z, part.N);
            }
            TBruch back{};
            ASSERT_EQ(E::GemischtZuBruch(g, part, back), Outcome::Ok);
            // Compares by cross multiplication, since the signs may have moved: 7/-2 becomes -3
            // 1/2 and comes back as -7/2, and -7 * -2 equals 7 * 2.
            EXPECT_EQ(std::int64_t{back.Z} * n, std::int64_t{z} * back.N);
            TBruch reduced{};
            ASSERT_EQ(E::Kuerze({z, n}, reduced), Outcome::Ok);
            // Field by field equality can be asked only here, because without a whole part no sign
            // moves. For 7/-2 Kuerze keeps the sign below while the way back puts it above.
            if (g == 0) {
                EXPECT_EQ(back, reduced);
            }
        }
}

}  // namespace
