#pragma once

#include <string>

#include "rechenweg/bild/Bild.h"

namespace Pruefhilfe {

// What every picture keeps: its strips colour exactly their value's parts
// from 0 outwards and fit the scale, parts are drawn only within the
// limits, a circle only where it fits, a negative value on the number line,
// jumps add up to the dividend, shares make up the dividend with the first
// marked, marks lie on the scale. Returns the first
// broken rule, or an empty text.
std::string bildfehler(const Rechenweg::Bild& bild);

}  // namespace Pruefhilfe
