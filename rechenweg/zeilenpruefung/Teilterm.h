#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rechenweg/loesung/Element.h"
#include "rechenweg/loesung/Wert.h"
#include "rechenweg/schreibweise/Schulterm.h"

namespace Rechenweg {

// What a checked step needs to know of a part read in school notation: the
// value of any of its nodes, the single number it is, its two operands.

// The node with the brackets around it taken off.
std::int32_t ohneKlammer(const Schulterm& term, std::int32_t knoten);

// The exact value of the node; nothing where it has none.
std::optional<Wert> knotenwert(const Schulterm& term, std::int32_t knoten);

// The value of the whole term with one node taken for the value ersatz:
// how a pupil got their number by a slip at that place.
std::optional<Wert> wertMitErsatz(const Schulterm& term, std::int32_t ersetzt, Wert ersatz);

// One written number: a whole number, a fraction or a mixed number, with a
// minus or brackets around it; as written, the sign in front (−6/8 stays
// −6/8, 2 1/2 becomes 5/2). Nothing for anything else.
std::optional<Bruch> alsZahl(const Schulterm& term, std::int32_t knoten);

// The kind of the number alsZahl reads, its brackets and minus taken off.
std::optional<Schulknotenart> zahlart(const Schulterm& term, std::int32_t knoten);

// Two numbers under one operation, e.g. 3/4 : 1/8 or 1 1/2 + (−3/4).
struct Zweierrechnung {
    Schulknotenart art = Schulknotenart::Summe;
    Bruch links;
    Bruch rechts;
};
std::optional<Zweierrechnung> alsZweierrechnung(const Schulterm& term);

// The term in the syntax of the term panel ("1/2+1/3*3", "-(2+3/4)");
// nothing when a number does not fit its 32 bits.
std::optional<std::string> alsEingabe(const Schulterm& term);

// The numbers written in the term by their size, in order of writing.
std::vector<Gross> zahlenDesTerms(const Schulterm& term);

// How many operations (+, −, ·, :, a bar between terms) the term has.
int operationen(const Schulterm& term);

}  // namespace Rechenweg
