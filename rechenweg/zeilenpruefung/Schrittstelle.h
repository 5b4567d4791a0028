#pragma once

#include <optional>

#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/loesung/Loesung.h"
#include "rechenweg/schreibweise/Schulterm.h"

namespace Rechenweg {

// The index in loesung.schritte of the worked solution's own step for the
// pupil's step from vorher to nachher, so that the window can mark it: for
// a named mistake the step where the judgement says that mistake leaves
// the right way, else the step that does what the pupil did (reducing,
// the common denominator, the reciprocal, …), the first after the step of
// the part before (nach). -1 when the solution has none.
int schrittstelle(const Loesung& loesung, const Schulterm& vorher, const Schulterm& nachher,
                  std::optional<Fehlerart> fehler, int nach);

// The step that writes the task down; -1 when there is none.
int aufgabenstelle(const Loesung& loesung);

}  // namespace Rechenweg
