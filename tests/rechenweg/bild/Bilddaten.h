#pragma once

#include <string>
#include <vector>

#include "rechenweg/bild/Bild.h"
#include "rechenweg/loesung/Loesung.h"

namespace Pruefhilfe {

// The picture's data in one line, e.g.
// "Anteile Balken -0..1 | 12/18 = 2/3: 12/18 x1 t18 g6 [0+12R]", a quantity
// "Groesse Balken -0..1 | 3 von 4 R '20 €' '5 €' '15 €'".
std::string daten(const Rechenweg::Bild& bild);

Rechenweg::Loesung geloest(Rechenweg::Panel panel, std::vector<std::string> felder);

// The picture of the task's first step of the kind.
struct Fall {
    Rechenweg::Panel panel;
    std::vector<std::string> felder;
    Rechenweg::Schrittart art;
    std::string erwartet;
    Rechenweg::Bildform form = Rechenweg::Bildform::Balken;
};

// Each case's picture has the expected data and keeps every rule of a picture.
void pruefeSchritte(const std::vector<Fall>& faelle);

}  // namespace Pruefhilfe
