#pragma once

#include "rechenweg/loesung/Element.h"
#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// The step that writes the task down; none when a field of the task could
// not be read.
const Schritt* aufgabenschritt(const Loesung& loesung);

// The task as written in that step, else as the plain text of its fields.
Zeile aufgabenzeile(const Loesung& loesung);

}  // namespace Rechenweg
