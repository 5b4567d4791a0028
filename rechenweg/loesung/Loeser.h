#pragma once

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// The worked solution of the task, ending at the panel's own result or at
// the step where the panel fails. Compiles into the engine's shared buffer,
// as every field read of the panels does.
Loesung loese(const Aufgabe& aufgabe, MeinParserXY_Math::TermEngine& engine);

}  // namespace Rechenweg
