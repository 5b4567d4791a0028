#include "lernstand/Fehlerbild.h"

namespace Lernstand {

using Rechenweg::Fehlerart;
using Rechenweg::Panel;

namespace {

std::vector<Panel> allePanels() {
    std::vector<Panel> alle;
    for (int i = 0; i <= static_cast<int>(Panel::Term); ++i) alle.push_back(static_cast<Panel>(i));
    return alle;
}

}  // namespace

std::optional<Fehlerart> fehlerartVon(std::string_view fehlerbild) {
    for (int i = 0; i < Rechenweg::AnzahlFehlerarten; ++i)
        if (Rechenweg::bezeichnung(static_cast<Fehlerart>(i)) == fehlerbild)
            return static_cast<Fehlerart>(i);
    return std::nullopt;
}

std::vector<Panel> aufgabenartenFuer(std::string_view fehlerbild) {
    const std::optional<Fehlerart> art = fehlerartVon(fehlerbild);
    if (!art) return {};
    switch (*art) {
        case Fehlerart::Vorzeichenfehler:
        case Fehlerart::Kehrwert:
        case Fehlerart::ZaehlerVerrechnet:
        case Fehlerart::NennerVerrechnet:
            return allePanels();
        case Fehlerart::VorzeichenNichtBeachtet:
            return {Panel::Addieren, Panel::Subtrahieren, Panel::Multiplizieren, Panel::Dividieren};
        case Fehlerart::EinzelnGerechnet:
        case Fehlerart::ZaehlerNichtErweitert:
            return {Panel::Addieren, Panel::Subtrahieren};
        case Fehlerart::MultipliziertStattAddiert:
            return {Panel::Addieren};
        // A path adds fractions in a term too.
        case Fehlerart::NennerAddiert:
            return {Panel::Addieren, Panel::Term};
        case Fehlerart::DividiertStattSubtrahiert:
            return {Panel::Subtrahieren};
        case Fehlerart::UeberKreuz:
        case Fehlerart::NennerNichtMultipliziert:
        case Fehlerart::AddiertStattMultipliziert:
            return {Panel::Multiplizieren};
        case Fehlerart::OhneKehrwert:
        case Fehlerart::KehrwertVomFalschenBruch:
        case Fehlerart::SubtrahiertStattDividiert:
            return {Panel::Dividieren};
        case Fehlerart::NurZaehlerGekuerzt:
        case Fehlerart::NurNennerGekuerzt:
        case Fehlerart::ErweitertStattGekuerzt:
            return {Panel::Kuerzen};
        case Fehlerart::NurNennerErweitert:
        case Fehlerart::ErweiterungszahlAddiert:
            return {Panel::Erweitern};
        case Fehlerart::GanzeZahlNichtMalNenner:
        case Fehlerart::MitZaehlerMultipliziert:
        case Fehlerart::GemischtStattBruch:
        case Fehlerart::MinusDerGemischtenZahl:
            return {Panel::GemischtZuBruch};
        case Fehlerart::GanzeZahlUndRestVertauscht:
            return {Panel::BruchZuGemischt};
        case Fehlerart::PunktVorStrich:
        case Fehlerart::KlammernNichtBeachtet:
        case Fehlerart::MinusVorDerKlammer:
            return {Panel::Term};
        case Fehlerart::AufgabeAbgeschrieben:
            return {Panel::Kuerzen, Panel::GemischtZuBruch, Panel::BruchZuGemischt};
        case Fehlerart::NichtGekuerzt:
        case Fehlerart::GemischtNichtFertig:
        case Fehlerart::MinusDurchMinus: {
            // The expand panel asks for the numerator alone: its form is given.
            std::vector<Panel> alle = allePanels();
            std::erase(alle, Panel::Erweitern);
            return alle;
        }
        case Fehlerart::MinusImBruchteil: {
            // Where the fraction is asked for, a mixed number is wrong as a whole.
            std::vector<Panel> alle = allePanels();
            std::erase(alle, Panel::Erweitern);
            std::erase(alle, Panel::GemischtZuBruch);
            return alle;
        }
        case Fehlerart::GroessererNennerGroesser:
        case Fehlerart::ZaehlerVerglichen:
        case Fehlerart::RestBisEinsVerglichen:
        case Fehlerart::NegativeNachBetrag:
            return {Panel::Vergleichen, Panel::Ordnen};
        case Fehlerart::ZaehlerUndNennerVertauscht:
        case Fehlerart::TeilUndGanzesVerwechselt:
            return {Panel::TeilVonGroesse, Panel::GanzesAusTeil};
        case Fehlerart::EinheitVergessen:
        case Fehlerart::EinheitNichtUmgerechnet:
            return {Panel::TeilVonGroesse, Panel::GanzesAusTeil};
    }
    return {};
}

}  // namespace Lernstand
