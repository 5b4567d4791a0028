#include "rechenweg/Abzweig.h"

#include <algorithm>
#include <vector>

namespace Rechenweg {

namespace {

using A = Schrittart;

struct Schrittwahl {
    std::vector<Schrittart> arten;  // the first that occurs counts
    bool letzter = false;           // its last step instead of its first
};

Schrittwahl wahl(Fehlerart fehler) {
    switch (fehler) {
        case Fehlerart::Vorzeichenfehler: return {{A::Vorzeichen}};
        case Fehlerart::Kehrwert:
        case Fehlerart::OhneKehrwert:
        case Fehlerart::KehrwertVomFalschenBruch: return {{A::Kehrwert}};
        case Fehlerart::EinzelnGerechnet: return {{A::Hauptnenner}};
        case Fehlerart::ZaehlerNichtErweitert: return {{A::Erweitern, A::Hauptnenner}};
        case Fehlerart::UeberKreuz:
        case Fehlerart::NennerNichtMultipliziert: return {{A::Multiplizieren}};
        case Fehlerart::NurZaehlerGekuerzt:
        case Fehlerart::NurNennerGekuerzt: return {{A::Kuerzen}};
        case Fehlerart::NurNennerErweitert: return {{A::Erweitern}};
        case Fehlerart::ErweiterungszahlAddiert: return {{A::Erweiterungszahl, A::Erweitern}};
        case Fehlerart::GanzeZahlNichtMalNenner:
        case Fehlerart::MitZaehlerMultipliziert:
        case Fehlerart::GanzeZahlUndRestVertauscht:
        case Fehlerart::GemischtNichtFertig: return {{A::Umwandeln}};
        case Fehlerart::PunktVorStrich:
        case Fehlerart::KlammernNichtBeachtet: return {{A::Termschritt}};
        case Fehlerart::ZaehlerVerrechnet:
            return {{A::Zusammenfassen, A::Multiplizieren, A::Erweitern, A::Umwandeln,
                     A::Termschritt, A::Kuerzen}};
        case Fehlerart::NennerVerrechnet:
            return {{A::Hauptnenner, A::Multiplizieren, A::Umwandeln, A::Termschritt, A::Kuerzen}};
        case Fehlerart::NichtGekuerzt: return {{A::Kuerzen, A::Ggt}, true};
    }
    return {{}};
}

int schritt(const std::vector<Schritt>& schritte, const Schrittwahl& wahl) {
    for (const Schrittart art : wahl.arten) {
        const auto istArt = [art](const Schritt& s) { return s.art == art; };
        if (wahl.letzter) {
            const auto treffer = std::find_if(schritte.rbegin(), schritte.rend(), istArt);
            if (treffer != schritte.rend())
                return static_cast<int>(std::distance(treffer, schritte.rend()) - 1);
        } else {
            const auto treffer = std::find_if(schritte.begin(), schritte.end(), istArt);
            if (treffer != schritte.end())
                return static_cast<int>(std::distance(schritte.begin(), treffer));
        }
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
