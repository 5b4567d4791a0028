#include "blatt/WeitereEntwurf.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

namespace Blatt::WeitereEntwurf {

using Rechenweg::Aufgabe;
using Rechenweg::Fehlerart;
using Rechenweg::Panel;

namespace {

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

}  // namespace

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

}  // namespace Blatt::WeitereEntwurf
