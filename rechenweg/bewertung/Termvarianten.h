#pragma once

#include <optional>
#include <string_view>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Wert.h"

namespace Rechenweg {

// Values of a term as a pupil gets it by two typical mistakes, x and y
// being 0. Both expect a term that compiles; nothing means the wrong way
// has no value (a division by zero, a number beyond reach, a text that no
// longer compiles).

// Every operation in the order it is written, parentheses still first; a
// fraction of two constants such as "1/3" or "1:-3" stays one number.
std::optional<Wert> linksNachRechts(std::string_view term);

// The term with every parenthesis taken out.
std::optional<Wert> ohneKlammern(MeinParserXY_Math::TermEngine& engine, std::string_view term);

}  // namespace Rechenweg
