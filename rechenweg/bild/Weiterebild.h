#pragma once

#include <cstddef>

#include "rechenweg/bild/Bildinhalt.h"
#include "rechenweg/loesung/Loesung.h"

// The pictures of the kinds of the window "Weitere Aufgaben"; `schritt`
// past the last step is the task's picture.
namespace Rechenweg {

// Every fraction on one number line, marked and labelled; for two
// fractions also their two bars on the common refinement.
Bild vergleichsbild(const Loesung& loesung, std::size_t schritt, Bildform form);

// The quantity as a bar split into as many parts as the denominator, the
// numerator's parts marked, the values written on it.
Bild groessenbild(const Loesung& loesung, std::size_t schritt, Bildform form);

}  // namespace Rechenweg
