/*
 * Turns instruction lists into code bytes and back, so that tests can state code as readable text,
 * and prints engine values for GoogleTest. Assemble cuts its text at commas and hands one trimmed
 * instruction at a time to AppendInstruction, which appends to the shared vector. Both directions
 * take names from the engine's OpName table, where the index of a name is its byte value, and both
 * treat the operand of Push as four bytes, lowest first.
 */
#include "CodeText.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <stdexcept>

#include "engine/ByteCode.h"

namespace quotano_test {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::uint8_t OpCodeNamed(std::string_view name) {
    using MeinParserXY_Math::OpName;
    const auto it = std::find_if(OpName.begin(), OpName.end(),
                                 [&](const char* candidate) { return name == candidate; });
    if (it == OpName.end())
        throw std::invalid_argument("unknown instruction: " + std::string(name));
    return static_cast<std::uint8_t>(it - OpName.begin());
}

void AppendInstruction(std::string_view instruction, std::vector<std::uint8_t>& code) {
    const auto blank = instruction.find(' ');
    const std::uint8_t op = OpCodeNamed(instruction.substr(0, blank));
    code.push_back(op);
    if (op != MeinParserXY_Math::Push) {
        if (blank != std::string_view::npos)
            throw std::invalid_argument("operand after " + std::string(instruction));
        return;
    }
    if (blank == std::string_view::npos) throw std::invalid_argument("Push without operand");
    const std::string_view operand = Trimmed(instruction.substr(blank));
    std::int32_t value = 0;
    const auto [end, error] =
        std::from_chars(operand.data(), operand.data() + operand.size(), value);
    // The end pointer must reach the end of the operand, because from_chars is content with a
    // valid start: "2x" would otherwise pass as 2.
    if (error != std::errc{} || end != operand.data() + operand.size())
        throw std::invalid_argument("bad operand: " + std::string(operand));
    // Going through unsigned keeps the two's complement pattern: -2 becomes 0xFFFFFFFE and is
    // stored as FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k) code.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
}

}  // namespace

std::vector<std::uint8_t> Assemble(std::string_view instructions) {
    std::vector<std::uint8_t> code;
    while (!instructions.empty()) {
        const auto comma = instructions.find(',');
        AppendInstruction(Trimmed(instructions.substr(0, comma)), code);
        // comma + 1 may equal the length, which gives an empty rest and ends the loop, so the list
        // may end in a comma.
        instructions =
            comma == std::string_view::npos ? std::string_view{} : instructions.substr(comma + 1);
    }
    return code;
}

std::string Disassemble(std::span<const std::uint8_t> code) {
    std::string text;
    for (std::size_t i = 0; i < code.size();) {
        if (!text.empty()) text += ", ";
        const std::uint8_t op = code[i++];
        if (op >= MeinParserXY_Math::OpName.size()) {
            text += std::to_string(op);
            continue;
        }
        text += MeinParserXY_Math::OpName[op];
        if (op != MeinParserXY_Math::Push) continue;
        // i already stands behind the opcode and is at most code.size(), so the subtraction can't
        // wrap.
        if (code.size() - i < 4) {
            text += " <cut>";
            break;
        }
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < 4; ++k) bits |= std::uint32_t{code[i + k]} << (8 * k);
        i += 4;
        text += ' ';
        text += std::to_string(static_cast<std::int32_t>(bits));
    }
    return text;
}

}  // namespace quotano_test

namespace MeinParserXY_Math {

void PrintTo(const TBruch& fraction, std::ostream* os) { *os << fraction.Z << '/' << fraction.N; }

// There is no default: a value outside the four names leaves the switch and prints as a number.
void PrintTo(Outcome outcome, std::ostream* os) {
    switch (outcome) {
        case Outcome::Ok:
            *os << "Ok";
            return;
        case Outcome::DivisionByZero:
            *os << "DivisionByZero";
            return;
        case Outcome::Overflow:
            *os << "Overflow";
            return;
        case Outcome::InvalidCode:
            *os << "InvalidCode";
            return;
    }
    *os << "Outcome(" << static_cast<int>(outcome) << ')';
}

}  // namespace MeinParserXY_Math
