#pragma once

#include <cstddef>

#include "rechenweg/bild/Bildinhalt.h"
#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// The picture of one step by what the step does; `schritt` is a step of
// the solution.
Bild schrittbild(const Loesung& loesung, std::size_t schritt, Bildform form);

}  // namespace Rechenweg
