// Feeds arbitrary bytes through everything that reads text: the integer
// scan, a field read (compile with "X"/"Y", integer evaluation) and the
// term panel (compile with "x"/"y", fraction evaluation), all over one
// engine state that lives as long as the process, as in the program.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Compiler.h"
#include "engine/Evaluators.h"
#include "engine/IntegerText.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace MeinParserXY_Math;

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

struct Compiled {
    CompileError errNo;
    std::int32_t errPos;
    std::int32_t codeLen;
    std::array<std::uint8_t, CodeCapacity> code;
};

void CheckScan(std::string_view text) {
    const ScanResult scan = ScanneZahl(text);
    FUZZ_REQUIRE(scan.stopPos >= 0);
    FUZZ_REQUIRE(static_cast<std::size_t>(scan.stopPos) <= text.size() + 2);

    std::int32_t value = -1;
    const bool failed = LiesZahl(text, value);
    FUZZ_REQUIRE(failed == (scan.stopPos != 0));
    FUZZ_REQUIRE(value == (failed ? 0 : scan.value));
}

Compiled CompileChecked(TermEngine& engine, std::string_view text, std::string_view var1,
                        std::string_view var2) {
    bool usesVar2 = false;
    const CompileError errNo = Compile(engine, text, var1, var2, usesVar2);
    FUZZ_REQUIRE(errNo >= NoError && errNo <= NestedTooDeeply);
    FUZZ_REQUIRE((errNo == NoError) == (engine.ErrPos == 0));
    FUZZ_REQUIRE(engine.ErrPos >= 0);
    FUZZ_REQUIRE(static_cast<std::size_t>(engine.ErrPos) <= text.size() + 1);
    // Once one byte is refused, the closing Stop is refused too and its error
    // comes last.
    FUZZ_REQUIRE((errNo == CodeBufferFull) == (engine.CodeLen > CodeCapacity));
    FUZZ_REQUIRE(engine.CodeLen >= 1);
    if (engine.CodeLen <= CodeCapacity)
        FUZZ_REQUIRE(engine.CodeBuf[static_cast<std::size_t>(engine.CodeLen - 1)] == Stop);
    return {errNo, engine.ErrPos, engine.CodeLen, engine.CodeBuf};
}

// The listing without its last line.
std::string_view WithoutLastLine(std::string_view listing) {
    const std::size_t end = listing.rfind("\r\n", listing.size() - 3);
    return listing.substr(0, end == std::string_view::npos ? 0 : end + 2);
}

// The listing before the line of its last LoadVar1.
std::string_view BeforeLastLoad(std::string_view listing) {
    const std::size_t load = listing.rfind("          LoadVar1");
    FUZZ_REQUIRE(load != std::string_view::npos);
    const std::size_t end = listing.rfind("\r\n", load);
    return listing.substr(0, end == std::string_view::npos ? 0 : end + 2);
}

bool EndsWithAbs(std::string_view text) {
    if (text.size() < 3) return false;
    std::string end(text.substr(text.size() - 3));
    for (char& c : end)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return end == "ABS";
}

// Whether the text's first `length` bytes, followed by "Q", end the compile
// with error 9. The compile reads one character at a time, so this holds
// exactly from the length that takes in the character whose reading passed
// the nesting bound: "Q" opens no level and, being a letter, leaves no ABS
// bare. A prefix cut off alone would not do: "ABSF" cut to "ABS" is a bare
// ABS and can pass the bound where the whole text does not.
bool AbortsWithin(TermEngine& scratch, std::string_view text, std::size_t length) {
    std::string probe(text.substr(0, length));
    probe += 'Q';
    bool usesVar2 = false;
    return Compile(scratch, probe, "X", "Y", usesVar2) == NestedTooDeeply;
}

// A compile that ended with error 9 emitted what the text before the level
// that passed the bound emitted, and then only Stop. That level opens at a
// factor's start, with a "(" (after ABS or not) or with a bare ABS (the
// abort comes as the character after it is read, or the end of the text);
// with the variable X in place of that "(" and that ABS, the same text emits
// the same code up to the variable's load. (Not a constant: after ":" and
// "4/" a constant would make the divisor the fraction 4/0.) The position is the first
// error's: one found before the level, else the abort's own. The compile
// goes on after other errors, so that first error may lie far before.
void CheckNestingAbort(std::string_view text, std::int32_t errPos, const std::string& listing) {
    static TermEngine scratch;
    std::size_t without = 0;
    std::size_t with = text.size() + 1;
    while (with - without > 1) {
        const std::size_t middle = without + (with - without) / 2;
        if (AbortsWithin(scratch, text, middle))
            with = middle;
        else
            without = middle;
    }
    const std::size_t abortPos = with;
    std::string replaced(text.substr(0, abortPos - 1));
    const bool paren = abortPos <= text.size() && text[abortPos - 1] == '(';
    const bool abs = EndsWithAbs(replaced);
    FUZZ_REQUIRE(paren || abs);
    if (abs) replaced.resize(replaced.size() - 3);
    const auto factorStart = static_cast<std::int32_t>(replaced.size()) + 1;
    replaced += 'X';
    bool usesVar2 = false;
    (void)Compile(scratch, replaced, "X", "Y", usesVar2);
    FUZZ_REQUIRE(WithoutLastLine(listing) == BeforeLastLoad(scratch.Listing));
    const bool errorBefore = scratch.ErrPos != 0 && scratch.ErrPos < factorStart;
    FUZZ_REQUIRE(errPos == (errorBefore ? scratch.ErrPos : static_cast<std::int32_t>(abortPos)));
}

std::span<const std::uint8_t> CompiledCode(const TermEngine& engine) {
    return {engine.CodeBuf.data(), static_cast<std::size_t>(engine.CodeLen)};
}

void CheckReduced(const TBruch& r) {
    TBruch again{};
    FUZZ_REQUIRE(Kuerze(r, again) == Outcome::Ok);
    FUZZ_REQUIRE(again == r);
}

// A compiled code must run to its Stop within CodeLen bytes, whatever the
// variables hold.
void CheckCompiledCode(const TermEngine& engine) {
    const std::span<const std::uint8_t> code = CompiledCode(engine);
    for (const auto& [var1, var2] : {std::pair{0, 0}, std::pair{Min32, -1}}) {
        std::int32_t value = 0;
        FUZZ_REQUIRE(RechneInt(code, var1, var2, value) != Outcome::InvalidCode);
        TBruch fraction{};
        const Outcome outcome = RechneBruch(code, var1, var2, fraction);
        FUZZ_REQUIRE(outcome != Outcome::InvalidCode);
        if (outcome == Outcome::Ok) CheckReduced(fraction);
    }
}

// The program never evaluates after a failed compile; the evaluators must
// still stay inside the buffer when handed what the compile left there.
void RunStaleBuffer(const TermEngine& engine) {
    std::int32_t value = 0;
    (void)RechneInt(engine.CodeBuf, 0, 0, value);
    TBruch fraction{};
    if (RechneBruch(engine.CodeBuf, 0, 0, fraction) == Outcome::Ok) CheckReduced(fraction);
}

void CheckCompileAndRun(TermEngine& engine, std::string_view text) {
    // Field read: upper-case variable names, integer evaluation.
    const Compiled upper = CompileChecked(engine, text, "X", "Y");
    if (upper.errNo == NestedTooDeeply) CheckNestingAbort(text, upper.errPos, engine.Listing);
    if (upper.errNo == NoError) {
        std::int32_t value = 0;
        FUZZ_REQUIRE(RechneInt(CompiledCode(engine), 0, 0, value) != Outcome::InvalidCode);
    } else {
        RunStaleBuffer(engine);
    }

    // Term panel: the text goes through TermText, lower-case names,
    // fraction evaluation.
    engine.TermText.assign(text);
    const Compiled lower = CompileChecked(engine, engine.TermText, "x", "y");
    FUZZ_REQUIRE(lower.errNo == upper.errNo);
    FUZZ_REQUIRE(lower.errPos == upper.errPos);
    FUZZ_REQUIRE(lower.codeLen == upper.codeLen);
    const auto stored = static_cast<std::size_t>(std::min(lower.codeLen, CodeCapacity));
    FUZZ_REQUIRE(std::equal(lower.code.begin(),
                            lower.code.begin() + static_cast<std::ptrdiff_t>(stored),
                            upper.code.begin()));
    if (lower.errNo == NoError)
        CheckCompiledCode(engine);
    else
        RunStaleBuffer(engine);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TermEngine engine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckScan(text);
    CheckCompileAndRun(engine, text);
    return 0;
}
