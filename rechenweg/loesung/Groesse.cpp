#include "rechenweg/loesung/Groesse.h"

#include "rechenweg/loesung/Groessenzeile.h"
#include "rechenweg/loesung/Zeilentext.h"

namespace Rechenweg {

Groessenart groessenart(Einheit einheit) {
    switch (einheit) {
        case Einheit::Euro:
        case Einheit::Cent:
            return Groessenart::Geld;
        case Einheit::Kilometer:
        case Einheit::Meter:
        case Einheit::Zentimeter:
        case Einheit::Millimeter:
            return Groessenart::Laenge;
        case Einheit::Tonne:
        case Einheit::Kilogramm:
        case Einheit::Gramm:
            return Groessenart::Gewicht;
        case Einheit::Stunde:
        case Einheit::Minute:
        case Einheit::Sekunde:
            return Groessenart::Zeit;
        case Einheit::Liter:
        case Einheit::Milliliter:
            return Groessenart::Volumen;
    }
    return Groessenart::Geld;
}

const char* einheitenzeichen(Einheit einheit) {
    switch (einheit) {
        case Einheit::Euro:
            return "\xE2\x82\xAC";
        case Einheit::Cent:
            return "ct";
        case Einheit::Kilometer:
            return "km";
        case Einheit::Meter:
            return "m";
        case Einheit::Zentimeter:
            return "cm";
        case Einheit::Millimeter:
            return "mm";
        case Einheit::Tonne:
            return "t";
        case Einheit::Kilogramm:
            return "kg";
        case Einheit::Gramm:
            return "g";
        case Einheit::Stunde:
            return "h";
        case Einheit::Minute:
            return "min";
        case Einheit::Sekunde:
            return "s";
        case Einheit::Liter:
            return "l";
        case Einheit::Milliliter:
            return "ml";
    }
    return "";
}

Gross inKleinsterEinheit(Einheit einheit) {
    switch (einheit) {
        case Einheit::Euro:
            return 100;
        case Einheit::Kilometer:
        case Einheit::Tonne:
            return 1'000'000;
        case Einheit::Meter:
        case Einheit::Kilogramm:
        case Einheit::Liter:
            return 1000;
        case Einheit::Zentimeter:
            return 10;
        case Einheit::Stunde:
            return 3600;
        case Einheit::Minute:
            return 60;
        case Einheit::Cent:
        case Einheit::Millimeter:
        case Einheit::Gramm:
        case Einheit::Sekunde:
        case Einheit::Milliliter:
            return 1;
    }
    return 1;
}

std::optional<Einheit> kleinereEinheit(Einheit einheit) {
    switch (einheit) {
        case Einheit::Euro:
            return Einheit::Cent;
        case Einheit::Kilometer:
            return Einheit::Meter;
        case Einheit::Meter:
            return Einheit::Zentimeter;
        case Einheit::Zentimeter:
            return Einheit::Millimeter;
        case Einheit::Tonne:
            return Einheit::Kilogramm;
        case Einheit::Kilogramm:
            return Einheit::Gramm;
        case Einheit::Stunde:
            return Einheit::Minute;
        case Einheit::Minute:
            return Einheit::Sekunde;
        case Einheit::Liter:
            return Einheit::Milliliter;
        case Einheit::Cent:
        case Einheit::Millimeter:
        case Einheit::Gramm:
        case Einheit::Sekunde:
        case Einheit::Milliliter:
            break;
    }
    return std::nullopt;
}

std::string groesseAlsText(const Groesse& groesse) { return zeileAlsText(groessenzeile(groesse)); }

}  // namespace Rechenweg
