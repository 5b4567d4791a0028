#pragma once

#include <optional>

#include "rechenweg/loesung/Element.h"

namespace Rechenweg {

// An exact rational value in lowest terms with a positive denominator, so
// that equal values are equal field by field.
struct Wert {
    Gross z = 0;
    Gross n = 1;

    friend bool operator==(const Wert&, const Wert&) = default;
};

// Each returns nothing when the value is undefined (a zero denominator, a
// division by zero) or an intermediate product leaves the range of Gross.
std::optional<Wert> wertVon(Gross z, Gross n);
std::optional<Wert> wertVon(Bruch bruch);
std::optional<Wert> plus(Wert a, Wert b);
std::optional<Wert> minus(Wert a, Wert b);
std::optional<Wert> mal(Wert a, Wert b);
std::optional<Wert> durch(Wert a, Wert b);
std::optional<Wert> negativ(Wert a);
std::optional<Wert> kehrwert(Wert a);
std::optional<Wert> betragVon(Wert a);

bool istGanz(Wert a);

}  // namespace Rechenweg
