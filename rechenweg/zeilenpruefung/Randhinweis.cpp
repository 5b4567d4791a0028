#include "rechenweg/zeilenpruefung/Randhinweis.h"

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {

namespace {

// The common denominator of the step's two fractions, where it has two.
std::string hauptnenner(const Vergleich& v) {
    if (v.aufgabe.size() != 4 || v.aufgabe[1] == 0 || v.aufgabe[3] == 0) return "";
    const Gross b = betrag(v.aufgabe[1]);
    const Gross d = betrag(v.aufgabe[3]);
    return " " + zahlAlsText(b / ggt(b, d) * d);
}

}  // namespace

std::string randhinweis(Fehlerart fehler, const Vergleich& v) {
    switch (fehler) {
        case Fehlerart::Vorzeichenfehler:
            return "achte auf das Vorzeichen";
        case Fehlerart::VorzeichenNichtBeachtet:
            return "rechne mit dem Minus";
        case Fehlerart::Kehrwert:
            return "das ist der Kehrwert";
        case Fehlerart::EinzelnGerechnet:
        case Fehlerart::MultipliziertStattAddiert:
        case Fehlerart::DividiertStattSubtrahiert:
            return "erst auf den Hauptnenner" + hauptnenner(v) + " bringen";
        case Fehlerart::ZaehlerNichtErweitert:
        case Fehlerart::NurNennerErweitert:
            return "den Zähler mit erweitern";
        case Fehlerart::UeberKreuz:
        case Fehlerart::AddiertStattMultipliziert:
            return "Zähler mal Zähler, Nenner mal Nenner";
        case Fehlerart::NennerNichtMultipliziert:
            return "auch die Nenner multiplizieren";
        case Fehlerart::OhneKehrwert:
        case Fehlerart::SubtrahiertStattDividiert:
            return "mit dem Kehrwert des zweiten Bruchs malnehmen";
        case Fehlerart::KehrwertVomFalschenBruch:
            return "nur der zweite Bruch wird umgedreht";
        case Fehlerart::NurZaehlerGekuerzt:
        case Fehlerart::NurNennerGekuerzt:
            return "Zähler und Nenner durch dieselbe Zahl teilen";
        case Fehlerart::ErweitertStattGekuerzt:
            return "beim Kürzen wird geteilt";
        case Fehlerart::ErweiterungszahlAddiert:
            return "mit der Erweiterungszahl malnehmen";
        case Fehlerart::GanzeZahlNichtMalNenner:
        case Fehlerart::MitZaehlerMultipliziert:
            return "ganze Zahl mal Nenner plus Zähler";
        case Fehlerart::GanzeZahlUndRestVertauscht:
            return "das Ergebnis der Division ist die ganze Zahl, der Rest der Zähler";
        case Fehlerart::PunktVorStrich:
            return "erst mal und geteilt, dann plus und minus";
        case Fehlerart::KlammernNichtBeachtet:
            return "zuerst die Klammer ausrechnen";
        case Fehlerart::ZaehlerVerrechnet:
        case Fehlerart::NennerVerrechnet:
            return "richtig wäre " + v.richtigText;
        case Fehlerart::NennerAddiert:
            return "der Nenner bleibt";
        case Fehlerart::MinusVorDerKlammer:
            return "das Minus gilt für die ganze Klammer";
        case Fehlerart::MinusDerGemischtenZahl:
            return "das Minus gilt für die ganze Zahl und den Bruch";
        case Fehlerart::GemischtStattBruch:
        case Fehlerart::AufgabeAbgeschrieben:
        case Fehlerart::NichtGekuerzt:
        case Fehlerart::GemischtNichtFertig:
        case Fehlerart::MinusDurchMinus:
        case Fehlerart::MinusImBruchteil:
        // Only named in the answer of the window "Weitere Aufgaben".
        case Fehlerart::GroessererNennerGroesser:
        case Fehlerart::ZaehlerVerglichen:
        case Fehlerart::RestBisEinsVerglichen:
        case Fehlerart::NegativeNachBetrag:
        case Fehlerart::ZaehlerUndNennerVertauscht:
        case Fehlerart::TeilUndGanzesVerwechselt:
        case Fehlerart::EinheitVergessen:
        case Fehlerart::EinheitNichtUmgerechnet:
            return "";
    }
    return "";
}

}  // namespace Rechenweg
