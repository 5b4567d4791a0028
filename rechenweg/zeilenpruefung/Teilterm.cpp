#include "rechenweg/zeilenpruefung/Teilterm.h"

#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {

namespace {

using Art = Schulknotenart;

const Schulknoten* knotenAn(const Schulterm& term, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= term.knoten.size()) return nullptr;
    return &term.knoten[static_cast<std::size_t>(index)];
}

bool istZweistellig(Art art) {
    return art == Art::Summe || art == Art::Differenz || art == Art::Produkt ||
           art == Art::Geteilt || art == Art::Bruchstrich;
}

std::optional<Wert> gemischtWert(const Schulknoten& k) {
    const auto ganz = wertVon(k.a, 1);
    const auto bruch = wertVon(k.b < 0 ? -k.b : k.b, k.c < 0 ? -k.c : k.c);
    if (!ganz || !bruch) return std::nullopt;
    return k.a < 0 ? minus(*ganz, *bruch) : plus(*ganz, *bruch);
}

enum class Stellung { Frei, Operand, Divisor };

constexpr int TiefsteKlammerung = 200;

// Operands are printed in brackets where the panel's reader would bind them
// otherwise than the fraction bar and the school signs do: 2 : 3/4 is
// "2:(3/4)", a negative operand stands in brackets.
std::optional<std::string> eingabe(const Schulterm& term, std::int32_t index, Stellung stellung,
                                   int tiefe = 0) {
    const Schulknoten* k = knotenAn(term, index);
    // Deeper than any term the panel reads.
    if (!k || tiefe > TiefsteKlammerung) return std::nullopt;
    const auto zahl = [](Gross wert) -> std::optional<std::string> {
        if (!passt32(wert)) return std::nullopt;
        return zahlAlsText(wert);
    };
    const auto klammer = [stellung](std::string text, bool noetig) {
        return stellung != Stellung::Frei && noetig ? "(" + text + ")" : text;
    };
    switch (k->art) {
        case Art::Zahl: {
            const auto a = zahl(k->a);
            if (!a) return std::nullopt;
            return klammer(*a, k->a < 0);
        }
        case Art::Bruch: {
            const auto a = zahl(k->a);
            const auto b = zahl(k->b);
            if (!a || !b) return std::nullopt;
            return klammer(*a + "/" + *b, k->a < 0 || k->b < 0 || stellung == Stellung::Divisor);
        }
        case Art::Gemischt: {
            const auto a = zahl(k->a < 0 ? -k->a : k->a);
            const auto b = zahl(k->b);
            const auto c = zahl(k->c);
            if (!a || !b || !c) return std::nullopt;
            const std::string summe = "(" + *a + "+" + *b + "/" + *c + ")";
            return klammer(k->a < 0 ? "-" + summe : summe, k->a < 0);
        }
        case Art::Klammer: {
            const auto innen = eingabe(term, k->links, Stellung::Frei, tiefe + 1);
            if (!innen) return std::nullopt;
            return "(" + *innen + ")";
        }
        case Art::Gegenzahl: {
            const auto innen = eingabe(term, k->links, Stellung::Operand, tiefe + 1);
            if (!innen) return std::nullopt;
            return klammer("-" + *innen, true);
        }
        default: {
            const bool teilt = k->art == Art::Geteilt || k->art == Art::Bruchstrich;
            const auto links = eingabe(term, k->links, Stellung::Operand, tiefe + 1);
            const auto rechts =
                eingabe(term, k->rechts, teilt ? Stellung::Divisor : Stellung::Operand, tiefe + 1);
            if (!links || !rechts) return std::nullopt;
            const char* zeichen = k->art == Art::Summe       ? "+"
                                  : k->art == Art::Differenz ? "-"
                                  : k->art == Art::Produkt   ? "*"
                                  : k->art == Art::Geteilt   ? ":"
                                                             : "/";
            // A bar between terms binds each side as one.
            if (k->art == Art::Bruchstrich) return "(" + *links + ")/(" + *rechts + ")";
            // Where the school's order differs from the signs', the pupil wrote
            // brackets, which the term keeps.
            return *links + zeichen + *rechts;
        }
    }
}

struct Ersatz {
    std::int32_t knoten = -1;
    Wert wert;
};

// Operands stand before their operation, so one pass in order gives every
// node its value, however deep the term.
std::optional<Wert> wertVonKnoten(const Schulterm& term, std::int32_t index, const Ersatz& e) {
    if (!knotenAn(term, index)) return std::nullopt;
    std::vector<std::optional<Wert>> werte(static_cast<std::size_t>(index) + 1);
    const auto von = [&werte](std::int32_t i) -> std::optional<Wert> {
        if (i < 0 || static_cast<std::size_t>(i) >= werte.size()) return std::nullopt;
        return werte[static_cast<std::size_t>(i)];
    };
    for (std::int32_t i = 0; i <= index; ++i) {
        const Schulknoten& k = term.knoten[static_cast<std::size_t>(i)];
        std::optional<Wert>& wert = werte[static_cast<std::size_t>(i)];
        if (i == e.knoten) {
            wert = e.wert;
            continue;
        }
        const auto a = von(k.links);
        const auto b = von(k.rechts);
        switch (k.art) {
            case Art::Zahl:
                wert = wertVon(k.a, 1);
                break;
            case Art::Bruch:
                wert = wertVon(k.a, k.b);
                break;
            case Art::Gemischt:
                wert = gemischtWert(k);
                break;
            case Art::Klammer:
                wert = a;
                break;
            case Art::Gegenzahl:
                if (a) wert = negativ(*a);
                break;
            case Art::Summe:
                if (a && b) wert = plus(*a, *b);
                break;
            case Art::Differenz:
                if (a && b) wert = minus(*a, *b);
                break;
            case Art::Produkt:
                if (a && b) wert = mal(*a, *b);
                break;
            case Art::Geteilt:
            case Art::Bruchstrich:
                if (a && b) wert = durch(*a, *b);
                break;
        }
    }
    return werte.back();
}

}  // namespace

std::int32_t ohneKlammer(const Schulterm& term, std::int32_t knoten) {
    const Schulknoten* k = knotenAn(term, knoten);
    while (k && k->art == Art::Klammer) {
        knoten = k->links;
        k = knotenAn(term, knoten);
    }
    return knoten;
}

std::optional<Wert> knotenwert(const Schulterm& term, std::int32_t knoten) {
    return wertVonKnoten(term, knoten, {});
}

std::optional<Wert> wertMitErsatz(const Schulterm& term, std::int32_t ersetzt, Wert ersatz) {
    return wertVonKnoten(term, term.wurzel, {ersetzt, ersatz});
}

std::optional<Bruch> alsZahl(const Schulterm& term, std::int32_t index) {
    bool minus = false;
    const Schulknoten* k = knotenAn(term, index);
    while (k && (k->art == Art::Klammer || k->art == Art::Gegenzahl)) {
        minus = minus != (k->art == Art::Gegenzahl);
        k = knotenAn(term, k->links);
    }
    if (!k) return std::nullopt;
    Bruch zahl;
    switch (k->art) {
        case Art::Zahl:
            zahl = {k->a, 1};
            break;
        case Art::Bruch:
            zahl = k->b < 0 ? Bruch{-k->a, -k->b} : Bruch{k->a, k->b};
            break;
        case Art::Gemischt: {
            const auto wert = gemischtWert(*k);
            if (!wert || k->c == 0) return std::nullopt;
            const Gross nenner = k->c < 0 ? -k->c : k->c;
            // As written: 2 2/4 is 10/4, not 5/2.
            if (__builtin_mul_overflow(wert->z, nenner / wert->n, &zahl.z)) return std::nullopt;
            zahl.n = nenner;
            break;
        }
        default:
            return std::nullopt;
    }
    if (minus) zahl.z = -zahl.z;
    return zahl;
}

std::optional<Schulknotenart> zahlart(const Schulterm& term, std::int32_t index) {
    if (!alsZahl(term, index)) return std::nullopt;
    const Schulknoten* k = knotenAn(term, index);
    while (k && (k->art == Art::Gegenzahl || k->art == Art::Klammer)) k = knotenAn(term, k->links);
    return k ? std::optional(k->art) : std::nullopt;
}

std::optional<Zweierrechnung> alsZweierrechnung(const Schulterm& term) {
    const Schulknoten* k = knotenAn(term, ohneKlammer(term, term.wurzel));
    if (!k || !istZweistellig(k->art) || k->art == Art::Bruchstrich) return std::nullopt;
    const auto links = alsZahl(term, k->links);
    const auto rechts = alsZahl(term, k->rechts);
    if (!links || !rechts) return std::nullopt;
    return Zweierrechnung{k->art, *links, *rechts};
}

std::optional<std::string> alsEingabe(const Schulterm& term) {
    return eingabe(term, term.wurzel, Stellung::Frei);
}

std::vector<Gross> zahlenDesTerms(const Schulterm& term) {
    std::vector<Gross> zahlen;
    const auto dazu = [&zahlen](Gross wert) { zahlen.push_back(wert < 0 ? -wert : wert); };
    for (const Schulknoten& k : term.knoten) {
        if (k.art == Art::Zahl || k.art == Art::Bruch || k.art == Art::Gemischt) dazu(k.a);
        if (k.art == Art::Bruch || k.art == Art::Gemischt) dazu(k.b);
        if (k.art == Art::Gemischt) dazu(k.c);
    }
    return zahlen;
}

int operationen(const Schulterm& term) {
    int anzahl = 0;
    for (const Schulknoten& k : term.knoten) anzahl += istZweistellig(k.art) ? 1 : 0;
    return anzahl;
}

}  // namespace Rechenweg
