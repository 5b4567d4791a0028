#pragma once

#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Groessenaufgaben.h"

namespace Rechenweg {

// Panel::AnteilVonGroesse: the fraction judged as the reducing panel judges
// its result, with the mistakes of taking a part of a quantity.
Bewertung bewerteAnteil(const Loesung& loesung, const Groessenwerte& werte, const Antwort& antwort);

}  // namespace Rechenweg
