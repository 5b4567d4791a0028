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

std::vector<std::optional<Wert>> knotenwerte(const Schulterm& term) {
    // Operands stand before their operation, so one pass in order suffices.
    std::vector<std::optional<Wert>> werte(term.knoten.size());
    const auto wert = [&](std::int32_t i) -> std::optional<Wert> {
        if (i < 0 || static_cast<std::size_t>(i) >= werte.size()) return std::nullopt;
        return werte[static_cast<std::size_t>(i)];
    };
    for (std::size_t i = 0; i < term.knoten.size(); ++i) {
        const Schulknoten& k = term.knoten[i];
        std::optional<Wert>& w = werte[i];
        switch (k.art) {
            case Schulknotenart::Zahl:
                w = Wert{k.a, 1};
                break;
            case Schulknotenart::Bruch:
                w = wertVon(k.a, k.b);
                break;
            case Schulknotenart::Gemischt: {
                const std::optional<Wert> bruch = wertVon(k.b, k.c);
                const std::optional<Wert> betrag =
                    bruch ? plus(Wert{k.a < 0 ? -k.a : k.a, 1}, *bruch) : std::nullopt;
                w = betrag && k.a < 0 ? negativ(*betrag) : betrag;
                break;
            }
            case Schulknotenart::Klammer:
                w = wert(k.links);
                break;
            case Schulknotenart::Gegenzahl: {
                const std::optional<Wert> innen = wert(k.links);
                w = innen ? negativ(*innen) : std::nullopt;
                break;
            }
            default: {
                const std::optional<Wert> l = wert(k.links);
                const std::optional<Wert> r = wert(k.rechts);
                if (!l || !r) break;
                w = k.art == Schulknotenart::Summe       ? plus(*l, *r)
                    : k.art == Schulknotenart::Differenz ? minus(*l, *r)
                    : k.art == Schulknotenart::Produkt   ? mal(*l, *r)
                                                         : durch(*l, *r);
            }
        }
    }
    return werte;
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
            return Zahlform{Schulknotenart::Gemischt, zaehler, k.c, k.a < 0, false,
                            k.a < 0 ? 1 : 0};
        }
        case Schulknotenart::Klammer:
            return zahlform(term, k.links);
        case Schulknotenart::Gegenzahl: {
            std::optional<Zahlform> z = zahlform(term, k.links);
            if (z) {
                z->negativ = !z->negativ;
                ++z->minusZeichen;
            }
            return z;
        }
        case Schulknotenart::Bruchstrich: {
            const std::optional<Zahlform> oben = zahlform(term, k.links);
            const std::optional<Zahlform> unten = zahlform(term, k.rechts);
            if (!oben || !unten || oben->art != Schulknotenart::Zahl ||
                unten->art != Schulknotenart::Zahl || unten->zaehler == 0)
                return std::nullopt;
            return Zahlform{Schulknotenart::Bruch,
                            oben->zaehler,
                            unten->zaehler,
                            oben->negativ != unten->negativ,
                            oben->negativ || unten->negativ,
                            oben->minusZeichen + unten->minusZeichen};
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
        mit->negativ || mit->zaehler < 1)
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
    std::vector<std::pair<std::int32_t, std::int32_t>> offen{{i, j}};
    while (!offen.empty()) {
        const auto [p, q] = offen.back();
        offen.pop_back();
        const Schulknoten& x = knotenVon(a, p);
        const Schulknoten& y = knotenVon(b, q);
        if (x.art != y.art || x.a != y.a || x.b != y.b || x.c != y.c) return false;
        if ((x.links < 0) != (y.links < 0) || (x.rechts < 0) != (y.rechts < 0)) return false;
        if (x.links >= 0) offen.emplace_back(x.links, y.links);
        if (x.rechts >= 0) offen.emplace_back(x.rechts, y.rechts);
    }
    return true;
}

bool istStrichrechnung(Schulknotenart art) {
    return art == Schulknotenart::Summe || art == Schulknotenart::Differenz;
}

bool istPunktrechnung(Schulknotenart art) {
    return art == Schulknotenart::Produkt || art == Schulknotenart::Geteilt;
}

namespace {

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
            // Down the left operands in a loop, "2 · 3 · 4 · …" leans left.
            std::vector<std::int32_t> rechts;
            std::int32_t links = i;
            while (istPunktrechnung(knotenVon(term, links).art) ||
                   knotenVon(term, links).art == Schulknotenart::Bruchstrich) {
                rechts.push_back(links);
                links = knotenVon(term, links).links;
            }
            Vorzeichenform l = form(term, links);
            for (auto r = rechts.rbegin(); r != rechts.rend(); ++r) {
                const Schulknoten& op = knotenVon(term, *r);
                const Vorzeichenform f = form(term, op.rechts);
                const char* zeichen = op.art == Schulknotenart::Produkt   ? "*"
                                      : op.art == Schulknotenart::Geteilt ? ":"
                                                                          : "/";
                l = {l.negativ != f.negativ, "(" + l.text + zeichen + f.text + ")"};
            }
            return l;
        }
    }
}

}  // namespace

std::vector<Glied> kette(const Schulterm& term, std::int32_t i) {
    const bool strich = istStrichrechnung(knotenVon(term, i).art);
    const auto glied = [strich](Schulknotenart art) {
        return strich ? istStrichrechnung(art) : istPunktrechnung(art);
    };
    // The tree leans left: a right operand is never a chain of this level.
    std::vector<Glied> rechts;
    while (glied(knotenVon(term, i).art)) {
        const Schulknoten& k = knotenVon(term, i);
        rechts.push_back(
            {k.rechts, k.art == Schulknotenart::Differenz || k.art == Schulknotenart::Geteilt});
        i = k.links;
    }
    std::vector<Glied> glieder{{i, false}};
    glieder.insert(glieder.end(), rechts.rbegin(), rechts.rend());
    return glieder;
}

std::string ohneVorzeichenform(const Schulterm& term, std::int32_t i) {
    const Vorzeichenform f = form(term, i);
    return (f.negativ ? "-" : "+") + f.text;
}

}  // namespace Rechenweg::Randnotiz
