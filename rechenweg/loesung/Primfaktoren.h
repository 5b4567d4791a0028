#pragma once

#include <optional>
#include <vector>

#include "rechenweg/loesung/Element.h"

namespace Rechenweg {

// The prime factors of a number of at least 1 in ascending order.
std::vector<Gross> primfaktoren(Gross zahl);

// The prime factors, if there are at most 8 and all are below 1000: a list
// short enough to read at a glance.
std::optional<std::vector<Gross>> kurzePrimfaktoren(Gross zahl);

// "2 · 2 · 3"
Zeile produktZeile(const std::vector<Gross>& faktoren);

}  // namespace Rechenweg
