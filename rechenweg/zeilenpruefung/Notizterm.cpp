#include "rechenweg/zeilenpruefung/Notizterm.h"

#include <cstdlib>

namespace Rechenweg::Randnotiz {

const Schulknoten& knotenVon(const Schulterm& term, std::int32_t i) {
    return term.knoten[static_cast<std::size_t>(i)];
}

std::int32_t ohneKlammer(const Schulterm& term, std::int32_t i) {
    while (knotenVon(term, i).art == Schulknotenart::Klammer) i = knotenVon(term, i).links;
    return i;
}

std::optional<Wert> knotenwert(const Schulterm& term, std::int32_t i) {
    const Schulknoten& k = knotenVon(term, i);
    switch (k.art) {
        case Schulknotenart::Zahl:
            return Wert{k.a, 1};
        case Schulknotenart::Bruch:
            return wertVon(k.a, k.b);
        case Schulknotenart::Gemischt: {
            const Gross betrag = k.a < 0 ? -k.a : k.a;
            const std::optional<Wert> bruch = wertVon(k.b, k.c);
            if (!bruch) return std::nullopt;
            const std::optional<Wert> summe = plus(Wert{betrag, 1}, *bruch);
            if (!summe) return std::nullopt;
            return k.a < 0 ? negativ(*summe) : summe;
        }
        case Schulknotenart::Klammer:
            return knotenwert(term, k.links);
        case Schulknotenart::Gegenzahl: {
            const std::optional<Wert> w = knotenwert(term, k.links);
            return w ? negativ(*w) : std::nullopt;
        }
        default:
            break;
    }
    const std::optional<Wert> l = knotenwert(term, k.links);
    const std::optional<Wert> r = l ? knotenwert(term, k.rechts) : std::nullopt;
    if (!r) return std::nullopt;
    switch (k.art) {
        case Schulknotenart::Summe:
            return plus(*l, *r);
        case Schulknotenart::Differenz:
            return minus(*l, *r);
        case Schulknotenart::Produkt:
            return mal(*l, *r);
        default:
            return durch(*l, *r);
    }
}

std::optional<Zahlform> zahlform(const Schulterm& term, std::int32_t i) {
    const Schulknoten& k = knotenVon(term, i);
    switch (k.art) {
        case Schulknotenart::Zahl:
            return Zahlform{Schulknotenart::Zahl, k.a, 1};
        case Schulknotenart::Bruch:
            if (k.b == 0) return std::nullopt;
            return Zahlform{Schulknotenart::Bruch, k.a, k.b};
        case Schulknotenart::Gemischt: {
            const Gross ganz = k.a < 0 ? -k.a : k.a;
            Gross zaehler = 0;
            if (k.c == 0 || __builtin_mul_overflow(ganz, k.c, &zaehler) ||
                __builtin_add_overflow(zaehler, k.b, &zaehler))
                return std::nullopt;
            return Zahlform{Schulknotenart::Gemischt, zaehler, k.c, k.a < 0};
        }
        case Schulknotenart::Klammer:
            return zahlform(term, k.links);
        case Schulknotenart::Gegenzahl: {
            std::optional<Zahlform> z = zahlform(term, k.links);
            if (z) z->negativ = !z->negativ;
            return z;
        }
        case Schulknotenart::Bruchstrich: {
            const std::optional<Zahlform> oben = zahlform(term, k.links);
            const std::optional<Zahlform> unten = zahlform(term, k.rechts);
            if (!oben || !unten || oben->art != Schulknotenart::Zahl ||
                unten->art != Schulknotenart::Zahl || unten->zaehler == 0)
                return std::nullopt;
            return Zahlform{Schulknotenart::Bruch, oben->zaehler, unten->zaehler,
                            oben->negativ != unten->negativ, oben->negativ || unten->negativ};
        }
        default:
            return std::nullopt;
    }
}

namespace {

struct Rechnung {
    Zahlform zahl;
    Gross mit = 1;
    bool geteilt = false;
};

std::optional<Rechnung> malOderDurch(const Schulterm& term, std::int32_t i) {
    const Schulknoten& k = knotenVon(term, ohneKlammer(term, i));
    if (k.art != Schulknotenart::Produkt && k.art != Schulknotenart::Geteilt) return std::nullopt;
    const std::optional<Zahlform> zahl = zahlform(term, k.links);
    const std::optional<Zahlform> mit = zahlform(term, k.rechts);
    if (!zahl || !mit || zahl->art != Schulknotenart::Zahl || mit->art != Schulknotenart::Zahl ||
        mit->negativ || mit->zaehler < 2)
        return std::nullopt;
    return Rechnung{*zahl, mit->zaehler, k.art == Schulknotenart::Geteilt};
}

}  // namespace

std::optional<Erweiterungsform> erweiterungsform(const Schulterm& term, std::int32_t i) {
    const Schulknoten& k = knotenVon(term, ohneKlammer(term, i));
    if (k.art == Schulknotenart::Gegenzahl) {
        std::optional<Erweiterungsform> form = erweiterungsform(term, k.links);
        if (form) {
            form->bruch.negativ = !form->bruch.negativ;
            form->ergebnis.negativ = !form->ergebnis.negativ;
        }
        return form;
    }
    if (k.art != Schulknotenart::Bruchstrich) return std::nullopt;
    const std::optional<Rechnung> oben = malOderDurch(term, k.links);
    const std::optional<Rechnung> unten = malOderDurch(term, k.rechts);
    if (!oben || !unten || oben->mit != unten->mit || oben->geteilt != unten->geteilt ||
        unten->zahl.zaehler == 0)
        return std::nullopt;
    const Gross mit = oben->mit;
    const bool negativ = oben->zahl.negativ != unten->zahl.negativ;
    const bool innen = oben->zahl.negativ || unten->zahl.negativ;
    Zahlform bruch{Schulknotenart::Bruch, oben->zahl.zaehler, unten->zahl.zaehler, negativ, innen};
    Zahlform ergebnis = bruch;
    if (oben->geteilt) {
        if (bruch.zaehler % mit != 0 || bruch.nenner % mit != 0) return std::nullopt;
        ergebnis.zaehler /= mit;
        ergebnis.nenner /= mit;
    } else if (__builtin_mul_overflow(bruch.zaehler, mit, &ergebnis.zaehler) ||
               __builtin_mul_overflow(bruch.nenner, mit, &ergebnis.nenner)) {
        return std::nullopt;
    }
    return Erweiterungsform{bruch, mit, oben->geteilt, ergebnis};
}

bool gleichGeschrieben(const Schulterm& a, std::int32_t i, const Schulterm& b, std::int32_t j) {
    const Schulknoten& x = knotenVon(a, i);
    const Schulknoten& y = knotenVon(b, j);
    if (x.art != y.art || x.a != y.a || x.b != y.b || x.c != y.c) return false;
    if ((x.links < 0) != (y.links < 0) || (x.rechts < 0) != (y.rechts < 0)) return false;
    return (x.links < 0 || gleichGeschrieben(a, x.links, b, y.links)) &&
           (x.rechts < 0 || gleichGeschrieben(a, x.rechts, b, y.rechts));
}

bool istStrichrechnung(Schulknotenart art) {
    return art == Schulknotenart::Summe || art == Schulknotenart::Differenz;
}

bool istPunktrechnung(Schulknotenart art) {
    return art == Schulknotenart::Produkt || art == Schulknotenart::Geteilt;
}

namespace {

void sammle(const Schulterm& term, std::int32_t i, bool gegen, bool strich,
            std::vector<Glied>& glieder) {
    const Schulknoten& k = knotenVon(term, i);
    if (strich ? istStrichrechnung(k.art) : istPunktrechnung(k.art)) {
        sammle(term, k.links, gegen, strich, glieder);
        const bool umgekehrt =
            k.art == Schulknotenart::Differenz || k.art == Schulknotenart::Geteilt;
        // The tree leans left: a right operand is never a chain of this level.
        sammle(term, k.rechts, umgekehrt, strich, glieder);
        return;
    }
    glieder.push_back({i, gegen});
}

struct Vorzeichenform {
    bool negativ = false;
    std::string text;
};

Vorzeichenform form(const Schulterm& term, std::int32_t i) {
    const Schulknoten& k = knotenVon(term, i);
    auto zahl = [](Gross g) {
        std::string s;
        if (g < 0) g = -g;
        do {
            s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(g % 10)));
            g /= 10;
        } while (g != 0);
        return s;
    };
    switch (k.art) {
        case Schulknotenart::Zahl:
            return {false, zahl(k.a)};
        case Schulknotenart::Bruch:
            return {false, zahl(k.a) + "/" + zahl(k.b)};
        case Schulknotenart::Gemischt:
            return {k.a < 0, zahl(k.a) + " " + zahl(k.b) + "/" + zahl(k.c)};
        case Schulknotenart::Klammer:
            return form(term, k.links);
        case Schulknotenart::Gegenzahl: {
            Vorzeichenform f = form(term, k.links);
            f.negativ = !f.negativ;
            return f;
        }
        case Schulknotenart::Summe:
        case Schulknotenart::Differenz: {
            std::string text = "[";
            for (const Glied& g : kette(term, i)) {
                const Vorzeichenform f = form(term, g.knoten);
                text += (f.negativ != g.gegen ? "-" : "+") + f.text;
            }
            return {false, text + "]"};
        }
        default: {
            const Vorzeichenform l = form(term, k.links);
            const Vorzeichenform r = form(term, k.rechts);
            const char* zeichen = k.art == Schulknotenart::Produkt   ? "*"
                                  : k.art == Schulknotenart::Geteilt ? ":"
                                                                     : "/";
            return {l.negativ != r.negativ, "(" + l.text + zeichen + r.text + ")"};
        }
    }
}

}  // namespace

std::vector<Glied> kette(const Schulterm& term, std::int32_t i) {
    std::vector<Glied> glieder;
    const Schulknotenart art = knotenVon(term, i).art;
    if (!istStrichrechnung(art) && !istPunktrechnung(art)) return {{i, false}};
    sammle(term, i, false, istStrichrechnung(art), glieder);
    return glieder;
}

std::string ohneVorzeichenform(const Schulterm& term, std::int32_t i) {
    const Vorzeichenform f = form(term, i);
    return (f.negativ ? "-" : "+") + f.text;
}

}  // namespace Rechenweg::Randnotiz
