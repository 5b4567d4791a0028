#include "blatt/Uebungsaufgaben.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "blatt/Aufgabenmasse.h"
#include "blatt/WeitereUebungsaufgaben.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/Wert.h"

namespace Blatt {

namespace mp = MeinParserXY_Math;
using Rechenweg::Aufgabe;
using Rechenweg::Panel;

namespace {

using Rechenweg::Fehlerart;

struct Rahmen {
    std::int64_t nenner;          // largest denominator of a fraction given or its lowest terms
    std::int64_t faktor;          // largest number to reduce or expand by
    std::int64_t ganze;           // largest whole part of a mixed number
    std::int64_t hauptnenner;     // largest Hauptnenner of a sum
    std::int64_t ergebnisNenner;  // largest denominator of a result in lowest terms
    std::int64_t zwischenNenner;  // largest denominator within a term's solution
    bool unecht;                  // operands above 1
    bool negativ;
    bool klammern;                        // terms with brackets
    bool punktVorStrich;                  // terms "a ± b · c"
    bool zusammengesetztKuerzen = false;  // sums to reduce by a composite number
    std::int64_t ungekuerztEinsAus = 12;  // a sum needing no reducing kept in one of so many
};

Rahmen rahmen(int stufe) {
    switch (stufe) {
        case 1:
            return {12, 6, 3, 40, 50, 60, false, false, false, true};
        case 2:
            return {30, 10, 9, 60, 100, 100, true, false, false, true};
        default:
            return {100, 10, 12, 100, 100, 144, true, true, true, false};
    }
}

struct Bruch {
    std::int64_t z;
    std::int64_t n;
    friend bool operator==(const Bruch&, const Bruch&) = default;
};

// A proper fraction in lowest terms with the denominator n; 1/n when no
// other numerator is found.
Bruch echterBruchMit(Zufall& zufall, std::int64_t n) {
    for (int versuch = 0; versuch < 8; ++versuch) {
        const std::int64_t z = zufall.zahl(1, n - 1);
        if (std::gcd(z, n) == 1) return {z, n};
    }
    return {1, n};
}

Bruch echterBruch(Zufall& zufall, std::int64_t groessterNenner) {
    return echterBruchMit(zufall, zufall.zahl(2, groessterNenner));
}

// In lowest terms; above 1 in one of three draws where the Stufe allows,
// negative in one of three where it allows.
Bruch operandMit(Zufall& zufall, const Rahmen& r, std::int64_t n) {
    Bruch b = echterBruchMit(zufall, n);
    if (r.unecht && zufall.einsAus(3)) b.z += b.n * zufall.zahl(1, 2);
    if (r.negativ && zufall.einsAus(3)) b.z = -b.z;
    return b;
}

Bruch operand(Zufall& zufall, const Rahmen& r) {
    return operandMit(zufall, r, zufall.zahl(2, r.nenner));
}

// The number to reduce by: composite in three of four draws.
std::int64_t kuerzungszahl(Zufall& zufall, const Rahmen& r) {
    std::vector<std::int64_t> wahl;
    const bool zusammen = !zufall.einsAus(4);
    for (std::int64_t k = 2; k <= r.faktor; ++k)
        if (zusammengesetzt(k) == zusammen) wahl.push_back(k);
    return wahl[static_cast<std::size_t>(
        zufall.zahl(0, static_cast<std::int64_t>(wahl.size()) - 1))];
}

std::string text(std::int64_t zahl) { return std::to_string(zahl); }

std::string text(Bruch b) { return text(b.z) + "/" + text(b.n); }

Aufgabe zweiBrueche(Panel panel, Bruch a, Bruch b) {
    return {panel, {text(a.z), text(a.n), text(b.z), text(b.n)}};
}

std::optional<Aufgabe> kuerzen(Zufall& zufall, const Rahmen& r) {
    const Bruch gekuerzt = operand(zufall, r);
    const std::int64_t k = kuerzungszahl(zufall, r);
    return Aufgabe{Panel::Kuerzen, {text(gekuerzt.z * k), text(gekuerzt.n * k)}};
}

std::optional<Aufgabe> erweitern(Zufall& zufall, const Rahmen& r) {
    const Bruch b = operand(zufall, r);
    const std::int64_t k = zufall.zahl(2, r.faktor);
    if (b.n * k > r.ergebnisNenner) return std::nullopt;
    return Aufgabe{Panel::Erweitern, {text(b.z), text(b.n), text(b.n * k)}};
}

std::optional<Aufgabe> gemischtZuBruch(Zufall& zufall, const Rahmen& r) {
    std::int64_t ganze = zufall.zahl(1, r.ganze);
    const Bruch teil = echterBruch(zufall, r.nenner);
    if (r.negativ && zufall.einsAus(3)) ganze = -ganze;
    return Aufgabe{Panel::GemischtZuBruch, {text(ganze), text(teil.z), text(teil.n)}};
}

std::optional<Aufgabe> bruchZuGemischt(Zufall& zufall, const Rahmen& r) {
    const Bruch rest = echterBruch(zufall, r.nenner);
    std::int64_t z = zufall.zahl(1, r.ganze) * rest.n + rest.z;
    if (r.negativ && zufall.einsAus(3)) z = -z;
    return Aufgabe{Panel::BruchZuGemischt, {text(z), text(rest.n)}};
}

// The Hauptnenner first, then two of its divisors that make it.
std::optional<Aufgabe> summe(Panel panel, Zufall& zufall, const Rahmen& r) {
    const std::int64_t hauptnenner = zufall.zahl(4, r.hauptnenner);
    std::vector<std::int64_t> teiler;
    for (std::int64_t t = 2; t <= std::min(r.nenner, hauptnenner); ++t)
        if (hauptnenner % t == 0) teiler.push_back(t);
    if (teiler.size() < 2) return std::nullopt;
    const auto waehle = [&] {
        return teiler[static_cast<std::size_t>(
            zufall.zahl(0, static_cast<std::int64_t>(teiler.size()) - 1))];
    };
    const std::int64_t na = waehle();
    const std::int64_t nb = waehle();
    if (na == nb || std::gcd(na, nb) == 1 || std::lcm(na, nb) != hauptnenner) return std::nullopt;
    const Bruch a = operandMit(zufall, r, na);
    Bruch b = operandMit(zufall, r, nb);
    if (r.zusammengesetztKuerzen) {
        // Such sums are rare: the second numerator is chosen among those
        // that give one.
        std::vector<std::int64_t> zaehler;
        for (std::int64_t z = 1; z < nb; ++z) {
            const std::int64_t summe = panel == Panel::Addieren
                                           ? a.z * (hauptnenner / na) + z * (hauptnenner / nb)
                                           : a.z * (hauptnenner / na) - z * (hauptnenner / nb);
            if (std::gcd(z, nb) == 1 && (r.negativ || summe > 0) &&
                zusammengesetzt(std::gcd(summe, hauptnenner)))
                zaehler.push_back(z);
        }
        if (zaehler.empty()) return std::nullopt;
        b.z = zaehler[static_cast<std::size_t>(
            zufall.zahl(0, static_cast<std::int64_t>(zaehler.size()) - 1))];
    }
    const std::int64_t ea = a.z * (hauptnenner / a.n);
    const std::int64_t eb = b.z * (hauptnenner / b.n);
    // Never 0: fractions in lowest terms with different denominators differ.
    const std::int64_t zaehler = panel == Panel::Addieren ? ea + eb : ea - eb;
    if (!r.negativ && zaehler < 0) return std::nullopt;
    if (std::gcd(zaehler, hauptnenner) == 1 && !zufall.einsAus(r.ungekuerztEinsAus))
        return std::nullopt;
    return zweiBrueche(panel, a, b);
}

// Only the first fraction may be negative: the panel keeps the sign of a
// negative divisor in the denominator of its result.
std::optional<Aufgabe> produkt(Panel panel, Zufall& zufall, const Rahmen& r) {
    Rahmen positiv = r;
    positiv.negativ = false;
    const Bruch a = operand(zufall, r);
    const Bruch b = operand(zufall, positiv);
    if (a == b) return std::nullopt;
    // Dividing multiplies by the reciprocal of the second fraction.
    const Bruch faktor = panel == Panel::Multiplizieren ? b : Bruch{b.n, b.z};
    if (std::gcd(a.z, faktor.n) == 1 && std::gcd(faktor.z, a.n) == 1) return std::nullopt;
    const std::int64_t z = a.z * faktor.z;
    const std::int64_t n = a.n * faktor.n;
    if (z % n == 0 || n / std::gcd(z, n) > r.ergebnisNenner) return std::nullopt;
    return zweiBrueche(panel, a, b);
}

std::optional<Aufgabe> term(Zufall& zufall, const Rahmen& r, mp::TermEngine& engine) {
    Rahmen positiv = r;
    positiv.negativ = false;
    Bruch a = operand(zufall, positiv);
    const Bruch b = operand(zufall, positiv);
    const Bruch c = operand(zufall, positiv);
    if (a == b || b == c || a == c) return std::nullopt;
    if (r.negativ && zufall.einsAus(3)) a.z = -a.z;
    // No operand is a whole number, so the wrong order never gives the
    // right value: (a ± b) · c = a ± b · c would need c = 1, and
    // a · b ± c = a · (b ± c) would need a = 1.
    const std::string plusMinus = zufall.einsAus(2) ? "+" : "-";
    const bool beides = r.klammern && r.punktVorStrich;
    std::string ausdruck;
    if (!r.klammern || (beides && zufall.einsAus(2)))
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
    if (wert->n > r.ergebnisNenner) return std::nullopt;
    for (const Rechenweg::Schritt& schritt : loesung.schritte)
        if (groessterNenner(schritt.zeile) > r.zwischenNenner) return std::nullopt;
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
        case Panel::Vergleichen:
        case Panel::Ordnen:
        case Panel::TeilVonGroesse:
        case Panel::GanzesAusTeil:
        case Panel::AnteilVonGroesse:
            break;
    }
    return std::nullopt;
}

bool mitMinus(const Aufgabe& aufgabe) {
    return std::any_of(aufgabe.felder.begin(), aufgabe.felder.end(), [](const std::string& feld) {
        return feld.starts_with('-') || feld.find("(-") != std::string::npos;
    });
}

// The value of the task's result; a term's from its solution.
std::optional<Rechenweg::Wert> wertDer(const Aufgabe& aufgabe, mp::TermEngine& engine) {
    using Rechenweg::wertVon;
    if (aufgabe.panel == Panel::Term) {
        const Rechenweg::Loesung loesung = Rechenweg::loese(aufgabe, engine);
        if (!loesung.hatErgebnis) return std::nullopt;
        return wertVon(loesung.ergebnis[0], loesung.ergebnis[1]);
    }
    const std::vector<std::int64_t> w = feldzahlen(aufgabe);
    switch (aufgabe.panel) {
        case Panel::GemischtZuBruch: {
            const std::int64_t betrag = std::abs(w[0]) * w[2] + w[1];
            return wertVon(w[0] < 0 ? -betrag : betrag, w[2]);
        }
        case Panel::Addieren:
            return Rechenweg::plus(*wertVon(w[0], w[1]), *wertVon(w[2], w[3]));
        case Panel::Subtrahieren:
            return Rechenweg::minus(*wertVon(w[0], w[1]), *wertVon(w[2], w[3]));
        case Panel::Multiplizieren:
            return Rechenweg::mal(*wertVon(w[0], w[1]), *wertVon(w[2], w[3]));
        case Panel::Dividieren:
            return Rechenweg::durch(*wertVon(w[0], w[1]), *wertVon(w[2], w[3]));
        default:
            return wertVon(w[0], w[1]);
    }
}

// Whether the task provokes the mistake where its Stufe allows it, and
// nothing when no shape of a task provokes it more than another.
std::optional<bool> provoziert(Fehlerart art, const Aufgabe& aufgabe, const Rahmen& r,
                               const Rechenweg::Wert& wert) {
    const Panel panel = aufgabe.panel;
    const bool summe = panel == Panel::Addieren || panel == Panel::Subtrahieren;
    switch (art) {
        case Fehlerart::Vorzeichenfehler:
        case Fehlerart::VorzeichenNichtBeachtet:
        case Fehlerart::MinusDurchMinus:
        case Fehlerart::MinusImBruchteil:
            if (!r.negativ) return std::nullopt;
            return mitMinus(aufgabe);
        case Fehlerart::NichtGekuerzt: {
            if (!summe && panel != Panel::Kuerzen && panel != Panel::Multiplizieren &&
                panel != Panel::Dividieren)
                return std::nullopt;
            const auto [z, n] = ungekuerzt(aufgabe);
            return zusammengesetzt(std::gcd(z, n));
        }
        case Fehlerart::EinzelnGerechnet:
            if (!summe) return std::nullopt;
            return std::lcm(feldzahlen(aufgabe)[1], feldzahlen(aufgabe)[3]) <= 24;
        case Fehlerart::ZaehlerNichtErweitert: {
            if (!summe) return std::nullopt;
            const std::vector<std::int64_t> w = feldzahlen(aufgabe);
            const std::int64_t h = std::lcm(w[1], w[3]);
            return h != w[1] && h != w[3];
        }
        case Fehlerart::KehrwertVomFalschenBruch:
            if (panel != Panel::Dividieren) return std::nullopt;
            return wert.z != wert.n && wert.z != -wert.n;
        case Fehlerart::GanzeZahlUndRestVertauscht: {
            if (panel != Panel::BruchZuGemischt) return std::nullopt;
            const Rechenweg::Gross betrag = wert.z < 0 ? -wert.z : wert.z;
            return betrag / wert.n != betrag % wert.n;
        }
        case Fehlerart::GemischtNichtFertig: {
            if (panel == Panel::Erweitern) return std::nullopt;
            if (!r.unecht && (panel == Panel::Kuerzen || panel == Panel::Subtrahieren ||
                              panel == Panel::Multiplizieren))
                return std::nullopt;
            return (wert.z < 0 ? -wert.z : wert.z) > wert.n;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<Aufgabe> entwerfeAufgabe(Panel panel, int stufe,
                                       std::span<const Fehlerart> schwerpunkte, Zufall& zufall,
                                       mp::TermEngine& engine) {
    if (istWeitereAufgabe(panel))
        return entwerfeWeitereAufgabe(panel, stufe, schwerpunkte, zufall, engine);
    Rahmen r = rahmen(stufe);
    const auto gewuenscht = [&](Fehlerart art) {
        return std::find(schwerpunkte.begin(), schwerpunkte.end(), art) != schwerpunkte.end();
    };
    const bool punktVorStrich = gewuenscht(Fehlerart::PunktVorStrich);
    const bool klammern = gewuenscht(Fehlerart::KlammernNichtBeachtet);
    if (punktVorStrich || klammern) {
        r.punktVorStrich = punktVorStrich;
        r.klammern = klammern;
    }
    // Sums with a small Hauptnenner are rare: fewer of them need reducing.
    if (gewuenscht(Fehlerart::EinzelnGerechnet) || gewuenscht(Fehlerart::ZaehlerNichtErweitert))
        r.ungekuerztEinsAus = 3;
    if (gewuenscht(Fehlerart::NichtGekuerzt) &&
        (panel == Panel::Addieren || panel == Panel::Subtrahieren)) {
        // Stufe 1's denominators give only four such sums.
        if (stufe == 1) r.nenner = r.hauptnenner;
        r.zusammengesetztKuerzen = true;
    }
    std::optional<Aufgabe> aufgabe = entwurf(panel, zufall, r, engine);
    if (!aufgabe) return std::nullopt;
    if (!schwerpunkte.empty()) {
        const std::optional<Rechenweg::Wert> wert = wertDer(*aufgabe, engine);
        if (!wert) return std::nullopt;
        for (const Fehlerart art : schwerpunkte)
            if (provoziert(art, *aufgabe, r, *wert) == false) return std::nullopt;
    }
    // A term is solved while it is drawn.
    if (panel != Panel::Term && !Rechenweg::loese(*aufgabe, engine).hatErgebnis)
        return std::nullopt;
    return aufgabe;
}

}  // namespace Blatt
