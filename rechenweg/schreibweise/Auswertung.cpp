#include "rechenweg/schreibweise/Auswertung.h"

#include <vector>

namespace Rechenweg {

namespace Schreibweise {

namespace {

struct Knotenwert {
    std::optional<Wert> wert;
    Auswertungsfehler fehler = Auswertungsfehler::Keiner;
};

Knotenwert ausRechnung(std::optional<Wert> wert) {
    if (wert) return {wert};
    return {std::nullopt, Auswertungsfehler::ZuGross};
}

Knotenwert bruchwert(Gross z, Gross n) {
    if (n == 0) return {std::nullopt, Auswertungsfehler::DurchNull};
    return ausRechnung(wertVon(z, n));
}

Knotenwert gemischtwert(const Schulknoten& k) {
    if (k.c == 0) return {std::nullopt, Auswertungsfehler::DurchNull};
    const std::optional<Wert> ganz = wertVon(k.a, 1);
    const std::optional<Wert> bruch = wertVon(k.b, k.c);
    if (!ganz || !bruch) return {std::nullopt, Auswertungsfehler::ZuGross};
    return ausRechnung(k.a < 0 ? minus(*ganz, *bruch) : plus(*ganz, *bruch));
}

Knotenwert zweistellig(Schulknotenart art, Wert l, Wert r) {
    switch (art) {
        case Schulknotenart::Summe:
            return ausRechnung(plus(l, r));
        case Schulknotenart::Differenz:
            return ausRechnung(minus(l, r));
        case Schulknotenart::Produkt:
            return ausRechnung(mal(l, r));
        default:
            if (r.z == 0) return {std::nullopt, Auswertungsfehler::DurchNull};
            return ausRechnung(durch(l, r));
    }
}

bool istZweistellig(Schulknotenart art) {
    return art == Schulknotenart::Summe || art == Schulknotenart::Differenz ||
           art == Schulknotenart::Produkt || art == Schulknotenart::Geteilt ||
           art == Schulknotenart::Bruchstrich;
}

}  // namespace

Auswertung werteAus(const Schulterm& term) {
    const auto anzahl = static_cast<std::int32_t>(term.knoten.size());
    if (term.wurzel < 0 || term.wurzel >= anzahl)
        return {std::nullopt, Auswertungsfehler::Ungueltig};
    std::vector<Wert> werte;
    werte.reserve(term.knoten.size());
    for (std::int32_t i = 0; i < anzahl; ++i) {
        const Schulknoten& k = term.knoten[static_cast<std::size_t>(i)];
        const auto vorher = [i](std::int32_t j) { return j >= 0 && j < i; };
        Knotenwert w;
        switch (k.art) {
            case Schulknotenart::Zahl:
                w = ausRechnung(wertVon(k.a, 1));
                break;
            case Schulknotenart::Bruch:
                w = bruchwert(k.a, k.b);
                break;
            case Schulknotenart::Gemischt:
                w = gemischtwert(k);
                break;
            case Schulknotenart::Gegenzahl:
            case Schulknotenart::Klammer:
                if (!vorher(k.links)) return {std::nullopt, Auswertungsfehler::Ungueltig, i};
                w = k.art == Schulknotenart::Klammer
                        ? Knotenwert{werte[static_cast<std::size_t>(k.links)]}
                        : ausRechnung(negativ(werte[static_cast<std::size_t>(k.links)]));
                break;
            default:
                if (!istZweistellig(k.art) || !vorher(k.links) || !vorher(k.rechts))
                    return {std::nullopt, Auswertungsfehler::Ungueltig, i};
                w = zweistellig(k.art, werte[static_cast<std::size_t>(k.links)],
                                werte[static_cast<std::size_t>(k.rechts)]);
                break;
        }
        if (!w.wert) return {std::nullopt, w.fehler, i};
        werte.push_back(*w.wert);
    }
    return {werte[static_cast<std::size_t>(term.wurzel)]};
}

}  // namespace Schreibweise

std::optional<Wert> wertVon(const Schulterm& term) { return Schreibweise::werteAus(term).wert; }

}  // namespace Rechenweg
