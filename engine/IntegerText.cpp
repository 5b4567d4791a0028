#include "engine/IntegerText.h"

#include <cstddef>

namespace MeinParserXY_Math {
namespace {

constexpr std::uint32_t DecimalGuard = 214748364;  // 2147483647 / 10
constexpr std::uint32_t HexGuard = 0x0FFFFFFF;

std::int32_t AsSigned(std::uint32_t bits) { return static_cast<std::int32_t>(bits); }

std::int32_t Negated(std::uint32_t bits) { return AsSigned(0u - bits); }

std::int32_t Position(std::size_t index) { return static_cast<std::int32_t>(index + 1); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

ScanResult ScanHex(std::string_view text, std::size_t i, bool negative) {
    if (i == text.size()) return {0, Position(text.size() + 1)};
    std::uint32_t acc = 0;
    for (; i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0 || acc > HexGuard) return {AsSigned(acc), Position(i)};
        acc = acc * 16 + static_cast<std::uint32_t>(digit);
    }
    return {negative ? Negated(acc) : AsSigned(acc), 0};
}

ScanResult ScanDecimal(std::string_view text, std::size_t i, bool negative) {
    std::uint32_t acc = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9' || acc > DecimalGuard) return {AsSigned(acc), Position(i)};
        acc = acc * 10 + static_cast<std::uint32_t>(c - '0');
    }
    const std::int32_t endPos = Position(text.size());
    if (negative) return {Negated(acc), acc <= 2147483648u ? 0 : endPos};
    return {AsSigned(acc), acc <= 2147483647u ? 0 : endPos};
}

}  // namespace

ScanResult ScanneZahl(std::string_view text) {
    if (text.empty()) return {0, 1};
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return {0, Position(text.size())};

    const char c = text[i];
    if (c == '$' || c == 'x' || c == 'X') return ScanHex(text, i + 1, negative);
    if (c == '0') {
        if (i + 1 == text.size()) return {0, 0};  // "0", "-0", "+0"
        const char next = text[i + 1];
        if (next == 'x' || next == 'X') return ScanHex(text, i + 2, negative);
        return ScanDecimal(text, i + 1, negative);
    }
    return ScanDecimal(text, i, negative);
}

bool LiesZahl(std::string_view text, std::int32_t& value) {
    value = 0;
    const ScanResult scan = ScanneZahl(text);
    if (scan.stopPos != 0) return true;
    value = scan.value;
    return false;
}

}  // namespace MeinParserXY_Math
