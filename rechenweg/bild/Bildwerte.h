#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// An exact value as a row shows it.
struct Zeilenwert {
    Bruch wert;        // sign in front; a denominator 0 stays 0
    std::string text;  // "3/4", "2 3/4", "-5"
};

// A value as a picture labels it: the minus in front, never in a
// denominator ("-7/10" for 7/-10), a mixed number without a fraction as its
// whole number ("1" for 1 0/1), one with the whole part 0 as its fraction;
// otherwise as the row writes it.
std::string beschriftungVon(const Element& element);

// The numbers, fractions and mixed numbers of the row in order, without
// those inside stacked quotients, labelled by beschriftungVon.
std::vector<Zeilenwert> werteDerZeile(const Zeile& zeile);

// The number, fraction and mixed number items of the row with those inside
// stacked quotients, in reading order; they point into the row.
std::vector<const Element*> alleWertelemente(const Zeile& zeile);

// The exact value of a number, fraction or mixed number, sign in front;
// nothing for any other item.
std::optional<Bruch> exakterWert(const Element& element);

bool hatZeichen(const Zeile& zeile, Zeichen zeichen);
bool hatText(const Zeile& zeile, std::string_view text);

// The value with the sign in front as a row writes it: "-3/4", "5".
std::string bruchText(Bruch wert);

// The value the solution stands at before step `schritt`: the last value
// of the nearest earlier step that rewrites it (the task, a sign, a
// reduction, a sum, a product, a mixed number).
std::optional<Zeilenwert> letzterWertVor(const Loesung& loesung, std::size_t schritt);

}  // namespace Rechenweg
