#include "blatt/Uebungsaufgaben.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "rechenweg/Loeser.h"
#include "rechenweg/Wert.h"

namespace Blatt {

namespace mp = MeinParserXY_Math;
using Rechenweg::Aufgabe;
using Rechenweg::Panel;

namespace {

struct Rahmen {
    std::int64_t nenner;  // largest denominator of a fraction given or its lowest terms
    std::int64_t faktor;  // largest number to reduce or expand by
    std::int64_t ganze;   // largest whole part of a mixed number
    bool unecht;          // operands above 1
    bool negativ;
    bool klammern;        // terms with brackets
    bool punktVorStrich;  // terms "a ± b · c"
};

Rahmen rahmen(int stufe) {
    switch (stufe) {
        case 1:
            return {10, 5, 3, false, false, false, true};
        case 2:
            return {30, 10, 9, true, false, false, true};
        default:
            return {100, 10, 12, true, true, true, false};
    }
}

struct Bruch {
    std::int64_t z;
    std::int64_t n;
};

// A proper fraction in lowest terms; 1/n when no other numerator is found.
Bruch echterBruch(Zufall& zufall, std::int64_t groessterNenner) {
    const std::int64_t n = zufall.zahl(2, groessterNenner);
    for (int versuch = 0; versuch < 8; ++versuch) {
        const std::int64_t z = zufall.zahl(1, n - 1);
        if (std::gcd(z, n) == 1) return {z, n};
    }
    return {1, n};
}

// In lowest terms; above 1 in one of three draws where the Stufe allows,
// negative in one of three where it allows.
Bruch operand(Zufall& zufall, const Rahmen& r) {
    Bruch b = echterBruch(zufall, r.nenner);
    if (r.unecht && zufall.einsAus(3)) b.z += b.n * zufall.zahl(1, 2);
    if (r.negativ && zufall.einsAus(3)) b.z = -b.z;
    return b;
}

std::string text(std::int64_t zahl) { return std::to_string(zahl); }

std::string text(Bruch b) { return text(b.z) + "/" + text(b.n); }

Aufgabe zweiBrueche(Panel panel, Bruch a, Bruch b) {
    return {panel, {text(a.z), text(a.n), text(b.z), text(b.n)}};
}

std::optional<Aufgabe> kuerzen(Zufall& zufall, const Rahmen& r) {
    const Bruch gekuerzt = operand(zufall, r);
    const std::int64_t k = zufall.zahl(2, r.faktor);
    return Aufgabe{Panel::Kuerzen, {text(gekuerzt.z * k), text(gekuerzt.n * k)}};
}

std::optional<Aufgabe> erweitern(Zufall& zufall, const Rahmen& r) {
    const Bruch b = operand(zufall, r);
    const std::int64_t k = zufall.zahl(2, r.faktor);
    return Aufgabe{Panel::Erweitern, {text(b.z), text(b.n), text(b.n * k)}};
}

// The fraction part need not be in lowest terms: the result is then reduced.
std::optional<Aufgabe> gemischtZuBruch(Zufall& zufall, const Rahmen& r) {
    std::int64_t ganze = zufall.zahl(1, r.ganze);
    const std::int64_t n = zufall.zahl(2, r.nenner);
    const std::int64_t z = zufall.zahl(1, n - 1);
    if (r.negativ && zufall.einsAus(3)) ganze = -ganze;
    return Aufgabe{Panel::GemischtZuBruch, {text(ganze), text(z), text(n)}};
}

std::optional<Aufgabe> bruchZuGemischt(Zufall& zufall, const Rahmen& r) {
    const std::int64_t n = zufall.zahl(2, r.nenner);
    std::int64_t z = zufall.zahl(1, r.ganze) * n + zufall.zahl(1, n - 1);
    if (r.negativ && zufall.einsAus(3)) z = -z;
    return Aufgabe{Panel::BruchZuGemischt, {text(z), text(n)}};
}

std::optional<Aufgabe> summe(Panel panel, Zufall& zufall, const Rahmen& r) {
    const Bruch a = operand(zufall, r);
    const Bruch b = operand(zufall, r);
    if (a.n == b.n || std::gcd(a.n, b.n) == 1) return std::nullopt;
    const std::int64_t hauptnenner = std::lcm(a.n, b.n);
    const std::int64_t ea = a.z * (hauptnenner / a.n);
    const std::int64_t eb = b.z * (hauptnenner / b.n);
    // Never 0: fractions in lowest terms with different denominators differ.
    const std::int64_t zaehler = panel == Panel::Addieren ? ea + eb : ea - eb;
    if (!r.negativ && zaehler < 0) return std::nullopt;
    // A sum that needs no reducing is kept in one of three draws only.
    if (std::gcd(zaehler, hauptnenner) == 1 && !zufall.einsAus(3)) return std::nullopt;
    return zweiBrueche(panel, a, b);
}

// Only the first fraction may be negative: the panel keeps the sign of a
// negative divisor in the denominator of its result.
std::optional<Aufgabe> produkt(Panel panel, Zufall& zufall, const Rahmen& r) {
    Rahmen positiv = r;
    positiv.negativ = false;
    const Bruch a = operand(zufall, r);
    const Bruch b = operand(zufall, positiv);
    // Dividing multiplies by the reciprocal of the second fraction.
    const Bruch faktor = panel == Panel::Multiplizieren ? b : Bruch{b.n, b.z};
    if (std::gcd(a.z, faktor.n) == 1 && std::gcd(faktor.z, a.n) == 1) return std::nullopt;
    if ((a.z * faktor.z) % (a.n * faktor.n) == 0) return std::nullopt;
    return zweiBrueche(panel, a, b);
}

std::optional<Aufgabe> term(Zufall& zufall, const Rahmen& r, mp::TermEngine& engine) {
    Rahmen positiv = r;
    positiv.negativ = false;
    Bruch a = operand(zufall, positiv);
    const Bruch b = operand(zufall, positiv);
    const Bruch c = operand(zufall, positiv);
    if (r.negativ && zufall.einsAus(3)) a.z = -a.z;
    // No operand is a whole number, so the wrong order never gives the
    // right value: (a ± b) · c = a ± b · c would need c = 1, and
    // a · b ± c = a · (b ± c) would need a = 1.
    const std::string plusMinus = zufall.einsAus(2) ? "+" : "-";
    std::string ausdruck;
    if (!r.klammern || (r.punktVorStrich && zufall.einsAus(3)))
        ausdruck = text(a) + plusMinus + text(b) + "*(" + text(c) + ")";
    else if (zufall.einsAus(2))
        ausdruck = "(" + text(a) + plusMinus + text(b) + ")*(" + text(c) + ")";
    else
        ausdruck = text(a) + "*(" + text(b) + plusMinus + text(c) + ")";

    const Aufgabe aufgabe{Panel::Term, {ausdruck}};
    const Rechenweg::Loesung loesung = Rechenweg::loese(aufgabe, engine);
    if (!loesung.hatErgebnis) return std::nullopt;
    const auto wert = Rechenweg::wertVon(loesung.ergebnis[0], loesung.ergebnis[1]);
    if (!wert || Rechenweg::istGanz(*wert) || (!r.negativ && wert->z < 0)) return std::nullopt;
    if (wert->n > 2 * r.nenner) return std::nullopt;
    return aufgabe;
}

std::optional<Aufgabe> entwurf(Panel panel, Zufall& zufall, const Rahmen& r,
                               mp::TermEngine& engine) {
    switch (panel) {
        case Panel::Kuerzen:
            return kuerzen(zufall, r);
        case Panel::Erweitern:
            return erweitern(zufall, r);
        case Panel::GemischtZuBruch:
            return gemischtZuBruch(zufall, r);
        case Panel::BruchZuGemischt:
            return bruchZuGemischt(zufall, r);
        case Panel::Addieren:
        case Panel::Subtrahieren:
            return summe(panel, zufall, r);
        case Panel::Multiplizieren:
        case Panel::Dividieren:
            return produkt(panel, zufall, r);
        case Panel::Term:
            return term(zufall, r, engine);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Aufgabe> entwerfeAufgabe(Panel panel, int stufe,
                                       std::span<const Rechenweg::Fehlerart> schwerpunkte,
                                       Zufall& zufall, mp::TermEngine& engine) {
    Rahmen r = rahmen(stufe);
    const auto gewuenscht = [&](Rechenweg::Fehlerart art) {
        return std::find(schwerpunkte.begin(), schwerpunkte.end(), art) != schwerpunkte.end();
    };
    r.punktVorStrich |= gewuenscht(Rechenweg::Fehlerart::PunktVorStrich);
    r.klammern |= gewuenscht(Rechenweg::Fehlerart::KlammernNichtBeachtet);
    std::optional<Aufgabe> aufgabe = entwurf(panel, zufall, r, engine);
    if (!aufgabe || panel == Panel::Term) return aufgabe;
    if (!Rechenweg::loese(*aufgabe, engine).hatErgebnis) return std::nullopt;
    return aufgabe;
}

}  // namespace Blatt
