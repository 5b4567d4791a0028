#pragma once

#include <cstdint>
#include <vector>

#include "rechenweg/Aufgabe.h"

namespace Blatt {

constexpr std::uint32_t KleinsteBlattnummer = 1;
constexpr std::uint32_t GroessteBlattnummer = 999999;
constexpr int KleinsteAnzahl = 5;
constexpr int GroessteAnzahl = 30;

// What a practice sheet is made from. The same settings give the same
// sheet on every machine.
//   Stufe 1: denominators up to 10, no negative numbers
//   Stufe 2: up to 30, fractions above 1 (mixed numbers) as operands
//   Stufe 3: up to 100, negative numbers and terms with brackets
struct Uebungsvorgabe {
    std::uint32_t blattnummer = KleinsteBlattnummer;
    std::vector<Rechenweg::Panel> arten;  // each panel task at most once
    int stufe = 1;
    int anzahl = 10;

    friend bool operator==(const Uebungsvorgabe&, const Uebungsvorgabe&) = default;
};

// Number and count within their limits, Stufe 1 to 3, at least one kind
// and none twice.
bool istGueltig(const Uebungsvorgabe& vorgabe);

}  // namespace Blatt
