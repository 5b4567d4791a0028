#include "blatt/WeitereEntwurf.h"

#include <array>
#include <cstddef>
#include <string>

#include "rechenweg/loesung/Groesse.h"

namespace Blatt::WeitereEntwurf {

using Rechenweg::Aufgabe;
using Rechenweg::Einheit;
using Rechenweg::Fehlerart;
using Rechenweg::Panel;

namespace {

// A unit with the next smaller one and how many of it make one.
struct Umrechnung {
    Einheit einheit;
    Einheit kleinere;
    std::int64_t faktor;
};

constexpr std::array<Umrechnung, 9> Umrechnungen{{
    {Einheit::Euro, Einheit::Cent, 100},
    {Einheit::Kilometer, Einheit::Meter, 1000},
    {Einheit::Meter, Einheit::Zentimeter, 100},
    {Einheit::Zentimeter, Einheit::Millimeter, 10},
    {Einheit::Tonne, Einheit::Kilogramm, 1000},
    {Einheit::Kilogramm, Einheit::Gramm, 1000},
    {Einheit::Stunde, Einheit::Minute, 60},
    {Einheit::Minute, Einheit::Sekunde, 60},
    {Einheit::Liter, Einheit::Milliliter, 1000},
}};

// The units a part is taken of without changing it.
constexpr std::array<Einheit, 8> Einheiten{
    Einheit::Euro,   Einheit::Meter, Einheit::Kilogramm, Einheit::Gramm,
    Einheit::Minute, Einheit::Liter, Einheit::Kilometer, Einheit::Zentimeter};

std::string groesse(const Bruch& wert, Einheit einheit) {
    std::string zahl;
    if (wert.z % wert.n == 0) {
        zahl = text(wert.z / wert.n);
    } else if (wert.z > wert.n) {
        zahl = text(wert.z / wert.n) + " " + text(wert.z % wert.n) + "/" + text(wert.n);
    } else {
        zahl = text(wert.z) + "/" + text(wert.n);
    }
    return zahl + " " + Rechenweg::einheitenzeichen(einheit);
}

// The fraction a/b of the task: proper below Stufe 3, in lowest terms; its
// numerator other than 1 where the mistake of swapping numerator and
// denominator is to be provoked.
std::optional<Bruch> anteil(Zufall& zufall, const Rahmen& r,
                            std::span<const Fehlerart> schwerpunkte) {
    const std::int64_t n = zufall.zahl(2, r.nenner);
    Bruch b{zufall.zahl(1, n - 1), n};
    if (r.unechterAnteil && zufall.einsAus(4)) b.z += n;
    if (!gekuerzt(b)) return std::nullopt;
    if (gewuenscht(schwerpunkte, Fehlerart::ZaehlerUndNennerVertauscht) && b.z == 1)
        return std::nullopt;
    return b;
}

bool mitUmrechnung(const Rahmen& r, std::span<const Fehlerart> schwerpunkte) {
    return gewuenscht(schwerpunkte, Fehlerart::EinheitNichtUmgerechnet) ||
           gewuenscht(schwerpunkte, Fehlerart::EinheitVergessen) || r.umrechnen;
}

// The quantity G of which the part a/b is taken, and the unit the part is
// whole in: without a change of unit G is a multiple of b; with one, G is a
// small number in a unit, a/b of it not whole there but in the smaller unit
// (3/4 von 1 h = 45 min), at Stufe 2 and 3 in one of two draws, and always
// where the mistakes of units are to be provoked.
struct Ganzes {
    Bruch menge;  // in the unit of G
    Einheit einheit;
};

std::optional<Ganzes> ganzesFuer(const Bruch& a, Zufall& zufall, const Rahmen& r,
                                 std::span<const Fehlerart> schwerpunkte) {
    const bool einheitenGewuenscht = gewuenscht(schwerpunkte, Fehlerart::EinheitNichtUmgerechnet) ||
                                     gewuenscht(schwerpunkte, Fehlerart::EinheitVergessen);
    if (mitUmrechnung(r, schwerpunkte) && (einheitenGewuenscht || zufall.einsAus(2))) {
        const Umrechnung& u = Umrechnungen[static_cast<std::size_t>(
            zufall.zahl(0, static_cast<std::int64_t>(Umrechnungen.size()) - 1))];
        Bruch g{zufall.zahl(1, 5), 1};
        // A mixed quantity such as 1 1/2 h in one of three draws.
        if (r.gemischt && zufall.einsAus(3)) g = {g.z * 2 + 1, 2};
        const std::int64_t zaehler = a.z * g.z;
        const std::int64_t nenner = a.n * g.n;
        if (zaehler % nenner == 0 || (zaehler * u.faktor) % nenner != 0) return std::nullopt;
        return Ganzes{g, u.einheit};
    }
    const Einheit einheit = Einheiten[static_cast<std::size_t>(
        zufall.zahl(0, static_cast<std::int64_t>(Einheiten.size()) - 1))];
    return Ganzes{{a.n * zufall.zahl(1, 10), 1}, einheit};
}

}  // namespace

// a/b von G: the part.
std::optional<Aufgabe> teilVonGroesse(Zufall& zufall, const Rahmen& r,
                                      std::span<const Fehlerart> schwerpunkte) {
    const auto a = anteil(zufall, r, schwerpunkte);
    if (!a) return std::nullopt;
    const auto g = ganzesFuer(*a, zufall, r, schwerpunkte);
    if (!g) return std::nullopt;
    return Aufgabe{Panel::TeilVonGroesse, {text(a->z), text(a->n), groesse(g->menge, g->einheit)}};
}

// W sind a/b des Ganzen: the whole.
std::optional<Aufgabe> ganzesAusTeil(Zufall& zufall, const Rahmen& r,
                                     std::span<const Fehlerart> schwerpunkte) {
    const auto a = anteil(zufall, r, schwerpunkte);
    if (!a) return std::nullopt;
    // The whole is b/a of the part W: W is drawn as G is drawn for b/a, so
    // that with a change of unit the whole is whole only in the smaller
    // unit (1 h sind 3/4 des Ganzen: 80 min).
    const auto w = ganzesFuer(Bruch{a->n, a->z}, zufall, r, schwerpunkte);
    if (!w) return std::nullopt;
    return Aufgabe{Panel::GanzesAusTeil, {groesse(w->menge, w->einheit), text(a->z), text(a->n)}};
}

// W von G: the fraction, W and G of one unit at Stufe 1, else W in the
// smaller unit in one of two draws (45 min von 1 h).
std::optional<Aufgabe> anteilVonGroesse(Zufall& zufall, const Rahmen& r,
                                        std::span<const Fehlerart> schwerpunkte) {
    const auto a = anteil(zufall, r, schwerpunkte);
    if (!a) return std::nullopt;
    const bool einheitenGewuenscht = gewuenscht(schwerpunkte, Fehlerart::EinheitNichtUmgerechnet) ||
                                     gewuenscht(schwerpunkte, Fehlerart::EinheitVergessen);
    if (mitUmrechnung(r, schwerpunkte) && (einheitenGewuenscht || zufall.einsAus(2))) {
        const Umrechnung& u = Umrechnungen[static_cast<std::size_t>(
            zufall.zahl(0, static_cast<std::int64_t>(Umrechnungen.size()) - 1))];
        const std::int64_t g = zufall.zahl(1, 3);
        if ((a->z * g * u.faktor) % a->n != 0) return std::nullopt;
        return Aufgabe{
            Panel::AnteilVonGroesse,
            {groesse({a->z * g * u.faktor / a->n, 1}, u.kleinere), groesse({g, 1}, u.einheit)}};
    }
    const Einheit einheit = Einheiten[static_cast<std::size_t>(
        zufall.zahl(0, static_cast<std::int64_t>(Einheiten.size()) - 1))];
    const std::int64_t k = zufall.zahl(1, 10);
    return Aufgabe{Panel::AnteilVonGroesse,
                   {groesse({a->z * k, 1}, einheit), groesse({a->n * k, 1}, einheit)}};
}

}  // namespace Blatt::WeitereEntwurf
