#include "blatt/WeitereUebungsaufgaben.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "blatt/WeitereEntwurf.h"
#include "rechenweg/loesung/Loeser.h"

namespace Blatt {

namespace WeitereEntwurf {

using Rechenweg::Fehlerart;

std::int64_t betrag(std::int64_t zahl) { return zahl < 0 ? -zahl : zahl; }

bool gekuerzt(const Bruch& b) { return std::gcd(b.z, b.n) == 1; }

// a < b as -1, a = b as 0, a > b as 1.
int vergleiche(const Bruch& a, const Bruch& b) {
    const std::int64_t links = a.z * b.n;
    const std::int64_t rechts = b.z * a.n;
    return links < rechts ? -1 : links > rechts ? 1 : 0;
}

std::string text(std::int64_t zahl) { return std::to_string(zahl); }

// The three fields G, Z, N: a mixed number where asked and the value is
// above 1 and not whole, else the fraction with an empty whole number.
std::array<std::string, 3> felderVon(const Bruch& b, bool gemischt) {
    if (gemischt && betrag(b.z) > b.n && b.z % b.n != 0) {
        const std::int64_t ganze = betrag(b.z) / b.n;
        return {text(b.z < 0 ? -ganze : ganze), text(betrag(b.z) % b.n), text(b.n)};
    }
    return {"", text(b.z), text(b.n)};
}

bool gewuenscht(std::span<const Fehlerart> schwerpunkte, Fehlerart art) {
    return std::find(schwerpunkte.begin(), schwerpunkte.end(), art) != schwerpunkte.end();
}

}  // namespace WeitereEntwurf

namespace {

using Rechenweg::Aufgabe;
using Rechenweg::Fehlerart;
using Rechenweg::Panel;
using namespace WeitereEntwurf;

Rahmen rahmen(int stufe) {
    switch (stufe) {
        case 1:
            return {10, 40, false, false, false, false, 3, 4};
        case 2:
            return {12, 60, true, false, true, false, 4, 5};
        default:
            return {20, 120, true, true, true, true, 5, 6};
    }
}

std::optional<Aufgabe> entwurf(Panel panel, Zufall& zufall, const Rahmen& r,
                               std::span<const Fehlerart> schwerpunkte) {
    switch (panel) {
        case Panel::Vergleichen:
            return vergleichen(zufall, r, schwerpunkte);
        case Panel::Ordnen:
            return ordnen(zufall, r, schwerpunkte);
        case Panel::TeilVonGroesse:
            return teilVonGroesse(zufall, r, schwerpunkte);
        case Panel::GanzesAusTeil:
            return ganzesAusTeil(zufall, r, schwerpunkte);
        case Panel::AnteilVonGroesse:
            return anteilVonGroesse(zufall, r, schwerpunkte);
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<Aufgabe> entwerfeWeitereAufgabe(Panel panel, int stufe,
                                              std::span<const Fehlerart> schwerpunkte,
                                              Zufall& zufall,
                                              MeinParserXY_Math::TermEngine& engine) {
    std::optional<Aufgabe> aufgabe = entwurf(panel, zufall, rahmen(stufe), schwerpunkte);
    if (!aufgabe || !Rechenweg::loese(*aufgabe, engine).hatErgebnis) return std::nullopt;
    return aufgabe;
}

}  // namespace Blatt
