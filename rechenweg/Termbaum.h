#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Rechenweg {

enum class Knotenart {
    Konstante,
    Variable,
    Bruchkonstante,  // a quotient of two integer constants, the divisor not 0
    Summe,
    Differenz,
    Produkt,
    Quotient,
    Betrag,
    Gegenzahl,
};

struct Knoten {
    Knotenart art = Knotenart::Konstante;
    std::int32_t a = 0;  // Konstante: the value; Variable: 1 or 2; Bruchkonstante: numerator
    std::int32_t b = 0;  // Bruchkonstante: denominator
    std::int32_t links = -1;
    std::int32_t rechts = -1;  // the only operand of Betrag and Gegenzahl is links
};

// The nodes stand in the order of the code, so every operation comes after
// its operands, in the order the code evaluates them.
struct Termbaum {
    std::vector<Knoten> knoten;
    std::int32_t wurzel = 0;
};

// The term as a tree, read from byte code up to its first byte of 9 or more;
// nothing for a code that the compiler does not produce.
std::optional<Termbaum> baueTermbaum(std::span<const std::uint8_t> code);

bool istOperation(Knotenart art);

}  // namespace Rechenweg
