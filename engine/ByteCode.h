#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace MeinParserXY_Math {

enum OpCode : std::uint8_t {
    LoadVar1 = 0,
    LoadVar2 = 1,
    Push = 2,  // followed by a 4-byte little-endian two's complement operand
    Add = 3,
    Sub = 4,
    Mult = 5,
    Divi = 6,
    Abs = 7,
    Neg = 8,
    Stop = 9,  // every byte from 9 up ends a run
};

extern const std::array<const char*, 10> OpName;

constexpr std::int32_t CodeCapacity = 1024;
using CodeBuffer = std::array<std::uint8_t, CodeCapacity>;

// The one term engine state of the program. Every compile overwrites
// CodeLen, ErrPos, Listing and ColonDivisions; bytes of CodeBuf behind
// CodeLen keep what an earlier compile left there.
struct TermEngine {
    CodeBuffer CodeBuf{};
    std::int32_t CodeLen = 0;
    std::int32_t ErrPos = 0;
    std::string Listing;
    // The code offsets of the Divi instructions typed as ":".
    std::vector<std::int32_t> ColonDivisions;
    std::string TermText;
};

}  // namespace MeinParserXY_Math
