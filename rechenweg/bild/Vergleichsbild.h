#pragma once

#include <vector>

#include "rechenweg/bild/Bildinhalt.h"
#include "rechenweg/bild/Bildwerte.h"
#include "rechenweg/loesung/Loesung.h"

// The pictures of fractions compared or put in order.
namespace Rechenweg {

// The task's fractions in the order of their places, sign in front and as
// typed (4/6 stays 4/6), labelled as the task's row writes them ("-2 3/4");
// empty when a field cannot be read.
std::vector<Zeilenwert> vergleichswerte(const Loesung& loesung);

// The common denominator the solution brings the fractions to: the one of
// its step Gleichnamig, else the least common multiple of the denominators.
Gross vergleichsnenner(const Loesung& loesung, const std::vector<Zeilenwert>& werte);

// Every value marked on one number line, labelled by its text.
Bild vergleichsstrahl(const std::vector<Zeilenwert>& werte, Bildform form);

// Two values as bars on the common refinement: `nenner` parts per whole,
// a strong line at each part of the value's own denominator, the first in
// the colour of the first fraction, the second in that of the second.
Bild gleichnamigeStreifen(const std::vector<Zeilenwert>& werte, Gross nenner, Bildform form);

// Two values as bars, each on its own parts, in the colours of the first
// and the second fraction.
Bild eigeneStreifen(const std::vector<Zeilenwert>& werte, Bildform form);

// The value written on the common denominator, as the label beside it:
// "1/3 = 4/12"; the label alone where it already is that.
Zeilenwert aufGemeinsamemNenner(const Zeilenwert& wert, Gross nenner);

}  // namespace Rechenweg
