/*
 * Runs the same byte codes through RechneInt and RechneBruch to check the rules of the stack
 * machine itself rather than the arithmetic. Two small adapter types give both evaluators one
 * interface, and GoogleTest builds each typed test once for each of them. The cases cover
 * malformed code, reading at the very end of the code, which bytes end a run, and the depth of the
 * stack.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "CodeText.h"
#include "CodeVorSperrseite.h"
#include "engine/ByteCode.h"
#include "engine/Evaluators.h"

namespace {

namespace E = MeinParserXY_Math;
using E::Outcome;
using quotano_test::Assemble;
using quotano_test::CodeVorSperrseite;

// Both evaluators run the one stack machine; every case here runs through both.
struct Ganzzahlig {
    using Wert = std::int32_t;
    static constexpr Wert Unberuehrt = 4711;
    static Wert ganz(std::int32_t n) { return n; }
    static Outcome rechne(std::span<const std::uint8_t> code, std::int32_t var1, Wert& ergebnis) {
        // The second variable is fixed at 0, since the codes in these tests load only the first.
        return E::RechneInt(code, var1, 0, ergebnis);
    }
};

struct Gebrochen {
    using Wert = E::TBruch;
    static constexpr Wert Unberuehrt{4711, 815};
    // A whole number is n over 1, so one expected integer serves both evaluators.
    static Wert ganz(std::int32_t n) { return {n, 1}; }
    static Outcome rechne(std::span<const std::uint8_t> code, std::int32_t var1, Wert& ergebnis) {
        return E::RechneBruch(code, var1, 0, ergebnis);
    }
};

struct AuswertungsName {
    template <class T>
    static std::string GetName(int) {
        // GoogleTest asks for this name when it registers each type. Whatever is not Ganzzahlig is
        // called RechneBruch, so a third type would need a case of its own.
        return std::is_same_v<T, Ganzzahlig> ? "RechneInt" : "RechneBruch";
    }
};

template <class Auswertung>
class StackMachineTest : public testing::Test {};

using Auswertungen = testing::Types<Ganzzahlig, Gebrochen>;
TYPED_TEST_SUITE(StackMachineTest, Auswertungen, AuswertungsName);

// Codes the compiler never produces end with InvalidCode, deliver no value
// and stay inside the code: each one ends where the readable memory ends.
TYPED_TEST(StackMachineTest, InvalidCodeDeliversNoValue) {
    // Cut after 1, 2 and 4 bytes below to end the code early. Even uncut it is invalid, because no
    // Stop follows.
    const std::vector<std::uint8_t> push1 = Assemble("Push 1");
    const std::vector<std::vector<std::uint8_t>> codes = {
        {},
        Assemble("Stop"),
        Assemble("Push 1, Add, Stop"),
        Assemble("Push 1, Divi, Stop"),
        Assemble("Abs, Stop"),
        Assemble("Neg, Stop"),
        push1,
        {push1.begin(), push1.begin() + 1},
        {push1.begin(), push1.begin() + 2},
        {push1.begin(), push1.begin() + 4},
        Assemble("Push 2, Push 3, Mult"),
    };
    for (const std::vector<std::uint8_t>& bytes : codes) {
        SCOPED_TRACE(quotano_test::Disassemble(bytes));
        // Behind the bytes of an ordinary vector there may be more readable memory, where a read
        // past the end would go unnoticed.
        const CodeVorSperrseite code(bytes);
        typename TypeParam::Wert result = TypeParam::Unberuehrt;
        EXPECT_EQ(TypeParam::rechne(code.code(), 0, result), Outcome::InvalidCode);
        EXPECT_EQ(result, TypeParam::Unberuehrt);
    }
}

TYPED_TEST(StackMachineTest, CodeAtTheEndOfTheReadableMemoryRuns) {
    // The counterpart to the invalid codes: the check against the end must not refuse the last
    // byte, and 6 - 4 gives 2.
    const CodeVorSperrseite code(Assemble("Push 6, Push 4, Sub, Stop"));
    typename TypeParam::Wert result = TypeParam::Unberuehrt;
    EXPECT_EQ(TypeParam::rechne(code.code(), 0, result), Outcome::Ok);
    EXPECT_EQ(result, TypeParam::ganz(2));
}

TYPED_TEST(StackMachineTest, EveryByteFromNineUpEndsTheRun) {
    // 9 is the lowest such byte, and 128 and 255 would turn negative if the machine treated code
    // bytes as signed.
    for (const int stop : {9, 10, 128, 255}) {
        SCOPED_TRACE("stop byte " + std::to_string(stop));
        std::vector<std::uint8_t> code = Assemble("Push 6, Push 4, Sub, Stop");
        code.back() = static_cast<std::uint8_t>(stop);
        // If the run went on, the result would be -2 instead of 2.
        code.push_back(E::Neg);  // never reached
        typename TypeParam::Wert result = TypeParam::Unberuehrt;
        EXPECT_EQ(TypeParam::rechne(code, 0, result), Outcome::Ok);
        EXPECT_EQ(result, TypeParam::ganz(2));
    }
}

TYPED_TEST(StackMachineTest, StackHoldsAThousandValues) {
    std::vector<std::uint8_t> code = Assemble("Push 42");
    // Counting from 1 adds 999 loads to the one Push, exactly 1000 values. The variable is 1, so
    // the expected 42 can only be the value at the bottom.
    for (int i = 1; i < 1000; ++i) code.push_back(E::LoadVar1);
    code.push_back(E::Stop);
    typename TypeParam::Wert result = TypeParam::Unberuehrt;
    EXPECT_EQ(TypeParam::rechne(code, 1, result), Outcome::Ok);
    EXPECT_EQ(result, TypeParam::ganz(42));

    // Overwrites the Stop with one more load and adds a new Stop. The value number 1001 must end
    // in InvalidCode instead of being written behind the stack.
    code.back() = E::LoadVar1;
    code.push_back(E::Stop);
    // The first run stored 42 here, so the marker has to be set again before the failing run.
    result = TypeParam::Unberuehrt;
    EXPECT_EQ(TypeParam::rechne(code, 1, result), Outcome::InvalidCode);
    EXPECT_EQ(result, TypeParam::Unberuehrt);
}

}  // namespace
