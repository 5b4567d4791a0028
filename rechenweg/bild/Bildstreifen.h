#pragma once

#include <string>

#include "rechenweg/bild/Bildinhalt.h"

namespace Rechenweg {

// The wholes a strip of the value covers: |Z|/N rounded up, at least 1.
// The denominator is positive.
Gross ganzeVon(Bruch wert);

// The value written with the denominator `nenner`, a multiple of its own:
// 1/2 on 6 is 3/6.
Bruch aufNenner(Bruch wert, Gross nenner);

// The strip of a value with the sign in front and a positive denominator:
// N fine parts per whole, a strong line every `gruppe` of them, the |Z|
// parts of the value coloured in one run.
Streifen streifenVon(Bruch wert, std::string beschriftung, Bildfarbe farbe, Gross gruppe = 1);

}  // namespace Rechenweg
