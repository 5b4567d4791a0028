#include "rechenweg/loesung/Groessenaufgaben.h"

namespace Rechenweg {

void loeseGroessenaufgabe(Loesung& loesung, MeinParserXY_Math::TermEngine&) {
    loesung.grund = "Noch nicht gebaut.";
}

std::optional<Groessenwerte> groessenwerte(const Aufgabe&, MeinParserXY_Math::TermEngine&) {
    return std::nullopt;
}

std::string groessenaufgabeAlsText(const Loesung&) { return "?"; }

Zeile groessenergebnisZeile(const Loesung&) { return {}; }

}  // namespace Rechenweg
