#include "blatt/Uebungsvorgabe.h"

#include <algorithm>

namespace Blatt {

bool istGueltig(const Uebungsvorgabe& v) {
    if (v.blattnummer < KleinsteBlattnummer || v.blattnummer > GroessteBlattnummer) return false;
    if (v.stufe < 1 || v.stufe > 3) return false;
    if (v.anzahl < KleinsteAnzahl || v.anzahl > GroessteAnzahl) return false;
    if (v.arten.empty()) return false;
    for (std::size_t i = 0; i < v.arten.size(); ++i)
        if (std::find(v.arten.begin() + static_cast<std::ptrdiff_t>(i) + 1, v.arten.end(),
                      v.arten[i]) != v.arten.end())
            return false;
    return true;
}

namespace {

using Rechenweg::Fehlerart;

const char* thema(Fehlerart art) {
    switch (art) {
        case Fehlerart::Vorzeichenfehler:
        case Fehlerart::VorzeichenNichtBeachtet:
            return "Auf die Vorzeichen achten";
        case Fehlerart::Kehrwert:
            return "Das Ergebnis, nicht sein Kehrwert";
        case Fehlerart::EinzelnGerechnet:
            return "Erst auf den Hauptnenner bringen";
        case Fehlerart::ZaehlerNichtErweitert:
        case Fehlerart::NurNennerErweitert:
            return "Den Zähler mit erweitern";
        case Fehlerart::UeberKreuz:
        case Fehlerart::NennerNichtMultipliziert:
            return "Zähler mal Zähler, Nenner mal Nenner";
        case Fehlerart::OhneKehrwert:
            return "Mit dem Kehrwert malnehmen";
        case Fehlerart::KehrwertVomFalschenBruch:
            return "Mit dem Kehrwert des zweiten Bruchs malnehmen";
        case Fehlerart::AddiertStattMultipliziert:
            return "Malnehmen, nicht addieren";
        case Fehlerart::MultipliziertStattAddiert:
            return "Addieren, nicht malnehmen";
        case Fehlerart::SubtrahiertStattDividiert:
            return "Teilen, nicht subtrahieren";
        case Fehlerart::DividiertStattSubtrahiert:
            return "Subtrahieren, nicht teilen";
        case Fehlerart::NurZaehlerGekuerzt:
        case Fehlerart::NurNennerGekuerzt:
            return "Zähler und Nenner kürzen";
        case Fehlerart::ErweitertStattGekuerzt:
            return "Kürzen, nicht erweitern";
        case Fehlerart::ErweiterungszahlAddiert:
            return "Mit der Erweiterungszahl malnehmen";
        case Fehlerart::GanzeZahlNichtMalNenner:
        case Fehlerart::MitZaehlerMultipliziert:
            return "Die ganze Zahl mal den Nenner";
        case Fehlerart::GemischtStattBruch:
            return "Als Bruch schreiben";
        case Fehlerart::GanzeZahlUndRestVertauscht:
            return "Ganze und Rest an ihren Platz";
        case Fehlerart::PunktVorStrich:
            return "Punkt vor Strich";
        case Fehlerart::KlammernNichtBeachtet:
            return "Klammern zuerst";
        case Fehlerart::ZaehlerVerrechnet:
        case Fehlerart::NennerVerrechnet:
            return "Sorgfältig rechnen";
        case Fehlerart::AufgabeAbgeschrieben:
            return "Die Aufgabe umformen";
        case Fehlerart::NichtGekuerzt:
            return "Kürzen nicht vergessen";
        case Fehlerart::GemischtNichtFertig:
            return "Gemischte Zahlen fertig umwandeln";
        case Fehlerart::MinusDurchMinus:
            return "Das Minus nur einmal";
        case Fehlerart::MinusImBruchteil:
            return "Das Minus vor die gemischte Zahl";
        case Fehlerart::GroessererNennerGroesser:
            return "Größerer Nenner, kleinere Teile";
        case Fehlerart::ZaehlerVerglichen:
        case Fehlerart::RestBisEinsVerglichen:
            return "Erst gleichnamig machen, dann vergleichen";
        case Fehlerart::NegativeNachBetrag:
            return "Negative Zahlen richtig ordnen";
        case Fehlerart::ZaehlerUndNennerVertauscht:
            return "Durch den Nenner teilen, mal den Zähler";
        case Fehlerart::TeilUndGanzesVerwechselt:
            return "Teil und Ganzes unterscheiden";
        case Fehlerart::EinheitVergessen:
        case Fehlerart::EinheitNichtUmgerechnet:
            return "Mit Einheiten rechnen";
        case Fehlerart::NennerAddiert:
            return "Bei gleichen Nennern bleibt der Nenner";
        case Fehlerart::MinusVorDerKlammer:
            return "Das Minus gilt für die ganze Klammer";
        case Fehlerart::MinusDerGemischtenZahl:
            return "Das Minus gilt für die ganze gemischte Zahl";
    }
    return "";
}

}  // namespace

std::string ueberschrift(const Uebungsvorgabe& vorgabe) {
    const std::string nummer =
        "Nr. " + std::to_string(vorgabe.blattnummer) + " · Stufe " + std::to_string(vorgabe.stufe);
    std::vector<std::string> themen;
    for (const Fehlerart art : vorgabe.schwerpunkte)
        if (std::find(themen.begin(), themen.end(), thema(art)) == themen.end())
            themen.emplace_back(thema(art));
    if (themen.empty()) return "Übungsblatt " + nummer;
    std::string text = "Übungsblatt: ";
    for (std::size_t i = 0; i < themen.size(); ++i) text += (i ? ", " : "") + themen[i];
    return text + " · " + nummer;
}

}  // namespace Blatt
