#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/loesung/Element.h"

namespace Blatt {

// The sizes a practice task is drawn and checked by.

// The task's fields as whole numbers; every field must hold one.
std::vector<std::int64_t> feldzahlen(const Rechenweg::Aufgabe& aufgabe);

// The result of a reducing, adding, subtracting, multiplying or dividing
// task before any reducing, as numerator and denominator; 0/1 for the other
// kinds.
std::pair<std::int64_t, std::int64_t> ungekuerzt(const Rechenweg::Aufgabe& aufgabe);

// Whether the number (its size) has a divisor other than 1 and itself.
bool zusammengesetzt(std::int64_t zahl);

// The largest denominator written in the row, inside fraction terms too.
std::int64_t groessterNenner(const Rechenweg::Zeile& zeile);

}  // namespace Blatt
