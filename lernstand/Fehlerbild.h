#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/bewertung/Fehlerart.h"

namespace Lernstand {

// The mistake of the fixed label (Rechenweg::bezeichnung); none for a
// label the judgement does not give.
std::optional<Rechenweg::Fehlerart> fehlerartVon(std::string_view fehlerbild);

// The panels whose tasks can show the mistake label (one of
// Rechenweg::bezeichnung), in the order of Rechenweg::Panel: e.g.
// "Zähler und Nenner einzeln gerechnet" only adding and subtracting, a
// sign or a miscounted numerator every panel. None for an unknown label.
std::vector<Rechenweg::Panel> aufgabenartenFuer(std::string_view fehlerbild);

}  // namespace Lernstand
