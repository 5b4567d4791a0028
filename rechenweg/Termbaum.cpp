#include "rechenweg/Termbaum.h"

#include "engine/ByteCode.h"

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

}  // namespace

bool istOperation(Knotenart art) {
    return art != Knotenart::Konstante && art != Knotenart::Variable &&
           art != Knotenart::Bruchkonstante;
}

std::optional<Termbaum> baueTermbaum(std::span<const std::uint8_t> code) {
    Termbaum baum;
    std::vector<std::int32_t> stapel;
    std::size_t ip = 0;
    const auto neuerKnoten = [&](Knoten k) {
        baum.knoten.push_back(k);
        return static_cast<std::int32_t>(baum.knoten.size() - 1);
    };
    while (ip < code.size()) {
        const std::uint8_t op = code[ip++];
        switch (op) {
            case mp::LoadVar1:
            case mp::LoadVar2:
                stapel.push_back(
                    neuerKnoten({Knotenart::Variable, op == mp::LoadVar1 ? 1 : 2, 0, -1, -1}));
                break;
            case mp::Push: {
                if (code.size() - ip < 4) return std::nullopt;
                std::uint32_t bits = 0;
                for (std::size_t k = 0; k < 4; ++k) bits |= std::uint32_t{code[ip + k]} << (8 * k);
                ip += 4;
                stapel.push_back(neuerKnoten(
                    {Knotenart::Konstante, static_cast<std::int32_t>(bits), 0, -1, -1}));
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
                const Knoten& l = baum.knoten[static_cast<std::size_t>(links)];
                const Knoten& r = baum.knoten[static_cast<std::size_t>(rechts)];
                if (op == mp::Divi && l.art == Knotenart::Konstante &&
                    r.art == Knotenart::Konstante && r.a != 0 &&
                    static_cast<std::size_t>(rechts) + 1 == baum.knoten.size() &&
                    static_cast<std::size_t>(links) + 2 == baum.knoten.size()) {
                    const Knoten bruch{Knotenart::Bruchkonstante, l.a, r.a, -1, -1};
                    baum.knoten.resize(baum.knoten.size() - 2);
                    stapel.back() = neuerKnoten(bruch);
                } else {
                    stapel.back() = neuerKnoten({zweistellig(op), 0, 0, links, rechts});
                }
                break;
            }
            case mp::Abs:
            case mp::Neg:
                if (stapel.empty()) return std::nullopt;
                stapel.back() =
                    neuerKnoten({op == mp::Abs ? Knotenart::Betrag : Knotenart::Gegenzahl, 0, 0,
                                 stapel.back(), -1});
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
