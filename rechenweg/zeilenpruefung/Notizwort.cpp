#include "rechenweg/zeilenpruefung/Notizwort.h"

#include <algorithm>

#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg::Randnotiz {

namespace {

std::string allein(const Teilschritt& s) {
    const std::string zahl = zahlAlsText(s.zahl);
    switch (s.art) {
        case Notizart::InBruch:
            return s.zahl > 1 ? "in Brüche umgewandelt" : "in einen Bruch umgewandelt";
        case Notizart::GanzeZahl:
            return "als ganze Zahl geschrieben";
        case Notizart::Vorzeichen:
            return "Vorzeichen nach vorn gezogen";
        case Notizart::Vorzeichenregel:
            return "Vorzeichen zusammengefasst";
        case Notizart::Klammer:
            return "Klammer ausgerechnet";
        case Notizart::PunktVorStrich:
            return "Punkt vor Strich";
        case Notizart::Ausmultipliziert:
            return "ausmultipliziert";
        case Notizart::Kehrwert:
            return "Kehrwert des zweiten Bruchs";
        case Notizart::Kreuzgekuerzt:
            return "über Kreuz gekürzt";
        case Notizart::Erweitert:
            return s.zahl > 0 ? "erweitert mit " + zahl : "erweitert";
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
        case Notizart::ZaehlerDurchZaehler:
            return "Zähler durch Zähler, Nenner durch Nenner";
        case Notizart::Dividiert:
            return "dividiert";
        case Notizart::Ausgerechnet:
            return "ausgerechnet";
        case Notizart::Gekuerzt:
            return s.zahl > 0 ? "gekürzt durch " + zahl : "gekürzt";
        case Notizart::InGemischt:
            return "in eine gemischte Zahl umgewandelt";
    }
    return {};
}

std::string verb(const Teilschritt& s) {
    switch (s.art) {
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
        case Notizart::InBruch:
            return allein(s);
        default:
            return allein({s.art, 0});
    }
}

}  // namespace

std::string notizAus(std::vector<Teilschritt> schritte) {
    std::stable_sort(schritte.begin(), schritte.end(),
                     [](const Teilschritt& a, const Teilschritt& b) { return a.art < b.art; });
    const auto gleich = [](const Teilschritt& a, const Teilschritt& b) {
        return a.art == b.art && a.zahl == b.zahl;
    };
    const auto umgewandelt =
        std::count_if(schritte.begin(), schritte.end(),
                      [](const Teilschritt& s) { return s.art == Notizart::InBruch; });
    schritte.erase(std::unique(schritte.begin(), schritte.end(), gleich), schritte.end());
    for (Teilschritt& s : schritte)
        if (s.art == Notizart::InBruch) s.zahl = umgewandelt;
    // Signs moved and signs taken together are one sign step.
    const auto vorzeichenregel = [](const Teilschritt& s) {
        return s.art == Notizart::Vorzeichenregel;
    };
    if (std::any_of(schritte.begin(), schritte.end(), vorzeichenregel))
        std::erase_if(schritte, [](const Teilschritt& s) { return s.art == Notizart::Vorzeichen; });
    if (schritte.empty()) return {};
    if (schritte.size() == 1) return allein(schritte.front());
    // 6/8 → 9/12 by way of 3/4: both numbers named, in the order done.
    if (schritte.size() == 2 && schritte[0].art == Notizart::Erweitert &&
        schritte[1].art == Notizart::Gekuerzt && schritte[0].zahl > 0 && schritte[1].zahl > 0)
        return allein(schritte[1]) + " und " + allein(schritte[0]);
    std::vector<std::string> verben;
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        std::string v = verb(schritte[i]);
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
        if (std::find(verben.begin(), verben.end(), v) == verben.end())
            verben.push_back(std::move(v));
    }
    std::string text = verben.front();
    for (std::size_t i = 1; i < verben.size(); ++i)
        text += (i + 1 == verben.size() ? " und " : ", ") + verben[i];
    return text;
}

}  // namespace Rechenweg::Randnotiz
