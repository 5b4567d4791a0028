#include "rechenweg/loesung/Primfaktoren.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {
namespace {

constexpr Gross PrimfaktorGrenze = 1000;
constexpr std::size_t MaxPrimfaktoren = 8;

// The primes below 2^16, enough to split every number below 2^32.
constexpr std::uint32_t TabellenGrenze = 1u << 16;
constexpr std::size_t AnzahlPrimzahlen = 6542;
constexpr auto Primzahlen = [] {
    // A sieve over the odd numbers only, index i standing for 2i + 1, so that
    // every compiler evaluates it within its limit of constant steps.
    std::array<bool, TabellenGrenze / 2> zusammengesetzt{};
    std::array<std::uint32_t, AnzahlPrimzahlen> primzahlen{};
    primzahlen[0] = 2;
    std::size_t anzahl = 1;
    for (std::uint32_t i = 1; i < TabellenGrenze / 2; ++i) {
        if (zusammengesetzt[i]) continue;
        const std::uint32_t p = 2 * i + 1;
        primzahlen[anzahl++] = p;
        for (std::uint32_t k = p * p / 2; k < TabellenGrenze / 2; k += p) zusammengesetzt[k] = true;
    }
    return primzahlen;
}();
static_assert(Primzahlen.back() == 65521, "every prime below 2^16");

// Divides out every prime below `grenze`: those of the table, then odd
// numbers beyond it. What is left is 1, a prime, or a number whose prime
// factors all reach the bound. T is the narrowest type that holds the number.
template <typename T>
void teileDurchPrimzahlen(T& zahl, T grenze, std::vector<Gross>& faktoren) {
    const auto teile = [&](T p) {
        while (zahl % p == 0) {
            faktoren.push_back(static_cast<Gross>(p));
            zahl /= p;
        }
    };
    for (const std::uint32_t primzahl : Primzahlen) {
        const T p = primzahl;
        // p * p stays below 2^32 for a prime of the table.
        if (p >= grenze || p * p > zahl) return;
        teile(p);
    }
    for (T p = TabellenGrenze + 1; p < grenze && p <= zahl / p; p += 2) teile(p);
}

std::vector<Gross> teileDurchPrimzahlen(Gross& zahl, Gross grenze) {
    std::vector<Gross> faktoren;
    // Narrow divisions are many times faster than 128-bit ones.
    constexpr Gross Breit32 = Gross{1} << 32;
    constexpr Gross Breit64 = Gross{1} << 64;
    if (zahl < Breit32) {
        auto schmal = static_cast<std::uint32_t>(zahl);
        teileDurchPrimzahlen<std::uint32_t>(
            schmal, static_cast<std::uint32_t>(std::min(grenze, Breit32 - 1)), faktoren);
        zahl = schmal;
    } else if (zahl < Breit64) {
        auto schmal = static_cast<std::uint64_t>(zahl);
        teileDurchPrimzahlen<std::uint64_t>(
            schmal, static_cast<std::uint64_t>(std::min(grenze, Breit64 - 1)), faktoren);
        zahl = schmal;
    } else {
        teileDurchPrimzahlen<Gross>(zahl, grenze, faktoren);
    }
    return faktoren;
}

}  // namespace

std::vector<Gross> primfaktoren(Gross zahl) {
    std::vector<Gross> faktoren = teileDurchPrimzahlen(zahl, zahl + 1);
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
