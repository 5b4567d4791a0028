#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/loesung/Element.h"

// What comparing and ordering share: the fractions of the task with their
// texts, the mistakes that explain a wrong "<", "=" or ">", and the sentence
// that says why with the task's numbers.
namespace Rechenweg {

struct Vergleichsbruch {
    Bruch bruch;       // sign in front, denominator > 0, as typed: 2/8 stays 2/8
    std::string text;  // as the task shows it: "-2 3/4", "2/8", "3"
};

// The fractions of a comparing or ordering task by place, none for an empty
// place of Ordnen; empty when a field cannot be read.
std::vector<std::optional<Vergleichsbruch>> aufgabenbrueche(const Aufgabe& aufgabe,
                                                            MeinParserXY_Math::TermEngine& engine);

// -1, 0 or 1 as a is less than, equal to or greater than b, exactly.
int vergleiche(const Bruch& a, const Bruch& b);

// "<", "=" or ">" for -1, 0 or 1.
const char* zeichenVon(int vergleich);

// What the pupil wrote between two fractions of the task: links zeichen rechts.
struct Beziehung {
    const Vergleichsbruch* links = nullptr;
    const Vergleichsbruch* rechts = nullptr;
    int zeichen = 0;
};

// The one mistake that explains every wrong relation, tried in this order:
// negatives ordered by their size, the numerators compared with unlike
// denominators, the larger denominator taken as the larger fraction, the
// parts missing to 1 compared. None when all are right or none explains them.
std::optional<Fehlerart> vergleichsfehler(const std::vector<Beziehung>& beziehungen);

// Why x and y stand as they do, after "Leider falsch. ": the mistake's reason
// or, without one, the shortest way (same denominators, same numerators, the
// Hauptnenner), ending with the right relation "also 1/3 > 1/4."
std::string vergleichserklaerung(std::optional<Fehlerart> fehler, const Vergleichsbruch& x,
                                 const Vergleichsbruch& y);

}  // namespace Rechenweg
