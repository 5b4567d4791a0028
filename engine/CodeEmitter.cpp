#include "engine/CodeEmitter.h"

#include <algorithm>
#include <cstdio>

namespace MeinParserXY_Math {
namespace {

void AppendLine(std::string& listing, const char* text) {
    listing += text;
    listing += "\r\n";
}

}  // namespace

CodeEmitter::CodeEmitter(std::span<std::uint8_t> code, std::int32_t capacity,
                         std::int32_t& codeLen, std::string& listing)
    : code_(code),
      capacity_(std::clamp<std::int32_t>(capacity, 0, static_cast<std::int32_t>(code.size()))),
      codeLen_(codeLen),
      listing_(listing) {}

bool CodeEmitter::EmitOp(OpCode op) {
    char line[64];
    std::snprintf(line, sizeof line, "%3d %8s %-20s", static_cast<int>(codeLen_), "",
                  OpName[op]);
    AppendLine(listing_, line);
    const bool fits = codeLen_ < capacity_;
    if (fits) code_[static_cast<std::size_t>(codeLen_)] = op;
    ++codeLen_;
    return fits;
}

bool CodeEmitter::EmitInt(std::int32_t value) {
    char line[64];
    std::snprintf(line, sizeof line, "%3d %8s %d", static_cast<int>(codeLen_), "",
                  static_cast<int>(value));
    AppendLine(listing_, line);
    // Strictly less: an operand ending on the buffer's last byte is refused too.
    const bool fits = codeLen_ < capacity_ - 4;
    if (fits) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (std::size_t k = 0; k < 4; ++k)
            code_[static_cast<std::size_t>(codeLen_) + k] = static_cast<std::uint8_t>(bits >> (8 * k));
    }
    codeLen_ += 4;
    return fits;
}

}  // namespace MeinParserXY_Math
