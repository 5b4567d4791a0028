#pragma once

#include <optional>
#include <string>

#include "rechenweg/loesung/Loesung.h"

namespace Pruefhilfe {

// An exact rational with a positive denominator, in lowest terms.
struct Rational {
    Rechenweg::Gross z = 0;
    Rechenweg::Gross n = 1;
};

// The value of a row without "=" and without text, read with the usual
// precedence; nothing for a zero divisor or a row that is no term.
std::optional<Rational> zeilenwert(const Rechenweg::Zeile& zeile);

// Every row with "=" and without text, except the failing step's, has the
// same value on all sides. Returns a description of the first row that
// breaks this, or an empty text.
std::string falscheGleichung(const Rechenweg::Loesung& loesung);

}  // namespace Pruefhilfe
