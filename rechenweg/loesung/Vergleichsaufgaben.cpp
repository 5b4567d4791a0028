#include "rechenweg/loesung/Vergleichsaufgaben.h"

namespace Rechenweg {

void loeseVergleichen(Loesung& loesung, MeinParserXY_Math::TermEngine&) {
    loesung.grund = "Noch nicht gebaut.";
}

void loeseOrdnen(Loesung& loesung, MeinParserXY_Math::TermEngine&) {
    loesung.grund = "Noch nicht gebaut.";
}

std::vector<std::optional<Bruch>> vergleichsbrueche(const Aufgabe&,
                                                    MeinParserXY_Math::TermEngine&) {
    return {};
}

std::string vergleichsaufgabeAlsText(const Loesung&) { return "?"; }

Zeile vergleichsergebnisZeile(const Loesung&) { return {}; }

}  // namespace Rechenweg
