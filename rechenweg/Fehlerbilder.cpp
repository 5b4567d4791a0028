#include "rechenweg/Fehlerbilder.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "rechenweg/Bruchrechnung.h"
#include "rechenweg/Termvarianten.h"

namespace Rechenweg {

namespace {

using Kandidat = std::pair<Fehlerart, std::optional<Wert>>;

Gross kgv(Gross a, Gross b) { return a / ggt(a, b) * b; }

// Addieren, Subtrahieren, Multiplizieren or Dividieren.
void zweiBrueche(const Vergleich& v, std::vector<Kandidat>& kandidaten) {
    const auto [a, b] = aufgabenbruch(v, 0);
    const auto [c, d] = aufgabenbruch(v, 2);
    switch (v.panel) {
        case Panel::Addieren:
        case Panel::Subtrahieren: {
            const Gross zaehler = v.panel == Panel::Addieren ? a + c : a - c;
            const Gross nenner = v.panel == Panel::Addieren ? b + d : b - d;
            kandidaten.emplace_back(Fehlerart::EinzelnGerechnet, wertVon(zaehler, nenner));
            for (const Gross falsch : {kgv(b, d), b * d, std::max(b, d)})
                kandidaten.emplace_back(Fehlerart::ZaehlerNichtErweitert, wertVon(zaehler, falsch));
            break;
        }
        case Panel::Multiplizieren:
            kandidaten.emplace_back(Fehlerart::UeberKreuz, wertVon(a * d, b * c));
            kandidaten.emplace_back(Fehlerart::NennerNichtMultipliziert, wertVon(a * c, b));
            kandidaten.emplace_back(Fehlerart::NennerNichtMultipliziert, wertVon(a * c, d));
            break;
        default:  // Dividieren
            kandidaten.emplace_back(Fehlerart::OhneKehrwert, wertVon(a * c, b * d));
            kandidaten.emplace_back(Fehlerart::KehrwertVomFalschenBruch, wertVon(b * c, a * d));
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
    if (!gefunden.empty()) return gefunden;
    if (nennerStimmt(v)) return {Fehlerart::ZaehlerVerrechnet};
    if (zaehlerStimmt(v)) return {Fehlerart::NennerVerrechnet};
    return {};
}

}  // namespace Rechenweg
