// Feeds arbitrary bytes to both evaluators as byte code. Codes the compiler
// never produces (a cut Push, no Stop, too few or more than 1000 values)
// must end in InvalidCode without leaving the span; the span is exactly the
// input, so any read past it is an out-of-bounds read.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

#include "engine/Evaluators.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using namespace MeinParserXY_Math;

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> code(data, size);
    for (const auto& [var1, var2] : {std::pair{0, 0}, std::pair{Min32, -1}, std::pair{Max32, 2}}) {
        std::int32_t value = 0;
        (void)RechneInt(code, var1, var2, value);

        TBruch fraction{};
        if (RechneBruch(code, var1, var2, fraction) == Outcome::Ok) {
            TBruch again{};
            FUZZ_REQUIRE(Kuerze(fraction, again) == Outcome::Ok);
            FUZZ_REQUIRE(again == fraction);
        }
    }
    return 0;
}
