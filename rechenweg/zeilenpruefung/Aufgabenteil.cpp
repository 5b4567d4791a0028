#include "rechenweg/zeilenpruefung/Aufgabenteil.h"

#include <algorithm>

#include "rechenweg/bewertung/Aufgabenwerte.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/zeilenpruefung/Teilterm.h"

namespace Rechenweg {

namespace {

namespace mp = MeinParserXY_Math;

std::string bruch(Gross z, Gross n) {
    const Bruch b = vorzeichenVorn({z, n});
    return zahlAlsText(b.z) + "/" + zahlAlsText(b.n);
}

std::string operand(Gross z, Gross n) {
    const std::string text = bruch(z, n);
    return text.starts_with('-') ? "(" + text + ")" : text;
}

std::string aufgabentext(const Loesung& loesung, const std::vector<Gross>& t) {
    switch (loesung.aufgabe.panel) {
        case Panel::Kuerzen:
        case Panel::Erweitern:
        case Panel::BruchZuGemischt:
            return bruch(t[0], t[1]);
        case Panel::GemischtZuBruch:
            // "0 7/300" as the answer check writes it; a minus has no whole number to stand on.
            if (t[0] == 0 && vorzeichenVorn({t[1], t[2]}).z < 0) return bruch(t[1], t[2]);
            return zahlAlsText(t[0]) + " " + zahlAlsText(betrag(t[1])) + "/" +
                   zahlAlsText(betrag(t[2]));
        case Panel::Addieren:
            return bruch(t[0], t[1]) + " + " + operand(t[2], t[3]);
        case Panel::Subtrahieren:
            return bruch(t[0], t[1]) + " - " + operand(t[2], t[3]);
        case Panel::Multiplizieren:
            return bruch(t[0], t[1]) + " \xC2\xB7 " + operand(t[2], t[3]);
        case Panel::Dividieren:
            return bruch(t[0], t[1]) + " : " + operand(t[2], t[3]);
        case Panel::Term:
        case Panel::Vergleichen:
        case Panel::Ordnen:
        case Panel::TeilVonGroesse:
        case Panel::GanzesAusTeil:
        case Panel::AnteilVonGroesse:
            break;
    }
    return aufgabeAlsText(loesung);
}

// The numbers without the ones, and without the whole number 0 of a mixed
// number: "0 7/300" and "7/300" give the same task.
std::vector<Gross> schulzahlen(const Schulterm& term) {
    std::vector<Gross> zahlen = zahlenDesTerms(term);
    if (zahlart(term, term.wurzel) == Schulknotenart::Gemischt && !zahlen.empty() &&
        zahlen.front() == 0)
        zahlen.erase(zahlen.begin());
    std::erase(zahlen, Gross{1});
    return zahlen;
}

}  // namespace

Aufgabenteil aufgabenteil(const Loesung& loesung, mp::TermEngine& engine) {
    Aufgabenteil teil;
    const auto werte = aufgabenwerte(loesung.aufgabe, engine);
    teil.text = werte ? aufgabentext(loesung, *werte) : aufgabeAlsText(loesung);
    const Schulteil gelesen = leseSchulterm(teil.text);
    if (gelesen.term) {
        teil.term = gelesen.term;
        teil.zahlen = schulzahlen(*gelesen.term);
    }
    const auto& e = loesung.ergebnis;
    if (loesung.hatErgebnis && loesung.aufgabe.panel == Panel::BruchZuGemischt && e.size() == 3)
        teil.wert = wertVon(alsBruch({e[0], e[1], e[2]}));
    else if (loesung.hatErgebnis && e.size() >= 2)
        teil.wert = wertVon(e[0], e[1]);
    return teil;
}

bool istDieAufgabe(const Aufgabenteil& aufgabe, const Schulteil& teil) {
    if (!teil.term || !teil.wert || teil.wert != aufgabe.wert) return false;
    if (aufgabe.zahlen.empty()) return true;
    std::vector<Gross> soll = aufgabe.zahlen;
    std::vector<Gross> ist = schulzahlen(*teil.term);
    std::sort(soll.begin(), soll.end());
    std::sort(ist.begin(), ist.end());
    return soll == ist;
}

}  // namespace Rechenweg
