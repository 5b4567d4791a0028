#include "rechenweg/loesung/Vergleichsaufgaben.h"

#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/Vergleichszahl.h"

namespace Rechenweg {

namespace {

std::string feldOderFrage(const Aufgabe& aufgabe, std::size_t i) {
    const std::string inhalt = feldtext(aufgabe, i);
    return inhalt.empty() ? "?" : anzeigetext(inhalt);
}

std::string platzText(const Aufgabe& aufgabe, std::size_t platz) {
    const std::size_t i = platz * 3;
    const std::string ganze = feldtext(aufgabe, i);
    return (ganze.empty() ? std::string() : anzeigetext(ganze) + " ") +
           feldOderFrage(aufgabe, i + 1) + "/" + feldOderFrage(aufgabe, i + 2);
}

std::size_t plaetze(Panel panel) { return feldanzahl(panel) / 3; }

}  // namespace

std::vector<std::optional<Bruch>> vergleichsbrueche(const Aufgabe& aufgabe,
                                                    MeinParserXY_Math::TermEngine& engine) {
    Loesung lesung;
    lesung.aufgabe = aufgabe;
    const auto zahlen = liesVergleichszahlen(lesung, engine);
    if (!zahlen) return {};
    std::vector<std::optional<Bruch>> brueche(plaetze(aufgabe.panel));
    for (const Vergleichszahl& zahl : *zahlen) {
        if (zahl.roh.n == 0) return {};
        brueche[zahl.platz] = bruchVon(zahl);
    }
    return brueche;
}

std::string vergleichsaufgabeAlsText(const Loesung& loesung) {
    const Aufgabe& aufgabe = loesung.aufgabe;
    if (aufgabe.panel == Panel::Vergleichen)
        return "Vergleiche " + platzText(aufgabe, 0) + " und " + platzText(aufgabe, 1);
    std::string liste;
    for (std::size_t platz = 0; platz < plaetze(aufgabe.panel); ++platz) {
        if (leererPlatz(aufgabe, platz)) continue;
        if (!liste.empty()) liste += ", ";
        liste += platzText(aufgabe, platz);
    }
    return "Ordne " + (liste.empty() ? std::string("?") : liste);
}

Zeile vergleichsergebnisZeile(const Loesung& loesung) {
    if (!loesung.hatErgebnis || loesung.schritte.empty()) return {};
    return loesung.schritte.back().zeile;
}

}  // namespace Rechenweg
