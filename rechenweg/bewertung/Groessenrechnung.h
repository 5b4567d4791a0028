#pragma once

#include <optional>
#include <string>

#include "rechenweg/loesung/Groesse.h"
#include "rechenweg/loesung/Wert.h"

// Exact arithmetic on quantities for the judgement; every product is checked,
// so a quantity too large to compare is simply not equal.
namespace Rechenweg {

// The quantity counted in its kind's smallest unit (ct, mm, g, s, ml).
std::optional<Wert> kleinsteMenge(const Groesse& groesse);

// Equal quantities of one kind: 45 min and 3/4 h, 66 2/3 ct and 2/3 €.
bool gleicheGroesse(const Groesse& a, const Groesse& b);

// The quantity in another unit of its kind, in lowest terms.
std::optional<Groesse> inEinheit(const Groesse& groesse, Einheit einheit);

// The quantity multiplied by a fraction, in its own unit.
std::optional<Groesse> malBruch(const Groesse& groesse, Wert faktor);

// "3/4", "-2", "5/4": a value as one fraction, a whole number alone.
std::string werttext(Wert wert);

// Every unit, in the order of Einheit.
inline constexpr Einheit AlleEinheiten[] = {
    Einheit::Euro,       Einheit::Cent,       Einheit::Kilometer, Einheit::Meter,
    Einheit::Zentimeter, Einheit::Millimeter, Einheit::Tonne,     Einheit::Kilogramm,
    Einheit::Gramm,      Einheit::Stunde,     Einheit::Minute,    Einheit::Sekunde,
    Einheit::Liter,      Einheit::Milliliter};

}  // namespace Rechenweg
