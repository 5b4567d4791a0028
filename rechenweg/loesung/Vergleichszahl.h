#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loesung.h"

// The numbers of a comparing or ordering task: read from their places, with
// the sign brought in front.
namespace Rechenweg {

// A field the comparing and ordering tasks leave unread: an empty whole
// number (the number has none) and every field of an empty place of Ordnen.
bool feldBleibtUngelesen(const Aufgabe& aufgabe, std::size_t feld);

// A place of Ordnen whose three fields are all empty.
bool leererPlatz(const Aufgabe& aufgabe, std::size_t platz);

// A number of the task as typed: the whole number (0 when none was typed),
// numerator and denominator.
struct Vergleichszahl {
    std::size_t platz = 0;
    bool mitGanzen = false;  // a whole number was typed
    GemischteZahl roh;

    // As typed: a mixed number when a whole number was typed, else a fraction.
    Element geschrieben() const;
};

// The task's numbers by place, the empty places of Ordnen left out; nothing
// when a field cannot be read, and the solution ends as the panels end it.
std::optional<std::vector<Vergleichszahl>> liesVergleichszahlen(
    Loesung& loesung, MeinParserXY_Math::TermEngine& engine);

// A number with the sign in front and a positive denominator: a fraction
// z/n, or a mixed number whose whole part (never 0) carries the sign and
// whose numerator is not negative.
struct Zahlform {
    bool gemischt = false;
    Gross ganz = 0;
    Gross z = 0;
    Gross n = 1;
};

Element alsElement(const Zahlform& zahl);

// The exact value as one fraction, not reduced: 2 3/4 is 11/4.
Bruch bruchVon(const Zahlform& zahl);

// The value of the number as typed with the sign in front, not reduced;
// the denominator may still be 0.
Bruch bruchVon(const Vergleichszahl& zahl);

bool istNegativ(const Zahlform& zahl);

// -1, 0 or 1 as a is smaller than, equal to or greater than b.
int vergleicheWerte(const Zahlform& a, const Zahlform& b);

// The number with a step "Vorzeichen zuerst" where a sign stands inside
// the fraction. The denominator is not 0.
Zahlform mitVorzeichenVorn(Loesung& loesung, const Vergleichszahl& zahl);

// A mixed number written as one fraction, with its step; a fraction as it is.
Bruch alsBruchGeschrieben(Loesung& loesung, const Zahlform& zahl);

Zeichen vergleichszeichen(int vergleich);

}  // namespace Rechenweg
