#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/ByteCode.h"

namespace MeinParserXY_Math {

// Appends instructions to a code buffer and their lines to the listing.
// A byte that does not fit is refused but still counted in codeLen and
// still listed, so codeLen tells how much room the code would have needed.
class CodeEmitter {
public:
    CodeEmitter(std::span<std::uint8_t> code, std::int32_t capacity, std::int32_t& codeLen,
                std::string& listing);

    // Both return false when the buffer had no room.
    [[nodiscard]] bool EmitOp(OpCode op);
    [[nodiscard]] bool EmitInt(std::int32_t value);

    // Where the next instruction goes.
    std::int32_t Length() const { return codeLen_; }

private:
    std::span<std::uint8_t> code_;
    std::int32_t capacity_;
    std::int32_t& codeLen_;
    std::string& listing_;
};

}  // namespace MeinParserXY_Math
