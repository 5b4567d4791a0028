#pragma once

#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/bewertung/Vergleich.h"

namespace Rechenweg {

// The typical mistakes whose exact result is the pupil's value, in the
// order of Fehlerart; "Vorzeichenfehler" gives way to "Vorzeichen nicht
// beachtet" where both fit. When none is, "Zähler verrechnet" where the pupil's
// fraction has the denominator of the right value in lowest terms (or in
// the expand panel), else "Nenner verrechnet" where it has its numerator,
// else nothing. Expects a pupil's value that is not the right one.
std::vector<Fehlerart> fehlerbilder(const Vergleich& vergleich,
                                    MeinParserXY_Math::TermEngine& engine);

}  // namespace Rechenweg
