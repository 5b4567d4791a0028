/*
 * Checks how text becomes a 32-bit integer. ScanneZahl reads as far as it can and gives a value
 * with a stop position, which is 0 when the whole text was a number. LiesZahl accepts only such
 * whole texts and otherwise reports failure with the value 0. The tables cover decimal and
 * hexadecimal forms, the limits of 32 bits, and characters that are neither digit, sign nor blank.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "engine/IntegerText.h"

namespace {

using namespace std::string_literals;
using MeinParserXY_Math::LiesZahl;
using MeinParserXY_Math::ScanneZahl;

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

struct ScanRow {
    // A std::string so that a NUL can be part of the text; the rows with a NUL need the s suffix,
    // because a plain literal would end at the first one.
    std::string text;
    // After a stop inside the text this holds the digits read so far, without the sign: "-12a"
    // gives 12.
    std::int32_t value;
    // Counts from 1, so "12 " stops at 3. Missing digits give the position behind the end, 2 for
    // "-", and one more after a bare hexadecimal prefix, 3 for "$".
    std::int32_t stopPos;

    // PrintToString adds quotes and escapes, which makes blanks, NUL and bytes above 127 visible
    // in messages.
    friend void PrintTo(const ScanRow& row, std::ostream* os) {
        *os << testing::PrintToString(row.text);
    }
};

class ScanneZahlTest : public testing::TestWithParam<ScanRow> {};

// A decimal number may wrap once at its tenth digit: "2147483648" gives Min and stops at 11,
// behind the end. In "99999999999" the nine digits read already exceed Max / 10, so it stops at
// the tenth with 999999999. Hexadecimal takes eight digits after leading zeros as a bit pattern,
// so "$FFFFFFFF" is -1 and "$100000000" stops at its ninth digit, position 10.
TEST_P(ScanneZahlTest, ValueAndStopPosition) {
    const ScanRow& row = GetParam();
    const auto scan = ScanneZahl(row.text);
    EXPECT_EQ(scan.value, row.value);
    EXPECT_EQ(scan.stopPos, row.stopPos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimal, ScanneZahlTest, testing::Values(
    ScanRow{"", 0, 1},
    ScanRow{"0", 0, 0},
    ScanRow{"-0", 0, 0},
    ScanRow{"+0", 0, 0},
    ScanRow{" -12", -12, 0},
    ScanRow{"  +7", 7, 0},
    ScanRow{"12 ", 12, 3},
    ScanRow{"   ", 0, 4},
    ScanRow{"-", 0, 2},
    ScanRow{"- 5", 0, 2},
    ScanRow{"--5", 0, 2},
    ScanRow{"+-5", 0, 2},
    ScanRow{"-12a", 12, 4},
    ScanRow{"12.5", 12, 3},
    ScanRow{"1e3", 1, 2},
    ScanRow{"\t12", 0, 1},
    ScanRow{"2147483647", Max, 0},
    ScanRow{"2147483648", Min, 11},
    ScanRow{"2147483649", Min + 1, 11},
    ScanRow{"-2147483648", Min, 0},
    ScanRow{"-2147483649", Max, 12},
    ScanRow{"21474836470", Max, 11},
    ScanRow{"99999999999", 999999999, 10},
    ScanRow{"0000000000000000000000012", 12, 0}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Hexadecimal, ScanneZahlTest, testing::Values(
    ScanRow{"$", 0, 3},
    ScanRow{"0x", 0, 4},
    ScanRow{"-0x", 0, 5},
    ScanRow{"-$", 0, 4},
    ScanRow{"-x", 0, 4},
    ScanRow{" $", 0, 4},
    ScanRow{"x1f", 31, 0},
    ScanRow{"X1F", 31, 0},
    ScanRow{"0x1f", 31, 0},
    ScanRow{"0X1F", 31, 0},
    ScanRow{"$1F", 31, 0},
    ScanRow{"$aBcD", 0xABCD, 0},
    ScanRow{"-0x10", -16, 0},
    ScanRow{"+$10", 16, 0},
    ScanRow{"$FFFFFFFF", -1, 0},
    ScanRow{"-$FFFFFFFF", 1, 0},
    ScanRow{"$80000000", Min, 0},
    ScanRow{"-$80000000", Min, 0},
    ScanRow{"-$80000001", Max, 0},
    ScanRow{"$000000000FFFFFFFF", -1, 0},
    ScanRow{"$100000000", 268435456, 10},
    ScanRow{"0x123456789", 0x12345678, 11},
    ScanRow{"$1G", 1, 3},
    ScanRow{"$ 1", 0, 2},
    ScanRow{"00x1", 0, 3}));
// clang-format on

// The compiler appends a "?" to learn where a constant ends.
// clang-format off
INSTANTIATE_TEST_SUITE_P(WithRejectedTail, ScanneZahlTest, testing::Values(
    ScanRow{"1?", 1, 2},
    ScanRow{"0x1F?", 31, 5},
    ScanRow{"2147483647?", Max, 11},
    ScanRow{"2147483648?", Min, 11},
    ScanRow{"99999999999?", 999999999, 10},
    ScanRow{"0x?", 0, 3},
    ScanRow{"3A?", 3, 2}));
// clang-format on

// NUL is an ordinary character here, and nothing above 127 is a digit, a
// sign or a blank, whatever letter it stands for in the code page.
// clang-format off
INSTANTIATE_TEST_SUITE_P(NulAndHighCharacters, ScanneZahlTest, testing::Values(
    ScanRow{"\0"s, 0, 1},
    ScanRow{"1\0"s, 1, 2},
    ScanRow{"\0"s "1", 0, 1},
    ScanRow{"12\0"s "3", 12, 3},
    ScanRow{"$1\0"s, 1, 3},
    ScanRow{"1\xE4", 1, 2},
    ScanRow{"12\x80", 12, 3},
    ScanRow{"\xB2", 0, 1},
    ScanRow{"\xA0" "5", 0, 1},
    ScanRow{"-\xFF", 0, 2},
    ScanRow{"$\xC1", 0, 2}));
// clang-format on

struct LiesRow {
    std::string text;
    // True means failure, the way LiesZahl returns it.
    bool failed;
    std::int32_t value;

    friend void PrintTo(const LiesRow& row, std::ostream* os) {
        *os << testing::PrintToString(row.text);
    }
};

class LiesZahlTest : public testing::TestWithParam<LiesRow> {};

TEST_P(LiesZahlTest, WholeTextOrFailureWithZero) {
    const LiesRow& row = GetParam();
    // Neither 0 nor an expected value, so a failure that leaves the variable alone is noticed. The
    // 0 by itself does not mean failure, since the text "0" gives it too.
    std::int32_t value = 99;
    EXPECT_EQ(LiesZahl(row.text, value), row.failed);
    EXPECT_EQ(value, row.value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, LiesZahlTest, testing::Values(
    LiesRow{"12", false, 12},
    LiesRow{"-2147483648", false, Min},
    LiesRow{"$FFFFFFFF", false, -1},
    LiesRow{"0", false, 0},
    LiesRow{"12 ", true, 0},
    LiesRow{"", true, 0},
    LiesRow{"2147483648", true, 0},
    LiesRow{"$", true, 0},
    LiesRow{"-12a", true, 0},
    LiesRow{"12\0"s, true, 0},
    LiesRow{"1\xE4", true, 0}));
// clang-format on

}  // namespace
