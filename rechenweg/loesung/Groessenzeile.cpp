#include "rechenweg/loesung/Groessenzeile.h"

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {

Bruch kleinsteForm(Bruch wert) {
    const Bruch vorn = vorzeichenVorn(wert);
    const Gross g = ggt(vorn.z, vorn.n);
    if (g <= 1) return vorn;
    return {vorn.z / g, vorn.n / g};
}

Element schulzahl(Bruch wert) {
    const Bruch klein = kleinsteForm(wert);
    const Gross z = betrag(klein.z);
    if (klein.n == 1 || z < klein.n) return Rechenweg::wert(klein);
    const Gross ganz = z / klein.n;
    return gemischt(klein.z < 0 ? -ganz : ganz, z % klein.n, klein.n);
}

Zeile groessenzeile(const Groesse& groesse) {
    return {schulzahl(groesse.wert), text(einheitenzeichen(groesse.einheit))};
}

std::string einheitenname(Einheit einheit) {
    switch (einheit) {
        case Einheit::Euro:
            return "Euro";
        case Einheit::Cent:
            return "Cent";
        case Einheit::Kilometer:
            return "Kilometer";
        case Einheit::Meter:
            return "Meter";
        case Einheit::Zentimeter:
            return "Zentimeter";
        case Einheit::Millimeter:
            return "Millimeter";
        case Einheit::Tonne:
            return "Tonnen";
        case Einheit::Kilogramm:
            return "Kilogramm";
        case Einheit::Gramm:
            return "Gramm";
        case Einheit::Stunde:
            return "Stunden";
        case Einheit::Minute:
            return "Minuten";
        case Einheit::Sekunde:
            return "Sekunden";
        case Einheit::Liter:
            return "Liter";
        case Einheit::Milliliter:
            return "Milliliter";
    }
    return {};
}

Gross umrechnungszahl(Einheit von, Einheit nach) {
    return inKleinsterEinheit(von) / inKleinsterEinheit(nach);
}

Groesse umgerechnet(const Groesse& groesse, Einheit nach) {
    const Gross von = inKleinsterEinheit(groesse.einheit);
    const Gross zu = inKleinsterEinheit(nach);
    return {kleinsteForm({groesse.wert.z * von, groesse.wert.n * zu}), nach};
}

}  // namespace Rechenweg
