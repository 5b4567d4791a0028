#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

void schritt(Loesung& loesung, Schrittart art, Zeile zeile, std::string satz);

// The step where the computation fails; the solution ends there without a
// result, for the given reason.
void scheitert(Loesung& loesung, Zeile zeile, std::string satz, std::string grund);

void ergibt(Loesung& loesung, std::vector<std::int32_t> ergebnis);

}  // namespace Rechenweg
