#include "rechenweg/zeilenpruefung/Schrittstelle.h"

#include <vector>

#include "rechenweg/bewertung/Abzweig.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/zeilenpruefung/Teilterm.h"

namespace Rechenweg {

namespace {

using A = Schrittart;
using Art = Schulknotenart;

// The kinds of step that do what the pupil did, most fitting first.
std::vector<Schrittart> arten(const Schulterm& vorher, const Schulterm& nachher) {
    const auto zwei = alsZweierrechnung(vorher);
    const auto danach = alsZweierrechnung(nachher);
    const auto zahl = alsZahl(vorher, vorher.wurzel);
    const auto neu = alsZahl(nachher, nachher.wurzel);
    if (zwei) {
        switch (zwei->art) {
            case Art::Summe:
            case Art::Differenz:
                if (danach && danach->links.n == danach->rechts.n)
                    return {A::Hauptnenner, A::Erweitern};
                return {A::Zusammenfassen, A::Kuerzen};
            case Art::Geteilt:
                return {A::Kehrwert, A::Multiplizieren};
            default:
                if (danach) return {A::Kreuzkuerzen, A::Multiplizieren};
                return {A::Multiplizieren, A::Kuerzen};
        }
    }
    if (zahl && neu) {
        if (zahlart(vorher, vorher.wurzel) == Art::Gemischt ||
            zahlart(nachher, nachher.wurzel) == Art::Gemischt)
            return {A::Umwandeln};
        if (betrag(neu->n) > betrag(zahl->n)) return {A::Erweitern, A::Erweiterungszahl};
        return {A::Kuerzen, A::Umwandeln, A::Vorzeichen};
    }
    return {A::Termschritt};
}

int ersterNach(const std::vector<Schritt>& schritte, const std::vector<Schrittart>& gesucht,
               int nach) {
    for (const Schrittart art : gesucht)
        for (std::size_t i = static_cast<std::size_t>(nach + 1); i < schritte.size(); ++i)
            if (schritte[i].art == art) return static_cast<int>(i);
    return -1;
}

}  // namespace

int schrittstelle(const Loesung& loesung, const Schulterm& vorher, const Schulterm& nachher,
                  std::optional<Fehlerart> fehler, int nach) {
    if (fehler) {
        const int index = abzweig(loesung, {*fehler});
        if (index >= 0) return index;
    }
    const std::vector<Schrittart> gesucht = arten(vorher, nachher);
    const int index = ersterNach(loesung.schritte, gesucht, nach);
    return index >= 0 ? index : ersterNach(loesung.schritte, gesucht, -1);
}

int aufgabenstelle(const Loesung& loesung) {
    return ersterNach(loesung.schritte, {A::Aufgabe, A::Feldwert}, -1);
}

}  // namespace Rechenweg
