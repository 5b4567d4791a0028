#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/bewertung/Fehlerart.h"

namespace Blatt {

constexpr std::uint32_t KleinsteBlattnummer = 1;
constexpr std::uint32_t GroessteBlattnummer = 999999;
constexpr int KleinsteAnzahl = 5;
constexpr int GroessteAnzahl = 30;

// What a practice sheet is made from. The same settings give the same
// sheet on every machine.
//   Stufe 1: denominators up to 12, operands below 1, whole parts up to 3,
//            no negative numbers
//   Stufe 2: up to 30, operands above 1 too, whole parts up to 9
//   Stufe 3: up to 100, whole parts up to 12, negative numbers and terms
//            with brackets
// The bound holds for fractions in lowest terms: a fraction to reduce, or
// the new denominator of one to expand, is such a fraction times 2 to 6
// (Stufe 1) or 2 to 10. Beyond it, per Stufe 1 / 2 / 3:
//   Hauptnenner of a sum                       40 / 60 / 100
//   denominator of a result in lowest terms    50 / 100 / 100
//   denominators within a term's solution      60 / 100 / 144
struct Uebungsvorgabe {
    std::uint32_t blattnummer = KleinsteBlattnummer;
    std::vector<Rechenweg::Panel> arten;  // each panel task at most once
    int stufe = 1;
    int anzahl = 10;
    // "Das üben": the mistakes its tasks provoke (see erzeugeUebungsblatt).
    std::vector<Rechenweg::Fehlerart> schwerpunkte = {};

    friend bool operator==(const Uebungsvorgabe&, const Uebungsvorgabe&) = default;
};

// Number and count within their limits, Stufe 1 to 3, at least one kind
// and none twice.
bool istGueltig(const Uebungsvorgabe& vorgabe);

// The sheet's heading: "Übungsblatt Nr. 4711 · Stufe 2", with schwerpunkte
// what it practises first, e.g. "Übungsblatt: Kürzen nicht vergessen ·
// Nr. 4711 · Stufe 2".
std::string ueberschrift(const Uebungsvorgabe& vorgabe);

}  // namespace Blatt
