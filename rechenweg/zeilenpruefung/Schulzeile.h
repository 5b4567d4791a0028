#pragma once

#include "rechenweg/loesung/Element.h"
#include "rechenweg/schreibweise/Schulterm.h"

namespace Rechenweg {

// A part as a row of the worked solution, item by item as the pupil wrote
// it (the brackets too), so that it is drawn as written fractions and read
// out like the solution's own rows.
Zeile alsZeile(const Schulterm& term);

}  // namespace Rechenweg
