#include "rechenweg/Primfaktoren.h"

#include "rechenweg/Zeilenbau.h"

namespace Rechenweg {
namespace {

constexpr Gross PrimfaktorGrenze = 1000;
constexpr std::size_t MaxPrimfaktoren = 8;

}  // namespace

std::vector<Gross> primfaktoren(Gross zahl) {
    std::vector<Gross> faktoren;
    for (Gross p = 2; p * p <= zahl; ++p) {
        while (zahl % p == 0) {
            faktoren.push_back(p);
            zahl /= p;
        }
    }
    if (zahl > 1) faktoren.push_back(zahl);
    return faktoren;
}

std::optional<std::vector<Gross>> kurzePrimfaktoren(Gross zahl) {
    std::vector<Gross> faktoren;
    for (Gross p = 2; p < PrimfaktorGrenze && p * p <= zahl; ++p) {
        while (zahl % p == 0) {
            faktoren.push_back(p);
            zahl /= p;
            if (faktoren.size() > MaxPrimfaktoren) return std::nullopt;
        }
    }
    if (zahl > 1) {
        if (zahl >= PrimfaktorGrenze || faktoren.size() == MaxPrimfaktoren) return std::nullopt;
        faktoren.push_back(zahl);
    }
    return faktoren;
}

Zeile produktZeile(const std::vector<Gross>& faktoren) {
    Zeile zeile;
    for (const Gross f : faktoren) {
        if (!zeile.empty()) zeile.push_back(zeichen(Zeichen::Mal));
        zeile.push_back(zahl(f));
    }
    return zeile;
}

}  // namespace Rechenweg
