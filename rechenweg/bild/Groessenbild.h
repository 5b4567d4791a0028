#pragma once

#include <cstddef>

#include "rechenweg/bild/Bildinhalt.h"
#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// The quantity of a part-of-a-quantity task as a bar (Bildart::Groesse)
// with what the solution knows up to step `schritt`: the values given, the
// quantities changed to a smaller unit, one part once it is divided out, the
// part asked once it is found; past the last step also the result.
Bild groessenbalken(const Loesung& loesung, std::size_t schritt);

}  // namespace Rechenweg
