#pragma once

#include <string>

#include "rechenweg/loesung/Groesse.h"

namespace Rechenweg {

// An exact number in the school's form: in lowest terms with the sign in
// front, a whole number as a number, an improper fraction as a mixed number
// ("33 1/3"). The denominator must not be 0.
Element schulzahl(Bruch wert);

// A quantity in a row: its number in the school's form, then its unit as a
// text ("20 €" is Zahl 20, Text "€").
Zeile groessenzeile(const Groesse& groesse);

// The value in lowest terms with a positive denominator.
Bruch kleinsteForm(Bruch wert);

// The unit's name after "in": "Cent", "Meter", "Minuten".
std::string einheitenname(Einheit einheit);

// How many of the smaller unit one of the larger is: 100 for € and ct.
// Both units are of one kind, `von` the larger or the same.
Gross umrechnungszahl(Einheit von, Einheit nach);

// The quantity in the other unit of its kind, exact, in lowest terms.
Groesse umgerechnet(const Groesse& groesse, Einheit nach);

}  // namespace Rechenweg
