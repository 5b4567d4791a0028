#include "rechenweg/bewertung/Termabzweig.h"

#include <optional>
#include <vector>

#include "engine/Compiler.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Termbaum.h"

namespace Rechenweg {

namespace mp = MeinParserXY_Math;

namespace {

// The exact values of every node, in the order of the code; nothing from
// the first node that has none (a division by zero).
std::vector<Wert> knotenwerte(const Termbaum& baum) {
    std::vector<Wert> werte;
    const auto von = [&werte](std::int32_t i) { return werte[static_cast<std::size_t>(i)]; };
    for (const Knoten& k : baum.knoten) {
        std::optional<Wert> wert;
        switch (k.art) {
            case Knotenart::Konstante:
                wert = Wert{k.a, 1};
                break;
            case Knotenart::Variable:
                wert = Wert{0, 1};
                break;
            case Knotenart::Bruchkonstante:
                wert = wertVon(k.a, k.b);
                break;
            case Knotenart::Summe:
                wert = plus(von(k.links), von(k.rechts));
                break;
            case Knotenart::Differenz:
                wert = minus(von(k.links), von(k.rechts));
                break;
            case Knotenart::Produkt:
                wert = mal(von(k.links), von(k.rechts));
                break;
            case Knotenart::Quotient:
            case Knotenart::Geteilt:
                wert = durch(von(k.links), von(k.rechts));
                break;
            case Knotenart::Betrag:
                wert = betragVon(von(k.links));
                break;
            case Knotenart::Gegenzahl:
                wert = negativ(von(k.links));
                break;
        }
        if (!wert) return {};
        werte.push_back(*wert);
    }
    return werte;
}

// The denominator the operation's result is written over before reducing.
Gross nennerDerRechnung(const Knoten& k, const std::vector<Wert>& werte) {
    const Wert a = werte[static_cast<std::size_t>(k.links)];
    if (k.rechts < 0) return a.n;
    const Wert b = werte[static_cast<std::size_t>(k.rechts)];
    switch (k.art) {
        case Knotenart::Summe:
        case Knotenart::Differenz:
            return a.n / ggt(a.n, b.n) * b.n;
        case Knotenart::Produkt:
            return a.n * b.n;
        default:
            return a.n * betrag(b.z);
    }
}

}  // namespace

bool letzteOperationErklaert(mp::TermEngine& engine, std::string_view term, Wert schueler) {
    bool usesVar2 = false;
    mp::Compile(engine, term, "x", "y", usesVar2);
    if (engine.ErrPos != 0) return false;
    const std::optional<Termbaum> baum = baueTermbaum(engine.CodeBuf, engine.ColonDivisions);
    if (!baum) return false;
    const Knoten& wurzel = baum->knoten[static_cast<std::size_t>(baum->wurzel)];
    if (!istOperation(wurzel.art)) return false;
    const std::vector<Wert> werte = knotenwerte(*baum);
    if (werte.size() != baum->knoten.size()) return false;
    return nennerDerRechnung(wurzel, werte) % schueler.n == 0;
}

}  // namespace Rechenweg
