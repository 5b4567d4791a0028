#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CodeText.h"
#include "engine/Compiler.h"

namespace {

using namespace std::string_literals;
namespace E = MeinParserXY_Math;
using quotano_test::Disassemble;

std::string Repeated(const std::string& text, std::size_t count) {
    std::string result;
    for (std::size_t i = 0; i < count; ++i) result += text;
    return result;
}

// Keeps the output readable for rows of hundreds of characters. PrintToString adds quotes and
// escapes unprintable bytes; a term of 513 characters shows its first 30 and then "... (513
// characters)".
std::string ShortForm(const std::string& term) {
    if (term.size() <= 40) return testing::PrintToString(term);
    return testing::PrintToString(term.substr(0, 30)) + "... (" + std::to_string(term.size()) +
           " characters)";
}

struct Compiled {
    E::CompileError errNo;
    bool usesVar2;
    E::TermEngine engine;

    std::string Code() const {
        // CodeLen goes on counting after the buffer is full, up to 1286 in a row below, so it is
        // cut to the capacity: first() must not be asked for more than the span holds.
        const auto length = static_cast<std::size_t>(std::min(engine.CodeLen, E::CodeCapacity));
        return Disassemble(std::span(engine.CodeBuf).first(length));
    }
};

// usesVar2 and the engine are outputs of Compile. The default names are upper case although many
// rows write x and y, which works because names match in either case.
Compiled CompileTerm(const std::string& term, const char* var1 = "X", const char* var2 = "Y") {
    Compiled c{E::NoError, false, {}};
    c.errNo = E::Compile(c.engine, term, var1, var2, c.usesVar2);
    return c;
}

// A term with the outputs expected for it. Faulty terms have expected code too: "(2+" yields Push
// 2, Add, Stop.
struct TermRow {
    std::string term;
    std::string code;
    std::int32_t errNo;
    // Counted from 1, with 0 for no error. A term that ends too early is reported one behind its
    // last character: "(2+" has three characters and error position 4.
    std::int32_t errPos;
    bool usesVar2 = false;

    friend void PrintTo(const TermRow& row, std::ostream* os) { *os << ShortForm(row.term); }
};

class CompileTest : public testing::TestWithParam<TermRow> {};

// Comparing the code even after an error pins how the compiler carries on. For example, 2147483649
// is error 7 at position 1, yet its row expects the wrapped operand 2147483649 - 4294967296 =
// -2147483647.
TEST_P(CompileTest, CodeErrorAndPosition) {
    const TermRow& row = GetParam();
    const Compiled c = CompileTerm(row.term);
    EXPECT_EQ(c.Code(), row.code);
    EXPECT_EQ(c.errNo, row.errNo);
    EXPECT_EQ(c.engine.ErrPos, row.errPos);
    EXPECT_EQ(c.usesVar2, row.usesVar2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ValidTerms, CompileTest, testing::Values(
    TermRow{"2*3", "Push 2, Push 3, Mult, Stop", 0, 0},
    TermRow{"2+3*4", "Push 2, Push 3, Push 4, Mult, Add, Stop", 0, 0},
    TermRow{"2*3+4", "Push 2, Push 3, Mult, Push 4, Add, Stop", 0, 0},
    TermRow{"2-3-4", "Push 2, Push 3, Sub, Push 4, Sub, Stop", 0, 0},
    TermRow{"8/4/2", "Push 8, Push 4, Divi, Push 2, Divi, Stop", 0, 0},
    TermRow{"(2+3)*(4-1)", "Push 2, Push 3, Add, Push 4, Push 1, Sub, Mult, Stop", 0, 0},
    TermRow{"-2", "Push -2, Stop", 0, 0},
    TermRow{"2--3", "Push 2, Push -3, Sub, Stop", 0, 0},
    TermRow{"2*-3", "Push 2, Push -3, Mult, Stop", 0, 0},
    TermRow{"2+-x", "Push 2, LoadVar1, Neg, Add, Stop", 0, 0},
    TermRow{"Y", "LoadVar2, Stop", 0, 0, true},
    TermRow{"-x*y", "LoadVar1, Neg, LoadVar2, Mult, Stop", 0, 0, true},
    TermRow{"-(2+3)", "Push 2, Push 3, Add, Neg, Stop", 0, 0},
    TermRow{"-(-(2))", "Push 2, Neg, Neg, Stop", 0, 0},
    TermRow{"ABS(x-y)/2", "LoadVar1, LoadVar2, Sub, Abs, Push 2, Divi, Stop", 0, 0, true},
    TermRow{"-ABS(-2)", "Push -2, Abs, Neg, Stop", 0, 0},
    TermRow{"aBs(1)", "Push 1, Abs, Stop", 0, 0},
    TermRow{"0x1F", "Push 31, Stop", 0, 0},
    TermRow{"0X1f+1", "Push 31, Push 1, Add, Stop", 0, 0},
    TermRow{"-0x10", "Push -16, Stop", 0, 0},
    TermRow{"-2147483648", "Push -2147483648, Stop", 0, 0},
    TermRow{"2147483647+1", "Push 2147483647, Push 1, Add, Stop", 0, 0},
    TermRow{"00012", "Push 12, Stop", 0, 0},
    TermRow{std::string(254, '0') + "7", "Push 7, Stop", 0, 0}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(FaultyTerms, CompileTest, testing::Values(
    TermRow{"", "Stop", 6, 1},
    TermRow{"(2+", "Push 2, Add, Stop", 5, 4},
    TermRow{"2 +3", "Push 2, Stop", 2, 2},
    // A blank after a number is error 2 even behind an earlier error, whose
    // position stays.
    TermRow{"Q+2 ", "Push 2, Add, Stop", 2, 2},
    TermRow{"Q*2 +1", "Push 2, Mult, Stop", 2, 2},
    TermRow{"2)", "Push 2, Stop", 8, 2},
    TermRow{"x*", "LoadVar1, Mult, Stop", 6, 3},
    TermRow{"ABS5", "Push 5, Abs, Stop", 3, 4},
    TermRow{"ABS", "Abs, Stop", 6, 4},
    TermRow{"4.7", "Push 4, Stop", 2, 2},
    TermRow{"4,7", "Push 4, Stop", 2, 2},
    TermRow{"2x", "Push 2, Stop", 2, 2},
    TermRow{"2(3)", "Push 2, Stop", 2, 2},
    TermRow{"x(2)", "LoadVar1, Stop", 2, 2},
    TermRow{"(2)(3)", "Push 2, Stop", 2, 4},
    TermRow{"xy", "Stop", 4, 3},
    TermRow{"X1", "LoadVar1, Stop", 2, 2},
    TermRow{"+2", "Push 2, Add, Stop", 4, 1},
    TermRow{"--2", "Neg, Push 2, Sub, Stop", 4, 2},
    TermRow{"-", "Neg, Stop", 4, 2},
    TermRow{"2*-", "Push 2, Neg, Mult, Stop", 4, 4},
    TermRow{"2**3", "Push 2, Mult, Push 3, Mult, Stop", 4, 3},
    TermRow{"FOO(2)", "Stop", 2, 4},
    TermRow{"2+)", "Push 2, Add, Stop", 6, 3},
    TermRow{"()", "Stop", 6, 2},
    TermRow{"(", "Stop", 5, 2},
    TermRow{"((2)", "Push 2, Stop", 5, 5},
    TermRow{"(2))", "Push 2, Stop", 8, 4},
    TermRow{"(2 )", "Push 2, Stop", 8, 3},
    TermRow{" 2", "Stop", 2, 1},
    TermRow{"2147483648", "Push -2147483648, Stop", 7, 1},
    TermRow{"2147483649", "Push -2147483647, Stop", 7, 1},
    TermRow{"-2147483649", "Push 2147483647, Stop", 7, 2},
    TermRow{"3000000000", "Push 300000000, Stop", 2, 10},
    TermRow{"0x+1", "Push 0, Push 1, Add, Stop", 7, 1},
    TermRow{"0xG", "Push 0, Stop", 2, 1},
    TermRow{std::string(255, '0') + "7", "Push 0, Stop", 2, 256},
    TermRow{"(-2*3+1)*4.7", "Push -2, Push 3, Mult, Push 1, Add, Push 4, Mult, Stop", 2, 11}));
// clang-format on

// NUL is an ordinary character, never the end of the term, and a character
// above 127 other than the signs 0xB7 and 0xD7 is rejected wherever it
// stands (0xFF included, and 0xF7, the Latin-1 division sign).
// clang-format off
INSTANTIATE_TEST_SUITE_P(NulAndHighCharacters, CompileTest, testing::Values(
    TermRow{"\0"s, "Stop", 2, 1},
    TermRow{"2\0"s, "Push 2, Stop", 2, 2},
    TermRow{"x\0+1"s, "LoadVar1, Stop", 2, 2},
    TermRow{"2+\0"s, "Push 2, Add, Stop", 4, 3},
    TermRow{"(2\0)"s, "Push 2, Stop", 8, 3},
    TermRow{"ABS\0"s, "Abs, Stop", 2, 4},
    TermRow{"\xE4", "Stop", 2, 1},
    TermRow{"2\xE4", "Push 2, Stop", 2, 2},
    TermRow{"\xFF", "Stop", 2, 1},
    TermRow{"x\xFF", "LoadVar1, Stop", 2, 2},
    TermRow{"2*\xFF", "Push 2, Mult, Stop", 4, 3},
    TermRow{"1\xB2", "Push 1, Stop", 2, 2},
    TermRow{"2\xB6" "3", "Push 2, Stop", 2, 2},
    TermRow{"2\xB8" "3", "Push 2, Stop", 2, 2},
    TermRow{"2\xF7" "3", "Push 2, Stop", 2, 2},
    TermRow{"2\xD6" "3", "Push 2, Stop", 2, 2}));
// clang-format on

// ":" is "/" (but before a fraction, see ColonBeforeAFraction), and "·" and
// "×" (Latin-1 0xB7 and 0xD7) are "*": the term with the school signs
// compiles to the same code, listing, error and position as the one written
// with ASCII signs.
struct SchoolSignRow {
    std::string ascii;
    std::string school;

    friend void PrintTo(const SchoolSignRow& row, std::ostream* os) { *os << ShortForm(row.ascii); }
};

class SchoolSignTest : public testing::TestWithParam<SchoolSignRow> {};

// Needs no expected code of its own: the ASCII term is the reference, also where it is faulty.
// "2**3" is error 4 at position 3, so its counterpart must be as well.
TEST_P(SchoolSignTest, CompilesAsTheAsciiSign) {
    const SchoolSignRow& row = GetParam();
    // Two equal strings would make the comparisons below hold without testing a sign.
    ASSERT_NE(row.ascii, row.school);
    const Compiled ascii = CompileTerm(row.ascii);
    const Compiled school = CompileTerm(row.school);
    EXPECT_EQ(school.Code(), ascii.Code());
    EXPECT_EQ(school.engine.Listing, ascii.engine.Listing);
    // Code() stops at the capacity, so for long terms the length says more: 300 times "1*" and a
    // final "1" need 301 * 5 + 300 + 1 = 1806 bytes.
    EXPECT_EQ(school.engine.CodeLen, ascii.engine.CodeLen);
    EXPECT_EQ(school.errNo, ascii.errNo);
    EXPECT_EQ(school.engine.ErrPos, ascii.engine.ErrPos);
    EXPECT_EQ(school.usesVar2, ascii.usesVar2);
}

// These are strings of their own, joined with +, because a hex escape takes in the hex digits
// after it: "\xB73" would be one escape, not the sign and a 3.
const std::string Dot = "\xB7";
const std::string Cross = "\xD7";

// clang-format off
INSTANTIATE_TEST_SUITE_P(SchoolSigns, SchoolSignTest, testing::Values(
    SchoolSignRow{"3/4/(9/8)", "3/4:9/8"},
    SchoolSignRow{"3/4/9/8", "3:4:9:8"},
    SchoolSignRow{"1/(2/3)/4", "1:2/3/4"},
    SchoolSignRow{"2*3", "2" + Dot + "3"},
    SchoolSignRow{"2*3", "2" + Cross + "3"},
    SchoolSignRow{"1/2+1/3*3", "1:2+1:3" + Dot + "3"},
    SchoolSignRow{"x/-ABS(y)*(2-1)/3", "x:-ABS(y)" + Cross + "(2-1):3"},
    SchoolSignRow{"0x1F/3*0xA", "0x1F:3" + Dot + "0xA"},
    SchoolSignRow{"1/0", "1:0"},
    SchoolSignRow{"3/4 / 9/8", "3/4 : 9/8"},
    SchoolSignRow{"/3", ":3"},
    SchoolSignRow{"*3", Dot + "3"},
    SchoolSignRow{"2**3", "2" + Dot + Dot + "3"},
    SchoolSignRow{"2*/3", "2" + Cross + ":3"},
    SchoolSignRow{"(1/)", "(1:)"},
    SchoolSignRow{"1+2*", "1+2" + Cross},
    SchoolSignRow{"0x/1", "0x:1"},
    SchoolSignRow{"2147483648*1", "2147483648" + Dot + "1"},
    SchoolSignRow{"ABS/2", "ABS:2"},
    SchoolSignRow{"x(2)*3", "x(2)" + Dot + "3"},
    SchoolSignRow{Repeated("(1/", 257), Repeated("(1:", 257)},
    SchoolSignRow{Repeated("1*", 300) + "1", Repeated("1" + Cross, 300) + "1"}));
// clang-format on

// After ":" a constant (one minus sign allowed) directly followed by "/" and
// a constant is one fraction, the whole divisor: its code is that of the
// quotient with the fraction in parentheses. Everything else divides in
// order, and errors keep the positions the same characters have with "/".
// clang-format off
INSTANTIATE_TEST_SUITE_P(ColonBeforeAFraction, CompileTest, testing::Values(
    TermRow{"3/4:9/8", "Push 3, Push 4, Divi, Push 9, Push 8, Divi, Divi, Stop", 0, 0},
    TermRow{"6:3/4", "Push 6, Push 3, Push 4, Divi, Divi, Stop", 0, 0},
    TermRow{"1/2:-1/4", "Push 1, Push 2, Divi, Push -1, Push 4, Divi, Divi, Stop", 0, 0},
    TermRow{"1:2/3/4", "Push 1, Push 2, Push 3, Divi, Divi, Push 4, Divi, Stop", 0, 0},
    TermRow{"1+2:3/4*5", "Push 1, Push 2, Push 3, Push 4, Divi, Divi, Push 5, Mult, Add, Stop", 0, 0},
    TermRow{"-(1):0x10/2", "Push 1, Neg, Push 16, Push 2, Divi, Divi, Stop", 0, 0},
    TermRow{"1:2/0", "Push 1, Push 2, Push 0, Divi, Divi, Stop", 0, 0},
    TermRow{"3:4/x", "Push 3, Push 4, Divi, LoadVar1, Divi, Stop", 0, 0},
    TermRow{"12:3\xB7" "2", "Push 12, Push 3, Divi, Push 2, Mult, Stop", 0, 0},
    TermRow{"3/4/9/8", "Push 3, Push 4, Divi, Push 9, Divi, Push 8, Divi, Stop", 0, 0},
    TermRow{"1:2:3", "Push 1, Push 2, Divi, Push 3, Divi, Stop", 0, 0},
    TermRow{"1:2/-3", "Push 1, Push 2, Divi, Push -3, Divi, Stop", 0, 0},
    TermRow{"1:(2)/3", "Push 1, Push 2, Divi, Push 3, Divi, Stop", 0, 0},
    TermRow{"1:x/3", "Push 1, LoadVar1, Divi, Push 3, Divi, Stop", 0, 0},
    TermRow{"1:2/(3)", "Push 1, Push 2, Divi, Push 3, Divi, Stop", 0, 0},
    TermRow{"1:2/3x", "Push 1, Push 2, Push 3, Divi, Divi, Stop", 2, 6},
    TermRow{"1:2/2147483648", "Push 1, Push 2, Push -2147483648, Divi, Divi, Stop", 7, 5},
    TermRow{"1:2/", "Push 1, Push 2, Divi, Divi, Stop", 6, 5},
    TermRow{"1: 2/3", "Push 1, Divi, Stop", 4, 3},
    TermRow{"1:2 /3", "Push 1, Push 2, Divi, Stop", 2, 4},
    TermRow{"1:--2/3", "Push 1, Neg, Divi, Stop", 4, 4}));
// clang-format on

TEST(CompileColon, ColonDivisionsAreTheOffsetsOfTheDiviTypedAsColon) {
    const Compiled c = CompileTerm("1/2:3/4*5:6");
    EXPECT_EQ(c.Code(),
              "Push 1, Push 2, Divi, Push 3, Push 4, Divi, Divi, Push 5, Mult, Push 6, Divi, Stop");
    EXPECT_EQ(c.engine.ColonDivisions, (std::vector<std::int32_t>{22, 34}));
    EXPECT_TRUE(CompileTerm("1/2/3").engine.ColonDivisions.empty());

    E::TermEngine engine;
    bool usesVar2 = false;
    E::Compile(engine, "1:2", "X", "Y", usesVar2);
    E::Compile(engine, "1/2", "X", "Y", usesVar2);
    EXPECT_TRUE(engine.ColonDivisions.empty());
}

// Up to 256 nested parentheses or ABS arguments compile; the 257th level
// ends the compile with error 9 at the place where it opens, and nothing but
// the closing Stop follows the code emitted before it.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Nesting, CompileTest, testing::Values(
    TermRow{Repeated("(", 256) + "1" + Repeated(")", 256), "Push 1, Stop", 0, 0},
    TermRow{Repeated("-(", 256) + "1" + Repeated(")", 256),
            "Push 1" + Repeated(", Neg", 256) + ", Stop", 0, 0},
    TermRow{Repeated("ABS(", 256) + "1" + Repeated(")", 256),
            "Push 1" + Repeated(", Abs", 256) + ", Stop", 0, 0},
    TermRow{"1+" + Repeated("(", 257), "Push 1, Stop", 9, 259},
    TermRow{"y-2*" + Repeated("(", 257) + "1" + Repeated(")", 257), "LoadVar2, Push 2, Stop", 9,
            261, true},
    TermRow{"x/-ABS" + Repeated("(", 257), "LoadVar1, Stop", 9, 263},
    TermRow{"(1+2)*3-" + Repeated("-(", 257), "Push 1, Push 2, Add, Push 3, Mult, Stop", 9, 522}));
// clang-format on

// Every error number has its own message; NoError and numbers outside the
// table have none.
TEST(CompileErrors, MessageLookup) {
    EXPECT_EQ(E::fehlerText(E::NoError), "");
    std::set<std::string_view> messages;
    // Relies on consecutive error numbers, so an error added behind NestedTooDeeply needs this
    // bound and the count below changed.
    for (std::int32_t number = E::CodeBufferFull; number <= E::NestedTooDeeply; ++number) {
        const std::string_view message = E::fehlerText(static_cast<E::CompileError>(number));
        EXPECT_FALSE(message.empty()) << "error " << number;
        messages.insert(message);
    }
    // The set drops duplicates, so the sizes match only when no two errors share a text. The last
    // number serves as the count because numbering starts at 1.
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(E::NestedTooDeeply));
    // Ties one number to its text, which the loop above does not do: an unclosed parenthesis is
    // error 5.
    EXPECT_EQ(E::fehlerText(CompileTerm("(").errNo), "\")\" erwartet");
    // -1 and 10 lie just outside the table. The smallest value is written as a difference because
    // 2147483648 does not fit a 32-bit int.
    for (const std::int32_t outside : {-1, 10, 255, -2147483647 - 1})
        EXPECT_EQ(E::fehlerText(static_cast<E::CompileError>(outside)), "") << outside;
}

TEST(CompileVariables, NamesAreMatchedWithoutRegardToCase) {
    const Compiled lower = CompileTerm("X*y-ABS(x)", "x", "y");
    EXPECT_EQ(lower.errNo, 0);
    EXPECT_EQ(lower.Code(), "LoadVar1, LoadVar2, Mult, LoadVar1, Abs, Sub, Stop");
    EXPECT_TRUE(lower.usesVar2);

    // With the names exchanged, x is the second variable: the load instruction follows the
    // argument position, not the letter.
    const Compiled swapped = CompileTerm("x", "Y", "X");
    EXPECT_EQ(swapped.Code(), "LoadVar2, Stop");
    EXPECT_TRUE(swapped.usesVar2);
}

struct NestingErrorRow {
    std::string what;
    std::string term;
    std::int32_t errNo;
    std::int32_t errPos;
    // The full CodeLen, which may exceed the capacity; 1 means that Stop alone was emitted.
    std::int32_t codeLen;
};

// Passing the bound ends the compile with error 9; only the closing Stop is
// still emitted, and when the buffer ran full before, its refusal makes the
// number 1. As for every error, the first error keeps its position.
TEST(CompileNesting, TooDeepEndsTheCompile) {
    // Positions follow from the repeated piece: the 257th "ABS(" opens at 257 * 4 = 1028. For 512
    // times "x+" there are 512 loads and 511 Adds, and Stop is byte 1024, which just fits. In the
    // last row 204 pushes of 5 bytes take 1020 bytes, the 205th is refused at character 204 * 3 +
    // 1 = 613, and counting goes on to 257 * 5 + 1 = 1286.
    const NestingErrorRow rows[] = {
        {"257 parentheses", Repeated("(", 257) + "1" + Repeated(")", 257), 9, 257, 1},
        {"257 unclosed parentheses", Repeated("(", 257), 9, 257, 1},
        {"257 negated parentheses", Repeated("-(", 257) + "1" + Repeated(")", 257), 9, 514, 1},
        {"257 ABS", Repeated("ABS(", 257) + "1" + Repeated(")", 257), 9, 1028, 1},
        {"257 ABS, errors after", Repeated("ABS(", 257) + "1)+)x(" + Repeated(")", 300), 9, 1028,
         1},
        {"error 3 first", "ABS-" + Repeated("(", 257) + "1" + Repeated(")", 257), 9, 4, 1},
        {"Stop fills the buffer", Repeated("x+", 512) + Repeated("(", 257), 9, 1281, 1024},
        {"buffer full first", Repeated("1+(", 300) + "1" + Repeated(")", 300), 1, 613, 1286},
    };
    for (const NestingErrorRow& row : rows) {
        SCOPED_TRACE(row.what);
        const Compiled c = CompileTerm(row.term);
        EXPECT_EQ(c.errNo, row.errNo);
        EXPECT_EQ(c.engine.ErrPos, row.errPos);
        EXPECT_EQ(c.engine.CodeLen, row.codeLen);
        // With a length of 1286 the last counted byte lies outside the buffer, so there is no Stop
        // to look at.
        if (c.engine.CodeLen <= E::CodeCapacity) {
            EXPECT_EQ(c.engine.CodeBuf[static_cast<std::size_t>(c.engine.CodeLen - 1)], E::Stop);
        }
    }
}

struct LongTermRow {
    std::string what;
    std::string term;
    std::int32_t errNo;
    std::int32_t errPos;
};

TEST(CompileLongTerms, LongestTermsEndWithAnErrorNotACrash) {
    // The repeat counts give each term 32767 characters, such as 8191 * 4 + 3 for ABS. The flat
    // sum fails at its 171st constant: 171 pushes of 5 bytes and 170 Adds make 1025 bytes, one
    // more than fit, and that digit is character 341.
    const LongTermRow rows[] = {
        {"parentheses", Repeated("(", 32767), 9, 257},
        {"balanced parentheses", Repeated("(", 16383) + "1" + Repeated(")", 16383), 9, 257},
        {"negated parentheses", Repeated("-(", 16383) + "1", 9, 514},
        {"ABS", Repeated("ABS(", 8191) + "ABS", 9, 1028},
        {"ABS without parenthesis", Repeated("ABS-", 8191) + "ABS", 9, 4},
        {"constants in parentheses", Repeated("1+(", 10922) + "1", 1, 613},
        {"flat sum", Repeated("1+", 16383) + "1", 1, 341},
        {"long constant", std::string(32766, '0') + "7", 2, 256},
    };
    for (const LongTermRow& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(row.term.size(), 32767u);
        const Compiled c = CompileTerm(row.term);
        EXPECT_EQ(c.errNo, row.errNo);
        EXPECT_EQ(c.engine.ErrPos, row.errPos);
    }
}

// Random terms of the longest length, drawn mostly from the characters that
// open a level, keep the compiler's promises about its outputs.
TEST(CompileLongTerms, RandomLongTermsKeepTheResultContract) {
    // "(" is listed twice to be drawn twice as often. The NUL needs the s suffix: as a plain
    // literal it would convert to an empty string.
    const std::string pieces[] = {"(",          "(", "-(",  "ABS(", "ABS", ")", "1",
                                  "x",          "y", "+",   "-",    "*",   "/", "0x",
                                  "2147483648", " ", "\0"s, "\xFF", "Q"};
    // With a fixed seed and the same standard library the terms repeat in each run, so the round
    // number in the trace is enough to find a failing one again.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    for (int round = 0; round < 60; ++round) {
        std::string term;
        while (term.size() < 32767) term += pieces[pick(random)];
        // The last piece may overshoot, by up to nine characters with the ten-digit constant, and
        // is cut.
        term.resize(32767);
        SCOPED_TRACE("round " + std::to_string(round));
        const Compiled c = CompileTerm(term);
        EXPECT_GE(c.errNo, 0);
        EXPECT_LE(c.errNo, 9);
        // An error without a position breaks the contract, and so does a position without an
        // error.
        EXPECT_EQ(c.errNo == 0, c.engine.ErrPos == 0);
        EXPECT_GE(c.engine.ErrPos, 0);
        // One behind the last character, 32767 + 1, is the furthest position, for a term that ends
        // too early.
        EXPECT_LE(c.engine.ErrPos, 32768);
    }
}

}  // namespace
