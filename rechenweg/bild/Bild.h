#pragma once

#include <cstddef>

#include "rechenweg/bild/Bildinhalt.h"
#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// The picture of step `schritt` of the solution; past the last step, the
// task's picture.
Bild bildDesSchritts(const Loesung& loesung, std::size_t schritt, Bildform form);

// The picture without a selected step: the task's values and its result.
Bild bildDerAufgabe(const Loesung& loesung, Bildform form);

// The right value and the pupil's value on one scale, one strip under the
// other, labelled "Richtig" and "Dein Ergebnis".
Bild bildDesVergleichs(const Bruch& richtig, const Bruch& schueler, Bildform form);

}  // namespace Rechenweg
