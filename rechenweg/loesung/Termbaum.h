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
    Quotient,  // typed with "/", written as a fraction bar
    Geteilt,   // a quotient typed with ":", written with ":" in the row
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
// nothing for a code that the compiler does not produce. doppelpunkte are
// the code offsets of the divisions typed as ":" (TermEngine::ColonDivisions).
// A product whose last factor is a constant over a constant, a * b / c,
// is a times the fraction b/c as the pupil wrote it ("2/3*3/4" is 2/3 · 3/4)
// when a * b still fits the panel's range, x and y being 0; then both
// give the same value and fail at the same place.
std::optional<Termbaum> baueTermbaum(std::span<const std::uint8_t> code,
                                     std::span<const std::int32_t> doppelpunkte = {});

bool istOperation(Knotenart art);

}  // namespace Rechenweg
