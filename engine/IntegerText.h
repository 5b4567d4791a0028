#pragma once

#include <cstdint>
#include <string_view>

namespace MeinParserXY_Math {

struct ScanResult {
    std::int32_t value;
    // 0 when the whole text is a valid integer, otherwise the 1-based
    // position at which the scan stopped (may lie up to two places past the end).
    std::int32_t stopPos;
};

// Decimal or hexadecimal ($, x, X, 0x, 0X) integer with optional leading
// blanks and one sign. Never fails; see stopPos.
ScanResult ScanneZahl(std::string_view text);

// Returns true on failure, with value 0; false and the value on success.
bool LiesZahl(std::string_view text, std::int32_t& value);

}  // namespace MeinParserXY_Math
