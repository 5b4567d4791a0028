#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rechenweg/schreibweise/Schulterm.h"

namespace Rechenweg {

// A term in the text the panels' field reader reads back: no blanks, "*"
// for "·", mixed numbers in brackets ("1 1/2" as "(1+1/2)", "−2 3/4" as
// "-(2+3/4)"), and brackets wherever the engine would group otherwise.
// Nothing, with a plain German sentence, when a number does not fit the
// engine's 32-bit constants.
struct Termtext {
    std::optional<std::string> text;
    std::string fehler;
};

Termtext alsTermtext(const Schulterm& term);

// A field typed as the book writes it, read and turned into the engine's
// text; the sentence of a field that does not read names its place as
// "Stelle 3: …" (the field has one line).
Termtext termtextAusSchreibweise(std::string_view feldtext);

}  // namespace Rechenweg
