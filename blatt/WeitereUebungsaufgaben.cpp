#include "blatt/WeitereUebungsaufgaben.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "rechenweg/loesung/Groesse.h"
#include "rechenweg/loesung/Loeser.h"

namespace Blatt {

namespace {

using Rechenweg::Aufgabe;
using Rechenweg::Einheit;
using Rechenweg::Fehlerart;
using Rechenweg::Panel;

struct Rahmen {
    std::int64_t nenner;       // largest denominator given
    std::int64_t hauptnenner;  // largest Hauptnenner of the fractions compared
    bool gemischt;             // mixed numbers and fractions above 1
    bool negativ;
    bool umrechnen;       // quantities changed to a smaller unit
    bool unechterAnteil;  // parts above 1 of a quantity (5/4 von 20 €)
    int kleinsteAnzahl;
    int groessteAnzahl;  // of the fractions to order
};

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

// A value with its sign in front; the denominator above 1, in lowest terms
// unless drawn to be expanded.
struct Bruch {
    std::int64_t z;
    std::int64_t n;
};

std::int64_t betrag(std::int64_t zahl) { return zahl < 0 ? -zahl : zahl; }

bool gekuerzt(const Bruch& b) { return std::gcd(b.z, b.n) == 1; }

// a < b as -1, a = b as 0, a > b as 1.
int vergleiche(const Bruch& a, const Bruch& b) {
    const std::int64_t links = a.z * b.n;
    const std::int64_t rechts = b.z * a.n;
    return links < rechts ? -1 : links > rechts ? 1 : 0;
}

template <typename T>
const T& eines(Zufall& zufall, const std::vector<T>& wahl) {
    return wahl[static_cast<std::size_t>(
        zufall.zahl(0, static_cast<std::int64_t>(wahl.size()) - 1))];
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

// ---- Comparing and ordering ------------------------------------------------

// The ways a class decides which of two fractions is larger.
enum class Weg { GleicherNenner, GleicherZaehler, Hauptnenner, RestBisEins, GleicherWert };

// A proper fraction in lowest terms with a denominator from 2 to the bound.
Bruch echterBruch(Zufall& zufall, std::int64_t groessterNenner) {
    const std::int64_t n = zufall.zahl(2, groessterNenner);
    return {zufall.zahl(1, n - 1), n};
}

std::optional<std::pair<Bruch, Bruch>> paar(Weg weg, Zufall& zufall, const Rahmen& r) {
    switch (weg) {
        case Weg::GleicherNenner: {
            const std::int64_t n = zufall.zahl(3, r.nenner);
            return std::pair{Bruch{zufall.zahl(1, n - 1), n}, Bruch{zufall.zahl(1, n - 1), n}};
        }
        case Weg::GleicherZaehler: {
            const std::int64_t z = zufall.zahl(1, r.nenner / 2);
            return std::pair{Bruch{z, zufall.zahl(z + 1, r.nenner)},
                             Bruch{z, zufall.zahl(z + 1, r.nenner)}};
        }
        case Weg::Hauptnenner:
            return std::pair{echterBruch(zufall, r.nenner), echterBruch(zufall, r.nenner)};
        case Weg::RestBisEins: {
            const std::int64_t a = zufall.zahl(3, r.nenner);
            const std::int64_t b = zufall.zahl(3, r.nenner);
            return std::pair{Bruch{a - 1, a}, Bruch{b - 1, b}};
        }
        case Weg::GleicherWert: {
            const Bruch b = echterBruch(zufall, r.nenner / 2);
            const std::int64_t k = zufall.zahl(2, r.nenner / b.n);
            return std::pair{b, Bruch{b.z * k, b.n * k}};
        }
    }
    return std::nullopt;
}

// The way of deciding this pair asks for, or for the pair's fractions
// without their whole parts and signs.
bool istPaarDesWegs(Weg weg, const Bruch& a, const Bruch& b) {
    switch (weg) {
        case Weg::GleicherNenner:
            return a.n == b.n && a.z != b.z && gekuerzt(a) && gekuerzt(b);
        case Weg::GleicherZaehler:
            return a.z == b.z && a.n != b.n && gekuerzt(a) && gekuerzt(b);
        case Weg::Hauptnenner:
            return a.n != b.n && a.z != b.z && vergleiche(a, b) != 0 && gekuerzt(a) &&
                   gekuerzt(b) && a.z != a.n - 1;
        case Weg::RestBisEins:
            return a.n != b.n;
        case Weg::GleicherWert:
            return a.n != b.n && vergleiche(a, b) == 0;
    }
    return false;
}

// Whether the task's fractions provoke the mistake, nothing for a mistake
// of another kind of task.
std::optional<bool> provoziertVergleich(Fehlerart art, const std::vector<Bruch>& brueche) {
    const auto einPaar = [&](auto&& bedingung) {
        for (std::size_t i = 0; i < brueche.size(); ++i)
            for (std::size_t j = 0; j < brueche.size(); ++j)
                if (i != j && bedingung(brueche[i], brueche[j])) return true;
        return false;
    };
    switch (art) {
        case Fehlerart::GroessererNennerGroesser:
            return einPaar([](const Bruch& a, const Bruch& b) {
                return a.z == b.z && a.n != b.n && betrag(a.z) < a.n && betrag(b.z) < b.n;
            });
        case Fehlerart::ZaehlerVerglichen:
            return einPaar([](const Bruch& a, const Bruch& b) {
                return a.z > b.z && b.z > 0 && vergleiche(a, b) < 0;
            });
        case Fehlerart::RestBisEinsVerglichen:
            return einPaar([](const Bruch& a, const Bruch& b) {
                return a.z == a.n - 1 && b.z == b.n - 1 && a.n != b.n;
            });
        case Fehlerart::NegativeNachBetrag:
            return std::count_if(brueche.begin(), brueche.end(),
                                 [](const Bruch& b) { return b.z < 0; }) >= 2;
        default:
            return std::nullopt;
    }
}

bool provoziertAlle(std::span<const Fehlerart> schwerpunkte, const std::vector<Bruch>& brueche) {
    return std::all_of(schwerpunkte.begin(), schwerpunkte.end(),
                       [&](Fehlerart art) { return provoziertVergleich(art, brueche) != false; });
}

std::int64_t hauptnennerVon(const std::vector<Bruch>& brueche) {
    std::int64_t h = 1;
    for (const Bruch& b : brueche) h = std::lcm(h, b.n);
    return h;
}

// The way of deciding drawn among those of the mistakes wanted, else among
// all (two of six by the Hauptnenner); above Stufe 1 a whole number added
// to both in one of three draws, and at Stufe 3 either or both negative in
// two of three; with the mistake of ordering negatives by their size both
// are.
std::optional<Aufgabe> vergleichen(Zufall& zufall, const Rahmen& r,
                                   std::span<const Fehlerart> schwerpunkte) {
    std::vector<Weg> wege;
    if (gewuenscht(schwerpunkte, Fehlerart::GroessererNennerGroesser))
        wege.push_back(Weg::GleicherZaehler);
    if (gewuenscht(schwerpunkte, Fehlerart::ZaehlerVerglichen)) wege.push_back(Weg::Hauptnenner);
    if (gewuenscht(schwerpunkte, Fehlerart::RestBisEinsVerglichen))
        wege.push_back(Weg::RestBisEins);
    if (wege.empty())
        wege = {Weg::GleicherNenner, Weg::GleicherZaehler, Weg::Hauptnenner,
                Weg::Hauptnenner,    Weg::RestBisEins,     Weg::GleicherWert};
    const Weg weg = eines(zufall, wege);
    const auto gezogen = paar(weg, zufall, r);
    if (!gezogen) return std::nullopt;
    auto [a, b] = *gezogen;
    if (!istPaarDesWegs(weg, a, b) || std::lcm(a.n, b.n) > r.hauptnenner) return std::nullopt;
    // The mistakes of comparing show on fractions below 1.
    const bool formGewuenscht =
        std::any_of(schwerpunkte.begin(), schwerpunkte.end(), [](Fehlerart art) {
            return art == Fehlerart::GroessererNennerGroesser ||
                   art == Fehlerart::ZaehlerVerglichen || art == Fehlerart::RestBisEinsVerglichen;
        });
    if (r.gemischt && !formGewuenscht && zufall.einsAus(3)) {
        const std::int64_t ganze = zufall.zahl(1, 3);
        a.z += ganze * a.n;
        b.z += ganze * b.n;
    }
    const bool beideNegativ = gewuenscht(schwerpunkte, Fehlerart::NegativeNachBetrag);
    if (beideNegativ || (r.negativ && !formGewuenscht)) {
        // 0: both negative, 1: the first, 2: neither; the two change
        // places below.
        const std::int64_t wahl = beideNegativ ? 0 : zufall.zahl(0, 2);
        if (wahl <= 1) a.z = -a.z;
        if (wahl == 0) b.z = -b.z;
    }
    if (zufall.einsAus(2)) std::swap(a, b);
    if (!provoziertAlle(schwerpunkte, {a, b})) return std::nullopt;
    const bool gemischt = r.gemischt && !zufall.einsAus(3);
    const auto erster = felderVon(a, gemischt);
    const auto zweiter = felderVon(b, gemischt);
    return Aufgabe{Panel::Vergleichen,
                   {erster[0], erster[1], erster[2], zweiter[0], zweiter[1], zweiter[2]}};
}

// Fractions of different values whose denominators divide a Hauptnenner
// within the Stufe's bound, not all of one denominator and not already in
// order; each mistake of comparing wanted gets the pair that provokes it.
std::optional<Aufgabe> ordnen(Zufall& zufall, const Rahmen& r,
                              std::span<const Fehlerart> schwerpunkte) {
    const int anzahl = static_cast<int>(zufall.zahl(r.kleinsteAnzahl, r.groessteAnzahl));
    const std::int64_t h = zufall.zahl(6, r.hauptnenner);
    std::vector<std::int64_t> teiler;
    for (std::int64_t t = 2; t <= std::min(r.nenner, h); ++t)
        if (h % t == 0) teiler.push_back(t);
    if (teiler.size() < 2) return std::nullopt;

    std::vector<Bruch> brueche;
    const auto nimm = [&](Bruch b) {
        if (b.n > r.nenner || h % b.n != 0 || !gekuerzt(b)) return;
        for (const Bruch& da : brueche)
            if (vergleiche(da, b) == 0) return;
        brueche.push_back(b);
    };
    if (gewuenscht(schwerpunkte, Fehlerart::GroessererNennerGroesser)) {
        const std::int64_t z = zufall.zahl(1, 2);
        nimm({z, eines(zufall, teiler)});
        nimm({z, eines(zufall, teiler)});
    }
    if (gewuenscht(schwerpunkte, Fehlerart::RestBisEinsVerglichen)) {
        const std::int64_t a = eines(zufall, teiler);
        const std::int64_t b = eines(zufall, teiler);
        nimm({a - 1, a});
        nimm({b - 1, b});
    }
    for (int versuch = 0; versuch < 4 * anzahl && std::ssize(brueche) < anzahl; ++versuch) {
        const std::int64_t n = eines(zufall, teiler);
        Bruch b{zufall.zahl(1, n - 1), n};
        if (r.gemischt && zufall.einsAus(3)) b.z += n * zufall.zahl(1, 2);
        nimm(b);
    }
    if (std::ssize(brueche) != anzahl) return std::nullopt;
    const bool negativ = r.negativ || gewuenscht(schwerpunkte, Fehlerart::NegativeNachBetrag);
    if (negativ) {
        for (Bruch& b : brueche)
            if (zufall.einsAus(2)) b.z = -b.z;
    }
    for (std::size_t j = brueche.size(); j > 1; --j)
        std::swap(
            brueche[j - 1],
            brueche[static_cast<std::size_t>(zufall.zahl(0, static_cast<std::int64_t>(j) - 1))]);

    const bool einNenner = std::all_of(brueche.begin(), brueche.end(),
                                       [&](const Bruch& b) { return b.n == brueche.front().n; });
    const bool geordnet =
        std::is_sorted(brueche.begin(), brueche.end(),
                       [](const Bruch& a, const Bruch& b) { return vergleiche(a, b) < 0; });
    const bool mitMinus =
        std::any_of(brueche.begin(), brueche.end(), [](const Bruch& b) { return b.z < 0; });
    if (einNenner || geordnet || (r.negativ && !mitMinus)) return std::nullopt;
    if (hauptnennerVon(brueche) > r.hauptnenner || !provoziertAlle(schwerpunkte, brueche))
        return std::nullopt;

    const bool gemischt = r.gemischt && !zufall.einsAus(3);
    Aufgabe aufgabe{Panel::Ordnen, std::vector<std::string>(Rechenweg::feldanzahl(Panel::Ordnen))};
    for (std::size_t i = 0; i < brueche.size(); ++i) {
        const auto felder = felderVon(brueche[i], gemischt);
        std::copy(felder.begin(), felder.end(),
                  aufgabe.felder.begin() + 3 * static_cast<std::ptrdiff_t>(i));
    }
    return aufgabe;
}

// ---- Parts of quantities ---------------------------------------------------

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
