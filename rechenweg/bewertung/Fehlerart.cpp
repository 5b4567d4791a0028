#include "rechenweg/bewertung/Fehlerart.h"

namespace Rechenweg {

const char* bezeichnung(Fehlerart art) {
    switch (art) {
        case Fehlerart::Vorzeichenfehler:
            return "Vorzeichenfehler";
        case Fehlerart::VorzeichenNichtBeachtet:
            return "Vorzeichen nicht beachtet";
        case Fehlerart::Kehrwert:
            return "Kehrwert statt des Ergebnisses";
        case Fehlerart::EinzelnGerechnet:
            return "Zähler und Nenner einzeln gerechnet";
        case Fehlerart::ZaehlerNichtErweitert:
            return "Zähler nicht erweitert";
        case Fehlerart::UeberKreuz:
            return "über Kreuz multipliziert";
        case Fehlerart::NennerNichtMultipliziert:
            return "Nenner nicht multipliziert";
        case Fehlerart::OhneKehrwert:
            return "ohne Kehrwert gerechnet";
        case Fehlerart::KehrwertVomFalschenBruch:
            return "Kehrwert vom falschen Bruch";
        case Fehlerart::AddiertStattMultipliziert:
            return "addiert statt multipliziert";
        case Fehlerart::MultipliziertStattAddiert:
            return "multipliziert statt addiert";
        case Fehlerart::SubtrahiertStattDividiert:
            return "subtrahiert statt dividiert";
        case Fehlerart::DividiertStattSubtrahiert:
            return "dividiert statt subtrahiert";
        case Fehlerart::NurZaehlerGekuerzt:
            return "nur den Zähler gekürzt";
        case Fehlerart::NurNennerGekuerzt:
            return "nur den Nenner gekürzt";
        case Fehlerart::ErweitertStattGekuerzt:
            return "erweitert statt gekürzt";
        case Fehlerart::NurNennerErweitert:
            return "nur den Nenner erweitert";
        case Fehlerart::ErweiterungszahlAddiert:
            return "Erweiterungszahl addiert statt multipliziert";
        case Fehlerart::GanzeZahlNichtMalNenner:
            return "ganze Zahl nicht mit dem Nenner multipliziert";
        case Fehlerart::MitZaehlerMultipliziert:
            return "mit dem Zähler statt dem Nenner multipliziert";
        case Fehlerart::GemischtStattBruch:
            return "gemischte Zahl statt Bruch";
        case Fehlerart::GanzeZahlUndRestVertauscht:
            return "ganze Zahl und Rest vertauscht";
        case Fehlerart::PunktVorStrich:
            return "Punkt vor Strich nicht beachtet";
        case Fehlerart::KlammernNichtBeachtet:
            return "Klammern nicht beachtet";
        case Fehlerart::ZaehlerVerrechnet:
            return "Zähler verrechnet";
        case Fehlerart::NennerVerrechnet:
            return "Nenner verrechnet";
        case Fehlerart::AufgabeAbgeschrieben:
            return "Aufgabe abgeschrieben";
        case Fehlerart::NichtGekuerzt:
            return "nicht vollständig gekürzt";
        case Fehlerart::GemischtNichtFertig:
            return "als gemischte Zahl noch nicht fertig";
        case Fehlerart::MinusDurchMinus:
            return "Minus in Zähler und Nenner";
        case Fehlerart::MinusImBruchteil:
            return "Minus im Bruch der gemischten Zahl";
        case Fehlerart::NennerAddiert:
            return "Nenner addiert";
        case Fehlerart::MinusVorDerKlammer:
            return "Vorzeichen vor der Klammer nicht beachtet";
        case Fehlerart::MinusDerGemischtenZahl:
            return "Vorzeichen der gemischten Zahl nicht beachtet";
        case Fehlerart::GroessererNennerGroesser:
            return "größerer Nenner, größerer Bruch";
        case Fehlerart::ZaehlerVerglichen:
            return "nur die Zähler verglichen";
        case Fehlerart::RestBisEinsVerglichen:
            return "nur den Rest bis 1 verglichen";
        case Fehlerart::NegativeNachBetrag:
            return "negative Zahlen nach ihrem Betrag geordnet";
        case Fehlerart::ZaehlerUndNennerVertauscht:
            return "Zähler und Nenner vertauscht";
        case Fehlerart::TeilUndGanzesVerwechselt:
            return "Teil und Ganzes verwechselt";
        case Fehlerart::EinheitVergessen:
            return "Einheit vergessen";
        case Fehlerart::EinheitNichtUmgerechnet:
            return "Einheit nicht umgerechnet";
    }
    return "";
}

}  // namespace Rechenweg
