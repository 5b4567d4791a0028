#include "rechenweg/bewertung/Abzweig.h"

#include <algorithm>
#include <vector>

namespace Rechenweg {

namespace {

using A = Schrittart;

// The kinds of step a mistake can start at; the first that occurs counts.
std::vector<Schrittart> wahl(Fehlerart fehler) {
    switch (fehler) {
        case Fehlerart::GroessererNennerGroesser:
        case Fehlerart::ZaehlerVerglichen:
        case Fehlerart::RestBisEinsVerglichen:
        case Fehlerart::NegativeNachBetrag:
            return {A::Gleichnamig, A::Vergleichen};
        case Fehlerart::ZaehlerUndNennerVertauscht:
        case Fehlerart::TeilUndGanzesVerwechselt:
            return {A::Teilen};
        case Fehlerart::EinheitVergessen:
            return {A::Vervielfachen, A::Teilen};
        case Fehlerart::EinheitNichtUmgerechnet:
            return {A::Umrechnen};
        case Fehlerart::Vorzeichenfehler:
            return {A::Vorzeichen};
        case Fehlerart::VorzeichenNichtBeachtet:
            return {A::Vorzeichen, A::Erweitern, A::Multiplizieren, A::Kehrwert};
        case Fehlerart::Kehrwert:
        case Fehlerart::OhneKehrwert:
        case Fehlerart::KehrwertVomFalschenBruch:
        case Fehlerart::SubtrahiertStattDividiert:
            return {A::Kehrwert};
        case Fehlerart::EinzelnGerechnet:
        case Fehlerart::MultipliziertStattAddiert:
        case Fehlerart::DividiertStattSubtrahiert:
            return {A::Hauptnenner};
        case Fehlerart::ZaehlerNichtErweitert:
            return {A::Erweitern, A::Hauptnenner};
        case Fehlerart::UeberKreuz:
        case Fehlerart::NennerNichtMultipliziert:
        case Fehlerart::AddiertStattMultipliziert:
            return {A::Multiplizieren};
        case Fehlerart::NurZaehlerGekuerzt:
        case Fehlerart::NurNennerGekuerzt:
        case Fehlerart::ErweitertStattGekuerzt:
            return {A::Kuerzen};
        case Fehlerart::NurNennerErweitert:
            return {A::Erweitern};
        case Fehlerart::ErweiterungszahlAddiert:
            return {A::Erweiterungszahl, A::Erweitern};
        case Fehlerart::GanzeZahlNichtMalNenner:
        case Fehlerart::MitZaehlerMultipliziert:
        case Fehlerart::GanzeZahlUndRestVertauscht:
        case Fehlerart::GemischtNichtFertig:
        case Fehlerart::GemischtStattBruch:
            return {A::Umwandeln};
        case Fehlerart::PunktVorStrich:
        case Fehlerart::KlammernNichtBeachtet:
            return {A::Termschritt};
        case Fehlerart::ZaehlerVerrechnet:
            return {A::Zusammenfassen, A::Multiplizieren, A::Erweitern,
                    A::Umwandeln,      A::Termschritt,    A::Kuerzen};
        case Fehlerart::NennerVerrechnet:
            return {A::Hauptnenner, A::Multiplizieren, A::Umwandeln, A::Termschritt, A::Kuerzen};
        case Fehlerart::NichtGekuerzt:
            return {A::Kuerzen, A::Kreuzkuerzen};
        case Fehlerart::AufgabeAbgeschrieben:
            return {A::Kuerzen, A::Umwandeln};
        case Fehlerart::NennerAddiert:
            return {A::Zusammenfassen};
        case Fehlerart::MinusVorDerKlammer:
            return {A::Termschritt};
        case Fehlerart::MinusDerGemischtenZahl:
            return {A::Umwandeln, A::Termschritt};
        case Fehlerart::MinusDurchMinus:
        case Fehlerart::MinusImBruchteil:
            return {};
    }
    return {};
}

int schritt(const std::vector<Schritt>& schritte, const std::vector<Schrittart>& arten) {
    for (const Schrittart art : arten) {
        const auto treffer = std::find_if(schritte.begin(), schritte.end(),
                                          [art](const Schritt& s) { return s.art == art; });
        if (treffer != schritte.end())
            return static_cast<int>(std::distance(schritte.begin(), treffer));
    }
    return -1;
}

}  // namespace

int abzweig(const Loesung& loesung, const std::vector<Fehlerart>& fehler) {
    for (const Fehlerart art : fehler) {
        const int index = schritt(loesung.schritte, wahl(art));
        if (index >= 0) return index;
    }
    return -1;
}

}  // namespace Rechenweg
