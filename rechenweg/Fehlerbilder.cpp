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
        case Panel::GemischtZuBruch:
            liste.emplace_back(Fehlerart::GanzeZahlNichtMalNenner, wertVon(t[0] + t[1], t[2]));
            liste.emplace_back(Fehlerart::MitZaehlerMultipliziert,
                               wertVon(t[0] * t[1] + t[2], t[2]));
            break;
        case Panel::BruchZuGemischt: {
            const Gross ganz = v.ergebnis[0];
            const Gross rest = v.ergebnis[1];
            liste.emplace_back(Fehlerart::GanzeZahlUndRestVertauscht,
                               wertVon(rest * v.ergebnis[2] + ganz, v.ergebnis[2]));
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

bool ganz(const std::optional<Wert>& wert) { return wert && istGanz(*wert); }

// Whether the right value can be written with the pupil's denominator, or
// with the pupil's numerator.
bool nennerPasst(const Vergleich& v) {
    const Gross nenner = v.panel == Panel::Erweitern ? v.ergebnis[1] : v.antwort.back();
    return ganz(mal(v.richtig, Wert{nenner, 1}));
}

bool zaehlerPasst(const Vergleich& v) {
    if (v.panel == Panel::Erweitern) return false;
    Wert soll = v.richtig;
    Gross zaehler = v.antwort[0];
    if (v.panel == Panel::BruchZuGemischt) {
        const auto bruchteil = minus(v.richtig, Wert{v.antwort[0], 1});
        if (!bruchteil) return false;
        soll = *bruchteil;
        zaehler = v.antwort[1];
    }
    return zaehler != 0 && soll.z != 0 && ganz(durch(Wert{zaehler, 1}, soll));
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
    if (nennerPasst(v)) return {Fehlerart::ZaehlerVerrechnet};
    if (zaehlerPasst(v)) return {Fehlerart::NennerVerrechnet};
    return {};
}

}  // namespace Rechenweg
