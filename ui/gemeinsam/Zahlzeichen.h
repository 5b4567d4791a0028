#pragma once

#include <QString>

#include "rechenweg/loesung/Element.h"

// An exact integer as the windows draw it, a negative one with the
// typographic minus sign (U+2212) in front.
QString zahlMitMinuszeichen(Rechenweg::Gross wert);
