#pragma once

#include <string_view>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Wert.h"

namespace Rechenweg {

// Whether a slip in the term's last operation alone can give the pupil's
// value: every operand right, the result written over the denominator that
// operation forms (the Hauptnenner of a sum, the product of the
// denominators of a product). Expects a term that compiles; x and y are 0.
bool letzteOperationErklaert(MeinParserXY_Math::TermEngine& engine, std::string_view term,
                             Wert schueler);

}  // namespace Rechenweg
