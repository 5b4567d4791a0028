#include "rechenweg/bewertung/Aufgabenwerte.h"

#include <string>

#include "rechenweg/loesung/FeldLeser.h"

namespace Rechenweg {

std::optional<std::vector<Gross>> aufgabenwerte(const Aufgabe& aufgabe,
                                                MeinParserXY_Math::TermEngine& engine) {
    if (aufgabe.panel == Panel::Term) return std::vector<Gross>{};
    std::vector<Gross> werte;
    for (std::size_t i = 0; i < feldanzahl(aufgabe.panel); ++i) {
        const std::string text = i < aufgabe.felder.size() ? aufgabe.felder[i] : std::string();
        const bool ganzeZahl = aufgabe.panel == Panel::Erweitern ||
                               (aufgabe.panel == Panel::GemischtZuBruch && i == 0);
        const Feldwert feld = ganzeZahl ? liesGanzzahlfeld(text) : liesTermfeld(engine, text);
        if (!feld.gelesen) return std::nullopt;
        werte.push_back(feld.wert);
    }
    return werte;
}

}  // namespace Rechenweg
