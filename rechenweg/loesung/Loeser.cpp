#include "rechenweg/loesung/Loeser.h"

#include "rechenweg/loesung/Groessenaufgaben.h"
#include "rechenweg/loesung/Panels.h"
#include "rechenweg/loesung/Vergleichsaufgaben.h"

namespace Rechenweg {

Loesung loese(const Aufgabe& aufgabe, MeinParserXY_Math::TermEngine& engine) {
    Loesung loesung;
    loesung.aufgabe = aufgabe;
    switch (aufgabe.panel) {
        case Panel::Kuerzen:
            loeseKuerzen(loesung, engine);
            break;
        case Panel::Erweitern:
            loeseErweitern(loesung, engine);
            break;
        case Panel::GemischtZuBruch:
            loeseGemischtZuBruch(loesung, engine);
            break;
        case Panel::BruchZuGemischt:
            loeseBruchZuGemischt(loesung, engine);
            break;
        case Panel::Addieren:
        case Panel::Subtrahieren:
        case Panel::Multiplizieren:
        case Panel::Dividieren:
            loeseZweiBrueche(loesung, engine);
            break;
        case Panel::Term:
            loeseTerm(loesung, engine);
            break;
        case Panel::Vergleichen:
            loeseVergleichen(loesung, engine);
            break;
        case Panel::Ordnen:
            loeseOrdnen(loesung, engine);
            break;
        case Panel::TeilVonGroesse:
        case Panel::GanzesAusTeil:
        case Panel::AnteilVonGroesse:
            loeseGroessenaufgabe(loesung, engine);
            break;
    }
    return loesung;
}

}  // namespace Rechenweg
