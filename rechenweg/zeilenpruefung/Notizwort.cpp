#include "rechenweg/zeilenpruefung/Notizwort.h"

#include <algorithm>

#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg::Randnotiz {

namespace {

std::string allein(const Teilschritt& s) {
    const std::string zahl = zahlAlsText(s.zahl);
    switch (s.art) {
        case Notizart::InBruch:
            return "in einen Bruch umgewandelt";
        case Notizart::Vorzeichen:
            return "Vorzeichen nach vorn gezogen";
        case Notizart::Vorzeichenregel:
            return "Vorzeichen zusammengefasst";
        case Notizart::Klammer:
            return "Klammer ausgerechnet";
        case Notizart::PunktVorStrich:
            return "Punkt vor Strich";
        case Notizart::Kehrwert:
            return "Kehrwert des zweiten Bruchs";
        case Notizart::Kreuzgekuerzt:
            return "über Kreuz gekürzt";
        case Notizart::Erweitert:
            return s.zahl > 1 ? "erweitert mit " + zahl : "erweitert";
        case Notizart::Hauptnenner:
            return "auf den Hauptnenner " + zahl + " gebracht";
        case Notizart::GemeinsamerNenner:
            return "auf den gemeinsamen Nenner " + zahl + " gebracht";
        case Notizart::EinBruchstrich:
            return "auf einen Bruchstrich geschrieben";
        case Notizart::ZaehlerAddiert:
            return "Zähler addiert";
        case Notizart::ZaehlerSubtrahiert:
            return "Zähler subtrahiert";
        case Notizart::Addiert:
            return "addiert";
        case Notizart::Subtrahiert:
            return "subtrahiert";
        case Notizart::Zusammengefasst:
            return "zusammengefasst";
        case Notizart::BruecheMultipliziert:
            return "Zähler mal Zähler, Nenner mal Nenner";
        case Notizart::Multipliziert:
            return "multipliziert";
        case Notizart::MitKehrwert:
            return "mit dem Kehrwert multipliziert";
        case Notizart::Dividiert:
            return "dividiert";
        case Notizart::Ausgerechnet:
            return "ausgerechnet";
        case Notizart::Gekuerzt:
            return s.zahl > 1 ? "gekürzt durch " + zahl : "gekürzt";
        case Notizart::InGemischt:
            return "in eine gemischte Zahl umgewandelt";
    }
    return {};
}

std::string verb(Notizart art) {
    switch (art) {
        case Notizart::Vorzeichen:
        case Notizart::Vorzeichenregel:
            return "Vorzeichen zusammengefasst";
        case Notizart::PunktVorStrich:
            return "Punkt vor Strich gerechnet";
        case Notizart::Kehrwert:
            return "Kehrwert gebildet";
        case Notizart::Erweitert:
        case Notizart::Hauptnenner:
        case Notizart::GemeinsamerNenner:
            return "erweitert";
        case Notizart::ZaehlerAddiert:
            return "addiert";
        case Notizart::ZaehlerSubtrahiert:
            return "subtrahiert";
        case Notizart::BruecheMultipliziert:
            return "multipliziert";
        case Notizart::Gekuerzt:
            return "gekürzt";
        default:
            return allein({art, 0});
    }
}

}  // namespace

std::string notizAus(std::vector<Teilschritt> schritte) {
    std::ranges::stable_sort(schritte, {}, &Teilschritt::art);
    const auto gleich = [](const Teilschritt& a, const Teilschritt& b) {
        return a.art == b.art && a.zahl == b.zahl;
    };
    const auto doppelt = std::ranges::unique(schritte, gleich);
    schritte.erase(doppelt.begin(), doppelt.end());
    if (schritte.empty()) return {};
    if (schritte.size() == 1) return allein(schritte.front());
    std::vector<std::string> verben;
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        std::string v = verb(schritte[i].art);
        // "mit dem Kehrwert" and the multiplication after it are one verb.
        const auto multipliziert = [&](std::size_t k) {
            return k < schritte.size() && (schritte[k].art == Notizart::BruecheMultipliziert ||
                                           schritte[k].art == Notizart::Multipliziert ||
                                           schritte[k].art == Notizart::MitKehrwert);
        };
        if (schritte[i].art == Notizart::Kehrwert && multipliziert(i + 1)) {
            v = allein({Notizart::MitKehrwert, 0});
            while (multipliziert(i + 1)) ++i;
        }
        if (std::ranges::find(verben, v) == verben.end()) verben.push_back(std::move(v));
    }
    std::string text = verben.front();
    for (std::size_t i = 1; i < verben.size(); ++i)
        text += (i + 1 == verben.size() ? " und " : ", ") + verben[i];
    return text;
}

}  // namespace Rechenweg::Randnotiz
