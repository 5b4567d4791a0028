#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rechenweg/loesung/Element.h"

namespace Rechenweg {

// The units a class computes with, each a word of the program.
enum class Einheit {
    Euro,
    Cent,
    Kilometer,
    Meter,
    Zentimeter,
    Millimeter,
    Tonne,
    Kilogramm,
    Gramm,
    Stunde,
    Minute,
    Sekunde,
    Liter,
    Milliliter,
};

// What a unit measures; only quantities of one kind are converted into
// each other.
enum class Groessenart {
    Geld,
    Laenge,
    Gewicht,
    Zeit,
    Volumen,
};

Groessenart groessenart(Einheit einheit);

// The sign as the class writes it: "€", "ct", "km", "m", "cm", "mm", "t",
// "kg", "g", "h", "min", "s", "l", "ml".
const char* einheitenzeichen(Einheit einheit);

// How many of the kind's smallest unit (ct, mm, g, s, ml) one unit is:
// 100 for €, 1 000 000 for km and t, 3600 for h.
Gross inKleinsterEinheit(Einheit einheit);

// The next smaller unit of the same kind, none for the smallest:
// € → ct, km → m → cm → mm, t → kg → g, h → min → s, l → ml.
std::optional<Einheit> kleinereEinheit(Einheit einheit);

// A quantity: an exact number (sign in front, denominator > 0, not
// necessarily reduced) with its unit.
struct Groesse {
    Bruch wert;
    Einheit einheit = Einheit::Euro;
};

// A quantity field read as typed: a whole number, a fraction or a mixed
// number, or a decimal with a comma (a point is taken too) where it is an
// exact change to a smaller unit (1,5 kg = 1500 g, 2,50 € = 250 ct), then
// a unit with or without a blank before it ("20 €", "20€", "3/4 h").
// Without a value the German message and the 1-based character it points at.
struct Groessenlesung {
    std::optional<Groesse> groesse;
    std::string fehler;
    std::int32_t position = 0;
};

Groessenlesung liesGroesse(std::string_view text);

// The quantity as the Rechenweg writes it: "20 €", "66 2/3 ct", "3/4 h".
std::string groesseAlsText(const Groesse& groesse);

}  // namespace Rechenweg
