#include "rechenweg/Primfaktoren.h"

#include "rechenweg/Zeilenbau.h"

namespace Rechenweg {
namespace {

constexpr Gross PrimfaktorGrenze = 1000;
constexpr std::size_t MaxPrimfaktoren = 8;

// Divides out every prime below `grenze`; what is left is 1, a prime, or a
// number whose prime factors all reach the bound.
std::vector<Gross> teileDurchPrimzahlen(Gross& zahl, Gross grenze) {
    std::vector<Gross> faktoren;
    for (Gross p = 2; p < grenze && p * p <= zahl; ++p) {
        while (zahl % p == 0) {
            faktoren.push_back(p);
            zahl /= p;
        }
    }
    return faktoren;
}

}  // namespace

std::vector<Gross> primfaktoren(Gross zahl) {
    std::vector<Gross> faktoren = teileDurchPrimzahlen(zahl, zahl);
    if (zahl > 1) faktoren.push_back(zahl);
    return faktoren;
}

std::optional<std::vector<Gross>> kurzePrimfaktoren(Gross zahl) {
    std::vector<Gross> faktoren = teileDurchPrimzahlen(zahl, PrimfaktorGrenze);
    if (zahl >= PrimfaktorGrenze) return std::nullopt;
    if (zahl > 1) faktoren.push_back(zahl);
    if (faktoren.size() > MaxPrimfaktoren) return std::nullopt;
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
