#pragma once

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loesung.h"

// One worker per panel family; each fills the solution whose task is set.
namespace Rechenweg {

void loeseKuerzen(Loesung& loesung, MeinParserXY_Math::TermEngine& engine);
void loeseErweitern(Loesung& loesung, MeinParserXY_Math::TermEngine& engine);
void loeseGemischtZuBruch(Loesung& loesung, MeinParserXY_Math::TermEngine& engine);
void loeseBruchZuGemischt(Loesung& loesung, MeinParserXY_Math::TermEngine& engine);
void loeseZweiBrueche(Loesung& loesung, MeinParserXY_Math::TermEngine& engine);
void loeseTerm(Loesung& loesung, MeinParserXY_Math::TermEngine& engine);

}  // namespace Rechenweg
