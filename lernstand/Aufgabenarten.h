#pragma once

#include <string_view>
#include <vector>

#include "rechenweg/Aufgabe.h"

namespace Lernstand {

// The panels whose tasks can show the mistake label (one of
// Rechenweg::bezeichnung), in the order of Rechenweg::Panel: e.g.
// "Zähler und Nenner einzeln gerechnet" only adding and subtracting, a
// sign or a miscounted numerator every panel. None for an unknown label.
std::vector<Rechenweg::Panel> aufgabenartenFuer(std::string_view fehlerbild);

}  // namespace Lernstand
