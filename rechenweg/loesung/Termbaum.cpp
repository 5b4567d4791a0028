#include "rechenweg/loesung/Termbaum.h"

#include <algorithm>
#include <vector>

#include "engine/ByteCode.h"
#include "engine/Evaluators.h"
#include "engine/Fraction.h"

namespace Rechenweg {

namespace mp = MeinParserXY_Math;

namespace {

Knotenart zweistellig(std::uint8_t op) {
    switch (op) {
        case mp::Add:
            return Knotenart::Summe;
        case mp::Sub:
            return Knotenart::Differenz;
        case mp::Mult:
            return Knotenart::Produkt;
        default:
            return Knotenart::Quotient;
    }
}

std::vector<std::uint8_t> mitStop(std::span<const std::uint8_t> code, std::size_t von,
                                  std::size_t bis) {
    std::vector<std::uint8_t> teil(code.begin() + static_cast<std::ptrdiff_t>(von),
                                   code.begin() + static_cast<std::ptrdiff_t>(bis));
    teil.push_back(mp::Stop);
    return teil;
}

// Whether a * (b/c) gives the very fraction (fields and signs included) that
// the term panel computes for a * b / c; a is the code [von, bis).
bool gleicherBruch(std::span<const std::uint8_t> code, std::size_t von, std::size_t bis,
                   std::int32_t b, std::int32_t c) {
    mp::TBruch a{};
    if (mp::RechneBruch(mitStop(code, von, bis), 0, 0, a) != mp::Outcome::Ok) return false;
    mp::TBruch inFolge{};
    mp::TBruch bruch{};
    mp::TBruch umgestellt{};
    return mp::BruchMult(a, {b, 1}, inFolge) == mp::Outcome::Ok &&
           mp::BruchDivi(inFolge, {c, 1}, inFolge) == mp::Outcome::Ok &&
           mp::Kuerze({b, c}, bruch) == mp::Outcome::Ok &&
           mp::BruchMult(a, bruch, umgestellt) == mp::Outcome::Ok && inFolge == umgestellt;
}

}  // namespace

bool istOperation(Knotenart art) {
    return art != Knotenart::Konstante && art != Knotenart::Variable &&
           art != Knotenart::Bruchkonstante;
}

std::optional<Termbaum> baueTermbaum(std::span<const std::uint8_t> code,
                                     std::span<const std::int32_t> doppelpunkte) {
    Termbaum baum;
    std::vector<std::int32_t> stapel;
    // Where each node's code begins.
    std::vector<std::size_t> anfang;
    std::size_t ip = 0;
    const auto neuerKnoten = [&](Knoten k, std::size_t start) {
        baum.knoten.push_back(k);
        anfang.push_back(start);
        return static_cast<std::int32_t>(baum.knoten.size() - 1);
    };
    const auto entferne = [&](std::size_t anzahl) {
        baum.knoten.resize(baum.knoten.size() - anzahl);
        anfang.resize(anfang.size() - anzahl);
    };
    while (ip < code.size()) {
        const std::size_t stelle = ip;
        const std::uint8_t op = code[ip++];
        switch (op) {
            case mp::LoadVar1:
            case mp::LoadVar2:
                stapel.push_back(neuerKnoten(
                    {Knotenart::Variable, op == mp::LoadVar1 ? 1 : 2, 0, -1, -1}, stelle));
                break;
            case mp::Push: {
                if (code.size() - ip < 4) return std::nullopt;
                std::uint32_t bits = 0;
                for (std::size_t k = 0; k < 4; ++k) bits |= std::uint32_t{code[ip + k]} << (8 * k);
                ip += 4;
                stapel.push_back(neuerKnoten(
                    {Knotenart::Konstante, static_cast<std::int32_t>(bits), 0, -1, -1}, stelle));
                break;
            }
            case mp::Add:
            case mp::Sub:
            case mp::Mult:
            case mp::Divi: {
                if (stapel.size() < 2) return std::nullopt;
                const std::int32_t rechts = stapel.back();
                stapel.pop_back();
                const std::int32_t links = stapel.back();
                const auto lu = static_cast<std::size_t>(links);
                const Knoten l = baum.knoten[lu];
                const Knoten r = baum.knoten[static_cast<std::size_t>(rechts)];
                const std::size_t n = baum.knoten.size();
                const std::size_t start = anfang[lu];
                const bool doppelpunkt =
                    op == mp::Divi &&
                    std::ranges::binary_search(doppelpunkte, static_cast<std::int32_t>(stelle));
                // c in "b / c" or "a * b / c", typed right before this division
                const bool nennerKonstante =
                    op == mp::Divi && !doppelpunkt && r.art == Knotenart::Konstante && r.a != 0 &&
                    static_cast<std::size_t>(rechts) + 1 == n && lu + 2 == n;
                if (nennerKonstante && l.art == Knotenart::Konstante) {
                    entferne(2);
                    stapel.back() =
                        neuerKnoten({Knotenart::Bruchkonstante, l.a, r.a, -1, -1}, start);
                } else if (nennerKonstante && l.art == Knotenart::Produkt && n >= 3 &&
                           l.rechts + 3 == static_cast<std::int32_t>(n) &&
                           baum.knoten[n - 3].art == Knotenart::Konstante &&
                           gleicherBruch(code, anfang[static_cast<std::size_t>(l.links)],
                                         anfang[n - 3], baum.knoten[n - 3].a, r.a)) {
                    const std::int32_t b = baum.knoten[n - 3].a;
                    const std::size_t bruchStart = anfang[n - 3];
                    entferne(3);
                    const std::int32_t bruch =
                        neuerKnoten({Knotenart::Bruchkonstante, b, r.a, -1, -1}, bruchStart);
                    stapel.back() = neuerKnoten({Knotenart::Produkt, 0, 0, l.links, bruch}, start);
                } else {
                    stapel.back() = neuerKnoten(
                        {doppelpunkt ? Knotenart::Geteilt : zweistellig(op), 0, 0, links, rechts},
                        start);
                }
                break;
            }
            case mp::Abs:
            case mp::Neg:
                if (stapel.empty()) return std::nullopt;
                stapel.back() =
                    neuerKnoten({op == mp::Abs ? Knotenart::Betrag : Knotenart::Gegenzahl, 0, 0,
                                 stapel.back(), -1},
                                anfang[static_cast<std::size_t>(stapel.back())]);
                break;
            default:
                if (stapel.size() != 1) return std::nullopt;
                baum.wurzel = stapel.back();
                return baum;
        }
    }
    return std::nullopt;
}

}  // namespace Rechenweg
