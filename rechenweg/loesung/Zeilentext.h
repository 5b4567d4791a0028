#pragma once

#include <string>

#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// A row as plain text: fractions "3/4", mixed numbers "2 3/4", "·" and ":",
// a stacked quotient of terms as "(1 + 2)/(3 + 4)".
std::string zeileAlsText(const Zeile& zeile);

// "<sentence>: <row>".
std::string schrittAlsText(const Schritt& schritt);

}  // namespace Rechenweg
