#pragma once

#include "rechenweg/loesung/Element.h"

namespace Rechenweg {

Gross betrag(Gross wert);

// The greatest common divisor of the magnitudes; ggt(0, 0) is 0.
Gross ggt(Gross a, Gross b);

// The greatest common divisor of the magnitudes, but 1 when either magnitude
// is below 2: the rule by which the program reduces, so 0/6 stays 0/6.
Gross kuerzungszahl(Gross a, Gross b);

// Divided by kuerzungszahl of its parts; each part keeps its sign.
Bruch gekuerzt(Bruch bruch);

// The program's fraction operations on exact values, each reduced.
Bruch summe(Bruch a, Bruch b);
Bruch differenz(Bruch a, Bruch b);
Bruch produkt(Bruch a, Bruch b);
Bruch quotient(Bruch a, Bruch b);

bool passt32(Bruch bruch);

// The sign moved into the numerator, the denominator positive.
Bruch vorzeichenVorn(Bruch bruch);

// The exact value of the mixed number as one fraction, not reduced, with
// the denominator's magnitude: -2 3/4 is -11/4, 1 -1/2 is 3/2, 0 5/-7 is 5/-7.
Bruch alsBruch(GemischteZahl zahl);

}  // namespace Rechenweg
