#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fraction.h"
#include "engine/Outcome.h"

namespace quotano_test {

// Code bytes from an instruction list such as "Push 2, Push -3, Mult, Stop".
// An unknown name or a bad operand throws std::invalid_argument.
std::vector<std::uint8_t> Assemble(std::string_view instructions);

// The instruction list of code bytes, in the form Assemble reads. A byte of
// 10 or more shows as its number, a Push with a cut operand as "Push <cut>".
std::string Disassemble(std::span<const std::uint8_t> code);

}  // namespace quotano_test

// Readable values in GoogleTest failure messages.
namespace MeinParserXY_Math {
void PrintTo(const TBruch& fraction, std::ostream* os);
void PrintTo(Outcome outcome, std::ostream* os);
}  // namespace MeinParserXY_Math
