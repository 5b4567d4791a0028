#include "rechenweg/bewertung/Fehlerbilder.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/bewertung/Termvarianten.h"

namespace Rechenweg {

namespace {

using Kandidat = std::pair<Fehlerart, std::optional<Wert>>;

Gross kgv(Gross a, Gross b) { return a / ggt(a, b) * b; }

// The value of the two fractions under the operation of the panel.
std::optional<Wert> rechne(Panel panel, Bruch x, Bruch y) {
    const std::optional<Wert> a = wertVon(x);
    const std::optional<Wert> b = wertVon(y);
    if (!a || !b) return std::nullopt;
    switch (panel) {
        case Panel::Addieren:
            return plus(*a, *b);
        case Panel::Subtrahieren:
            return minus(*a, *b);
        case Panel::Multiplizieren:
            return mal(*a, *b);
        default:
            return durch(*a, *b);
    }
}

// The task computed with the minus of one negative operand, or of both,
// left out.
void ohneMinus(const Vergleich& v, Bruch x, Bruch y, std::vector<Kandidat>& kandidaten) {
    const Bruch xOhne{betrag(x.z), x.n};
    const Bruch yOhne{betrag(y.z), y.n};
    if (x.z < 0)
        kandidaten.emplace_back(Fehlerart::VorzeichenNichtBeachtet, rechne(v.panel, xOhne, y));
    if (y.z < 0)
        kandidaten.emplace_back(Fehlerart::VorzeichenNichtBeachtet, rechne(v.panel, x, yOhne));
    if (x.z < 0 && y.z < 0)
        kandidaten.emplace_back(Fehlerart::VorzeichenNichtBeachtet, rechne(v.panel, xOhne, yOhne));
}

// Addieren, Subtrahieren, Multiplizieren or Dividieren.
void zweiBrueche(const Vergleich& v, std::vector<Kandidat>& kandidaten) {
    const Bruch x = aufgabenbruch(v, 0);
    const Bruch y = aufgabenbruch(v, 2);
    const auto [a, b] = x;
    const auto [c, d] = y;
    ohneMinus(v, x, y, kandidaten);
    switch (v.panel) {
        case Panel::Addieren:
        case Panel::Subtrahieren: {
            const Gross zaehler = v.panel == Panel::Addieren ? a + c : a - c;
            const Gross nenner = v.panel == Panel::Addieren ? b + d : b - d;
            kandidaten.emplace_back(Fehlerart::EinzelnGerechnet, wertVon(zaehler, nenner));
            for (const Gross falsch : {kgv(b, d), b * d, std::max(b, d)})
                kandidaten.emplace_back(Fehlerart::ZaehlerNichtErweitert, wertVon(zaehler, falsch));
            if (v.panel == Panel::Addieren)
                kandidaten.emplace_back(Fehlerart::MultipliziertStattAddiert,
                                        rechne(Panel::Multiplizieren, x, y));
            else
                kandidaten.emplace_back(Fehlerart::DividiertStattSubtrahiert,
                                        rechne(Panel::Dividieren, x, y));
            break;
        }
        case Panel::Multiplizieren:
            kandidaten.emplace_back(Fehlerart::UeberKreuz, wertVon(a * d, b * c));
            kandidaten.emplace_back(Fehlerart::NennerNichtMultipliziert, wertVon(a * c, b));
            kandidaten.emplace_back(Fehlerart::NennerNichtMultipliziert, wertVon(a * c, d));
            kandidaten.emplace_back(Fehlerart::AddiertStattMultipliziert,
                                    rechne(Panel::Addieren, x, y));
            break;
        default:  // Dividieren
            kandidaten.emplace_back(Fehlerart::OhneKehrwert, wertVon(a * c, b * d));
            kandidaten.emplace_back(Fehlerart::KehrwertVomFalschenBruch, wertVon(b * c, a * d));
            kandidaten.emplace_back(Fehlerart::SubtrahiertStattDividiert,
                                    rechne(Panel::Subtrahieren, x, y));
            break;
    }
}

// Numerator or denominator alone divided by a common divisor t > 1: the
// pupil's value is the task's value divided or multiplied by t.
void einseitigGekuerzt(const Vergleich& v, Wert schueler, std::vector<Fehlerart>& gefunden) {
    const Gross g = ggt(v.aufgabe[0], v.aufgabe[1]);
    const auto teiltBeide = [g](const std::optional<Wert>& t) {
        return t && istGanz(*t) && t->z > 1 && g % t->z == 0;
    };
    if (teiltBeide(durch(v.richtig, schueler))) gefunden.push_back(Fehlerart::NurZaehlerGekuerzt);
    if (teiltBeide(durch(schueler, v.richtig))) gefunden.push_back(Fehlerart::NurNennerGekuerzt);
}

std::vector<Kandidat> kandidaten(const Vergleich& v, MeinParserXY_Math::TermEngine& engine) {
    std::vector<Kandidat> liste;
    liste.emplace_back(Fehlerart::Vorzeichenfehler, negativ(v.richtig));
    liste.emplace_back(Fehlerart::Kehrwert, kehrwert(v.richtig));
    const auto& t = v.aufgabe;
    switch (v.panel) {
        case Panel::Erweitern: {
            const Gross neu = v.ergebnis[1];
            liste.emplace_back(Fehlerart::NurNennerErweitert, wertVon(t[0], neu));
            liste.emplace_back(Fehlerart::ErweiterungszahlAddiert,
                               wertVon(t[0] + (neu - t[1]), neu));
            break;
        }
        case Panel::GemischtZuBruch: {
            if (t[0] == 0) break;
            // By the sizes, the sign of the whole number in front.
            const Gross vorzeichen = t[0] < 0 ? -1 : 1;
            const Gross ganz = betrag(t[0]);
            const Gross z = betrag(t[1]);
            const Gross n = betrag(t[2]);
            liste.emplace_back(Fehlerart::GanzeZahlNichtMalNenner,
                               wertVon(vorzeichen * (ganz + z), n));
            liste.emplace_back(Fehlerart::MitZaehlerMultipliziert,
                               wertVon(vorzeichen * (ganz * z + n), n));
            break;
        }
        case Panel::BruchZuGemischt: {
            const Gross ganz = v.ergebnis[0];
            const Gross rest = v.ergebnis[1];
            const Gross n = v.ergebnis[2];
            if (ganz != 0 && rest != 0)
                liste.emplace_back(Fehlerart::GanzeZahlUndRestVertauscht,
                                   wertVon(alsBruch({ganz < 0 ? -rest : rest, betrag(ganz), n})));
            break;
        }
        case Panel::Term:
            liste.emplace_back(Fehlerart::PunktVorStrich, linksNachRechts(v.term));
            liste.emplace_back(Fehlerart::KlammernNichtBeachtet, ohneKlammern(engine, v.term));
            break;
        case Panel::Addieren:
        case Panel::Subtrahieren:
        case Panel::Multiplizieren:
        case Panel::Dividieren:
            zweiBrueche(v, liste);
            break;
        case Panel::Kuerzen:
        // Judged by Weiterebewertung.
        case Panel::Vergleichen:
        case Panel::Ordnen:
        case Panel::TeilVonGroesse:
        case Panel::GanzesAusTeil:
        case Panel::AnteilVonGroesse:
            break;
    }
    return liste;
}

// A plain fraction whose denominator, or numerator, is the one of the right
// value in lowest terms: the other part was miscounted.
bool nennerStimmt(const Vergleich& v) {
    const Schuelerzahl& a = v.antwort;
    if (v.panel == Panel::Erweitern) return true;
    return !a.mitGanz && a.mitNenner && betrag(a.n) == v.richtig.n;
}

bool zaehlerStimmt(const Vergleich& v) {
    const Schuelerzahl& a = v.antwort;
    return v.panel != Panel::Erweitern && !a.mitGanz && a.mitNenner && a.z != 0 &&
           betrag(a.z) == betrag(v.richtig.z);
}

}  // namespace

std::vector<Fehlerart> fehlerbilder(const Vergleich& v, MeinParserXY_Math::TermEngine& engine) {
    std::vector<Fehlerart> gefunden;
    if (!v.schueler) return gefunden;
    for (const auto& [art, wert] : kandidaten(v, engine))
        if (wert == v.schueler) gefunden.push_back(art);
    if (v.panel == Panel::Kuerzen) einseitigGekuerzt(v, *v.schueler, gefunden);
    std::sort(gefunden.begin(), gefunden.end());
    gefunden.erase(std::unique(gefunden.begin(), gefunden.end()), gefunden.end());
    // Where leaving out an operand's minus only turns the result's sign (in
    // a product, a quotient, a sum of two negative fractions), the minus left
    // out is what the pupil did.
    if (std::find(gefunden.begin(), gefunden.end(), Fehlerart::VorzeichenNichtBeachtet) !=
        gefunden.end())
        std::erase(gefunden, Fehlerart::Vorzeichenfehler);
    if (!gefunden.empty()) return gefunden;
    if (nennerStimmt(v)) return {Fehlerart::ZaehlerVerrechnet};
    if (zaehlerStimmt(v)) return {Fehlerart::NennerVerrechnet};
    return {};
}

}  // namespace Rechenweg
