#include "rechenweg/loesung/Vergleichsaufgaben.h"

namespace Rechenweg {

void loeseVergleichen(Loesung& loesung, MeinParserXY_Math::TermEngine&) {
    loesung.grund = "Noch nicht gebaut.";
}

void loeseOrdnen(Loesung& loesung, MeinParserXY_Math::TermEngine&) {
    loesung.grund = "Noch nicht gebaut.";
}

std::string vergleichsaufgabeAlsText(const Loesung&) { return "?"; }

Zeile vergleichsergebnisZeile(const Loesung&) { return {}; }

}  // namespace Rechenweg
