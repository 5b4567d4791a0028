#include "rechenweg/loesung/Loeser.h"

#include "rechenweg/loesung/Panels.h"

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
    }
    return loesung;
}

}  // namespace Rechenweg
