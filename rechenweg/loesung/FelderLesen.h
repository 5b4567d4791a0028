#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// Reads the task's fields in order as the panel does: a field whose text is
// not simply its number gets a step with its value; the first field that
// cannot be read ends the solution with the panel's reason.
std::optional<std::vector<std::int32_t>> liesFelder(Loesung& loesung,
                                                    MeinParserXY_Math::TermEngine& engine,
                                                    std::span<const Feld> felder);

}  // namespace Rechenweg
