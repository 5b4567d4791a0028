#include "rechenweg/Bewertung.h"

#include <optional>
#include <string_view>

#include "rechenweg/Abzweig.h"
#include "rechenweg/Bewertungstext.h"
#include "rechenweg/Bruchrechnung.h"
#include "rechenweg/Fehlerbilder.h"
#include "rechenweg/FeldLeser.h"
#include "rechenweg/Vergleich.h"

namespace Rechenweg {

namespace mp = MeinParserXY_Math;

namespace {

std::string_view feldAn(const std::vector<std::string>& felder, std::size_t index) {
    return index < felder.size() ? std::string_view(felder[index]) : std::string_view();
}

// The task's fields as the panel reads them: the expand panel's fields and
// the whole part of a mixed number as plain integers, all others as terms.
std::optional<std::vector<Gross>> aufgabenwerte(const Aufgabe& aufgabe, mp::TermEngine& engine) {
    std::size_t anzahl = 0;
    switch (aufgabe.panel) {
        case Panel::Term:
            return std::vector<Gross>{};
        case Panel::Kuerzen:
        case Panel::BruchZuGemischt:
            anzahl = 2;
            break;
        case Panel::Erweitern:
        case Panel::GemischtZuBruch:
            anzahl = 3;
            break;
        default:
            anzahl = 4;
            break;
    }
    std::vector<Gross> werte;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::string_view text = feldAn(aufgabe.felder, i);
        const bool ganzeZahl = aufgabe.panel == Panel::Erweitern ||
                               (aufgabe.panel == Panel::GemischtZuBruch && i == 0);
        const Feldwert feld = ganzeZahl ? liesGanzzahlfeld(text) : liesTermfeld(engine, text);
        if (!feld.gelesen) return std::nullopt;
        werte.push_back(feld.wert);
    }
    return werte;
}

// The value of a fraction, or of a mixed number G Z/N as G + Z/N.
std::optional<Wert> wertVonFeldern(Panel panel, const std::vector<Gross>& f) {
    if (panel == Panel::BruchZuGemischt) return wertVon(f[0] * f[2] + f[1], f[2]);
    return wertVon(f[0], f[1]);
}

Bewertung urteil(Urteil u, std::vector<Fehlerart> fehler, std::string text, int schritt) {
    Bewertung bewertung;
    bewertung.urteil = u;
    for (const Fehlerart art : fehler) bewertung.fehlerbilder.emplace_back(bezeichnung(art));
    bewertung.text = std::move(text);
    bewertung.schritt = schritt;
    if (schritt >= 0)
        bewertung.text += " Schau dir den markierten Schritt " + std::to_string(schritt + 1) +
                          " im Rechenweg an.";
    return bewertung;
}

// What keeps an answer of the right value from being in the panel's form.
std::vector<Fehlerart> formfehler(const Vergleich& v) {
    std::vector<Fehlerart> fehler;
    const auto& a = v.antwort;
    const bool gemischt = v.panel == Panel::BruchZuGemischt;
    if (v.panel != Panel::Erweitern &&
        (gemischt ? kuerzungszahl(a[1], a[2]) : kuerzungszahl(a[0], a[1])) > 1)
        fehler.push_back(Fehlerart::NichtGekuerzt);
    if (gemischt && betrag(a[1]) >= betrag(a[2])) fehler.push_back(Fehlerart::GemischtNichtFertig);
    return fehler;
}

}  // namespace

std::vector<std::string> antwortfelder(Panel panel) {
    switch (panel) {
        case Panel::Erweitern:
            return {"Zähler"};
        case Panel::BruchZuGemischt:
            return {"ganze Zahl", "Zähler", "Nenner"};
        default:
            return {"Zähler", "Nenner"};
    }
}

Bewertung bewerte(const Loesung& loesung, const Antwort& antwort, mp::TermEngine& engine) {
    const Panel panel = loesung.aufgabe.panel;
    auto aufgabe = loesung.hatErgebnis ? aufgabenwerte(loesung.aufgabe, engine) : std::nullopt;
    const auto richtig =
        aufgabe ? wertVonFeldern(panel, {loesung.ergebnis.begin(), loesung.ergebnis.end()})
                : std::nullopt;
    if (!richtig) {
        Bewertung bewertung =
            urteil(Urteil::NichtPruefbar, {}, nichtPruefbarText(loesung.grund), -1);
        bewertung.grund = loesung.grund;
        return bewertung;
    }

    const std::vector<std::string> namen = antwortfelder(panel);
    Vergleich v;
    v.panel = panel;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        const Feldwert feld = liesTermfeld(engine, feldAn(antwort.felder, i));
        if (!feld.gelesen) {
            Bewertung bewertung =
                urteil(Urteil::Eingabefehler, {},
                       eingabefehlerText(namen[i], feld.meldung, feld.position), -1);
            bewertung.feld = static_cast<int>(i);
            bewertung.meldung = feld.meldung;
            bewertung.position = feld.position;
            return bewertung;
        }
        v.antwort.push_back(feld.wert);
    }
    v.aufgabe = std::move(*aufgabe);
    if (panel == Panel::Term) v.term = loesung.aufgabe.felder.at(0);
    v.ergebnis.assign(loesung.ergebnis.begin(), loesung.ergebnis.end());
    v.richtig = *richtig;
    v.schueler = panel == Panel::Erweitern ? wertVon(v.antwort[0], v.ergebnis[1])
                                           : wertVonFeldern(panel, v.antwort);

    if (v.schueler != v.richtig) {
        const std::vector<Fehlerart> fehler = fehlerbilder(v, engine);
        return urteil(Urteil::Falsch, fehler, falschText(v, fehler), abzweig(loesung, fehler));
    }
    const std::vector<Fehlerart> fehler = formfehler(v);
    if (fehler.empty()) return urteil(Urteil::Richtig, {}, richtigText(v), -1);
    return urteil(Urteil::FastRichtig, fehler, fastText(v, fehler), abzweig(loesung, fehler));
}

}  // namespace Rechenweg
