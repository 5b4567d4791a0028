#pragma once

#include <vector>

#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// The index of the step in loesung.schritte where a way with the first of
// these mistakes that has such a step leaves the right one; -1 when none has.
int abzweig(const Loesung& loesung, const std::vector<Fehlerart>& fehler);

}  // namespace Rechenweg
