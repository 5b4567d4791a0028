#include "rechenweg/bewertung/Formfehler.h"

#include "rechenweg/loesung/Bruchrechnung.h"

namespace Rechenweg {

bool istUmformung(Panel panel) {
    return panel == Panel::Kuerzen || panel == Panel::GemischtZuBruch ||
           panel == Panel::BruchZuGemischt;
}

bool istGemischt(const Schuelerzahl& a) {
    return a.mitGanz && a.ganz != 0 && a.mitBruch && a.z != 0;
}

std::vector<Fehlerart> formfehler(const Schuelerzahl& a, Panel panel) {
    std::vector<Fehlerart> fehler;
    if (panel == Panel::Erweitern || !a.mitBruch) return fehler;
    const bool nullBruch = a.z == 0 && betrag(a.n) != 1 && (a.ganz != 0 || istUmformung(panel));
    if (kuerzungszahl(a.z, a.n) > 1 || nullBruch) fehler.push_back(Fehlerart::NichtGekuerzt);
    if (a.z != 0 && betrag(a.z) >= betrag(a.n) && (a.mitGanz || panel == Panel::BruchZuGemischt))
        fehler.push_back(Fehlerart::GemischtNichtFertig);
    if (a.z < 0 && a.n < 0) {
        fehler.push_back(Fehlerart::MinusDurchMinus);
    } else if (istGemischt(a) && (a.z < 0 || a.n < 0)) {
        fehler.push_back(Fehlerart::MinusImBruchteil);
    }
    return fehler;
}

}  // namespace Rechenweg
