#pragma once

#include <optional>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/loesung/Element.h"

namespace Rechenweg {

// The task's fields as the panel reads them: the expand panel's fields and
// the whole part of a mixed number as plain integers, all others as terms;
// none for the term panel, nothing when a field does not read.
std::optional<std::vector<Gross>> aufgabenwerte(const Aufgabe& aufgabe,
                                                MeinParserXY_Math::TermEngine& engine);

}  // namespace Rechenweg
