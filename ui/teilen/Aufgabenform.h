#pragma once

#include <optional>

#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/loesung/Element.h"

// A task of the window "Weitere Aufgaben" as a sheet writes it, from its
// fields as typed, with the place where the answer goes:
//   Vergleichen       1/3 ☐ 1/4          the sign between the fractions
//   Ordnen            1/2; −2 3/4; 3/4   the order on a line below
//   TeilVonGroesse    3/4 von 20 € = ☐
//   GanzesAusTeil     3/4 von ☐ = 15 €
//   AnteilVonGroesse  15 € von 20 € = ☐
// A fraction stands stacked with its minus in front; none for the other
// kinds.
struct Aufgabenform {
    Rechenweg::Zeile vorher;
    Rechenweg::Zeile nachher;
    bool zeileDarunter = false;  // the answer is a line of its own below the task
    bool zeichen = false;        // the answer is a sign
};

std::optional<Aufgabenform> aufgabenform(const Rechenweg::Aufgabe& aufgabe);
