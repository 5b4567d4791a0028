#include "engine/CodeEmitter.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

namespace MeinParserXY_Math {
namespace {

// The lines are formatted by hand rather than with snprintf: a long term
// emits tens of thousands of lines, and snprintf would take most of the
// compile time.

void AppendNumber(std::string& listing, std::int32_t value, std::size_t width) {
    char digits[12];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    if (length < width) listing.append(width - length, ' ');
    listing.append(digits, length);
}

// "%3d %8s " with an empty text: the index in at least three places, ten blanks.
void AppendIndex(std::string& listing, std::int32_t index) {
    AppendNumber(listing, index, 3);
    listing.append(10, ' ');
}

}  // namespace

CodeEmitter::CodeEmitter(std::span<std::uint8_t> code, std::int32_t capacity, std::int32_t& codeLen,
                         std::string& listing)
    : code_(code),
      capacity_(std::clamp<std::int32_t>(capacity, 0, static_cast<std::int32_t>(code.size()))),
      codeLen_(codeLen),
      listing_(listing) {}

bool CodeEmitter::EmitOp(OpCode op) {
    // "%3d %8s %-20s"
    AppendIndex(listing_, codeLen_);
    const std::string_view name = OpName[op];
    listing_ += name;
    listing_.append(20 - name.size(), ' ');  // every name is shorter than 20
    listing_ += "\r\n";
    const bool fits = codeLen_ < capacity_;
    if (fits) code_[static_cast<std::size_t>(codeLen_)] = op;
    ++codeLen_;
    return fits;
}

bool CodeEmitter::EmitInt(std::int32_t value) {
    // "%3d %8s %d"
    AppendIndex(listing_, codeLen_);
    AppendNumber(listing_, value, 0);
    listing_ += "\r\n";
    // Strictly less: an operand ending on the buffer's last byte is refused too.
    const bool fits = codeLen_ < capacity_ - 4;
    if (fits) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (std::size_t k = 0; k < 4; ++k)
            code_[static_cast<std::size_t>(codeLen_) + k] =
                static_cast<std::uint8_t>(bits >> (8 * k));
    }
    codeLen_ += 4;
    return fits;
}

}  // namespace MeinParserXY_Math
