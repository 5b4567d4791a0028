#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CodeText.h"
#include "engine/ByteCode.h"
#include "engine/CodeEmitter.h"
#include "engine/Compiler.h"

namespace {

namespace E = MeinParserXY_Math;
using quotano_test::Disassemble;

// count copies of operand joined by "+"
std::string Sum(const std::string& operand, int count) {
    std::string term = operand;
    for (int i = 1; i < count; ++i) term += "+" + operand;
    return term;
}

std::string OpLine(const std::string& index, const std::string& name) {
    return index + std::string(10, ' ') + name + std::string(20 - name.size(), ' ') + "\r\n";
}

std::string OperandLine(const std::string& index, const std::string& value) {
    return index + std::string(10, ' ') + value + "\r\n";
}

// The end of a listing, as long as the expected text, for a readable failure.
std::string Tail(const std::string& listing, const std::string& expected) {
    return listing.size() < expected.size() ? listing
                                            : listing.substr(listing.size() - expected.size());
}

struct CompileOutput {
    E::CompileError errNo;
    bool usesVar2 = false;
};

CompileOutput CompileX(E::TermEngine& engine, const std::string& term) {
    CompileOutput out{};
    out.errNo = E::Compile(engine, term, "X", "Y", out.usesVar2);
    return out;
}

TEST(ByteCode, OpcodesAndPushOperandEncoding) {
    E::TermEngine engine;
    ASSERT_EQ(CompileX(engine, "-ABS(x-y)+2*x/x").errNo, 0);
    ASSERT_EQ(engine.CodeLen, 16);
    EXPECT_EQ((std::vector<std::uint8_t>(engine.CodeBuf.begin(), engine.CodeBuf.begin() + 16)),
              (std::vector<std::uint8_t>{0, 1, 4, 7, 8, 2, 2, 0, 0, 0, 0, 5, 0, 6, 3, 9}));

    std::array<std::uint8_t, 16> code{};
    std::int32_t codeLen = 0;
    std::string listing;
    E::CodeEmitter emitter(code, 16, codeLen, listing);
    ASSERT_TRUE(emitter.EmitOp(E::Push));
    ASSERT_TRUE(emitter.EmitInt(-3));
    ASSERT_TRUE(emitter.EmitOp(E::Push));
    ASSERT_TRUE(emitter.EmitInt(-2147483647 - 1));
    EXPECT_EQ(codeLen, 10);
    EXPECT_EQ(
        (std::vector<std::uint8_t>(code.begin(), code.begin() + 10)),
        (std::vector<std::uint8_t>{0x02, 0xFD, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 0x80}));
    EXPECT_EQ(listing, OpLine("  0", "Push") + OperandLine("  1", "-3") + OpLine("  5", "Push") +
                           OperandLine("  6", "-2147483648"));
}

TEST(ByteCode, CodeBytesAndListingOfTwoTimesThree) {
    E::TermEngine engine;
    const CompileOutput out = CompileX(engine, "2*3");
    EXPECT_EQ(out.errNo, 0);
    EXPECT_EQ(engine.ErrPos, 0);
    ASSERT_EQ(engine.CodeLen, 12);
    EXPECT_EQ((std::vector<std::uint8_t>(engine.CodeBuf.begin(), engine.CodeBuf.begin() + 12)),
              (std::vector<std::uint8_t>{0x02, 0x02, 0x00, 0x00, 0x00, 0x02, 0x03, 0x00, 0x00, 0x00,
                                         0x05, 0x09}));
    EXPECT_EQ(engine.Listing, OpLine("  0", "Push") + OperandLine("  1", "2") +
                                  OpLine("  5", "Push") + OperandLine("  6", "3") +
                                  OpLine(" 10", "Mult") + OpLine(" 11", "Stop"));
    EXPECT_EQ(engine.Listing.substr(0, 35), "  0          Push                \r\n");
}

// An opcode fits while CodeLen < capacity, an operand only while
// CodeLen + 4 < capacity; a refused emission is still counted and listed.
struct EmitRow {
    std::int32_t capacity;
    std::int32_t codeLen;
    bool opFits;
    bool operandFits;
};

TEST(CodeEmitter, RefusesWhatDoesNotFitButCountsAndListsIt) {
    const EmitRow rows[] = {
        // the operand follows the opcode, so it lands at CodeLen + 1
        {10, 0, true, true},    {10, 4, true, true},    {10, 5, true, false}, {10, 9, true, false},
        {10, 10, false, false}, {10, 11, false, false}, {0, 0, false, false},
    };
    for (const EmitRow& row : rows) {
        SCOPED_TRACE("capacity " + std::to_string(row.capacity) + ", CodeLen " +
                     std::to_string(row.codeLen));
        std::array<std::uint8_t, 16> code;
        code.fill(0xEE);
        std::string listing = "old\r\n";
        std::int32_t codeLen = row.codeLen;
        E::CodeEmitter emitter(code, row.capacity, codeLen, listing);

        EXPECT_EQ(emitter.EmitOp(E::Neg), row.opFits);
        EXPECT_EQ(codeLen, row.codeLen + 1);
        EXPECT_EQ(emitter.EmitInt(0x01020304), row.operandFits);
        EXPECT_EQ(codeLen, row.codeLen + 5);

        std::array<std::uint8_t, 16> expected;
        expected.fill(0xEE);
        const auto at = static_cast<std::size_t>(row.codeLen);
        if (row.opFits) expected[at] = E::Neg;
        if (row.operandFits) {
            expected[at + 1] = 0x04;
            expected[at + 2] = 0x03;
            expected[at + 3] = 0x02;
            expected[at + 4] = 0x01;
        }
        EXPECT_EQ(code, expected);
        const std::string index = (row.codeLen < 10 ? "  " : " ") + std::to_string(row.codeLen);
        const std::string next =
            (row.codeLen + 1 < 10 ? "  " : " ") + std::to_string(row.codeLen + 1);
        EXPECT_EQ(listing, "old\r\n" + OpLine(index, "Neg") + OperandLine(next, "16909060"));
    }
}

struct CapacityRow {
    std::int32_t capacity;
    std::size_t spanSize;
    std::int32_t errNo;
    std::int32_t errPos;
};

// The buffer takes what fits into the smaller of the capacity and the span;
// the bytes behind the span stay as they were.
TEST(ByteCode, CompileIntoSmallerCapacity) {
    // 2*3 needs 12 bytes; its second operand lies at indices 6 to 9.
    const CapacityRow rows[] = {
        {12, 16, 0, 0}, {11, 16, 1, 4}, {10, 16, 1, 3}, {0, 16, 1, 1}, {1024, 8, 1, 3},
    };
    for (const CapacityRow& row : rows) {
        SCOPED_TRACE("capacity " + std::to_string(row.capacity) + ", span of " +
                     std::to_string(row.spanSize));
        std::array<std::uint8_t, 16> code;
        code.fill(0xEE);
        std::int32_t errPos = -1;
        std::int32_t codeLen = -1;
        std::string listing;
        bool usesVar2 = true;
        EXPECT_EQ(E::Compile("2*3", "X", "Y", usesVar2, std::span(code).first(row.spanSize),
                             row.capacity, errPos, codeLen, listing),
                  row.errNo);
        EXPECT_EQ(errPos, row.errPos);
        EXPECT_EQ(codeLen, 12);
        EXPECT_FALSE(usesVar2);
        EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 6);
        EXPECT_TRUE(std::all_of(code.begin() + static_cast<std::ptrdiff_t>(row.spanSize),
                                code.end(), [](std::uint8_t byte) { return byte == 0xEE; }));
    }
}

TEST(ByteCodeBuffer, FiveHundredTwelveVariablesFillItExactly) {
    E::TermEngine engine;
    const std::string term = Sum("x", 512);
    ASSERT_EQ(term.size(), 1023u);
    EXPECT_EQ(CompileX(engine, term).errNo, 0);
    EXPECT_EQ(engine.ErrPos, 0);
    EXPECT_EQ(engine.CodeLen, 1024);
    EXPECT_EQ(engine.CodeBuf[1022], E::Add);
    EXPECT_EQ(engine.CodeBuf[1023], E::Stop);
}

TEST(ByteCodeBuffer, FiveHundredThirteenVariablesOverflowAtTheEnd) {
    E::TermEngine engine;
    const std::string term = Sum("x", 513);
    ASSERT_EQ(term.size(), 1025u);
    EXPECT_EQ(CompileX(engine, term).errNo, 1);
    EXPECT_EQ(engine.ErrPos, 1026);
    EXPECT_EQ(engine.CodeLen, 1026);
    EXPECT_EQ(engine.CodeBuf[1023], E::LoadVar1);
    const std::string end = OpLine("1024", "Add") + OpLine("1025", "Stop");
    EXPECT_EQ(Tail(engine.Listing, end), end);
}

TEST(ByteCodeBuffer, OneHundredSeventyConstantsFit) {
    E::TermEngine engine;
    const std::string term = Sum("1", 170);
    ASSERT_EQ(term.size(), 339u);
    EXPECT_EQ(CompileX(engine, term).errNo, 0);
    EXPECT_EQ(engine.ErrPos, 0);
    EXPECT_EQ(engine.CodeLen, 1020);
    EXPECT_EQ(engine.CodeBuf[1019], E::Stop);
}

TEST(ByteCodeBuffer, RefusedOperandLeavesItsBytesAlone) {
    E::TermEngine engine;
    engine.CodeBuf.fill(0xEE);
    const std::string term = Sum("1", 171);
    ASSERT_EQ(term.size(), 341u);
    EXPECT_EQ(CompileX(engine, term).errNo, 1);
    EXPECT_EQ(engine.ErrPos, 341);
    EXPECT_EQ(engine.CodeLen, 1026);
    EXPECT_EQ(engine.CodeBuf[1018], E::Add);
    EXPECT_EQ(engine.CodeBuf[1019], E::Push);
    for (std::size_t i = 1020; i < 1024; ++i) EXPECT_EQ(engine.CodeBuf[i], 0xEE) << "index " << i;
    const std::string end =
        OperandLine("1020", "1") + OpLine("1024", "Add") + OpLine("1025", "Stop");
    EXPECT_EQ(Tail(engine.Listing, end), end);
}

TEST(ByteCodeBuffer, ShorterCodeLeavesOlderBytesBehindIt) {
    E::TermEngine engine;
    ASSERT_EQ(CompileX(engine, Sum("1", 170)).errNo, 0);
    const E::CodeBuffer before = engine.CodeBuf;

    ASSERT_EQ(CompileX(engine, "2*3").errNo, 0);
    EXPECT_EQ(engine.CodeLen, 12);
    EXPECT_EQ(Disassemble(std::span(engine.CodeBuf).first(12)), "Push 2, Push 3, Mult, Stop");
    EXPECT_TRUE(std::equal(engine.CodeBuf.begin() + 12, engine.CodeBuf.end(), before.begin() + 12));
}

TEST(ByteCodeBuffer, EveryCompileStartsAFreshListingAndErrorPosition) {
    E::TermEngine engine;
    ASSERT_EQ(CompileX(engine, "(").errNo, 5);
    ASSERT_NE(engine.ErrPos, 0);
    EXPECT_EQ(CompileX(engine, "7").errNo, 0);
    EXPECT_EQ(engine.ErrPos, 0);
    EXPECT_EQ(engine.CodeLen, 6);
    EXPECT_EQ(engine.Listing,
              OpLine("  0", "Push") + OperandLine("  1", "7") + OpLine("  5", "Stop"));
}

}  // namespace
