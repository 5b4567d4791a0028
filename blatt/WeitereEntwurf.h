#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "blatt/Zufall.h"
#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/loesung/Aufgabe.h"

// What the draws of the window "Weitere Aufgaben" share: the bounds of the
// Stufe, the fraction drawn and the draws of each panel.
namespace Blatt::WeitereEntwurf {

struct Rahmen {
    std::int64_t nenner;       // largest denominator given
    std::int64_t hauptnenner;  // largest Hauptnenner of the fractions compared
    bool gemischt;             // mixed numbers and fractions above 1
    bool negativ;
    bool umrechnen;       // quantities changed to a smaller unit
    bool unechterAnteil;  // parts above 1 of a quantity (5/4 von 20 €)
    int kleinsteAnzahl;
    int groessteAnzahl;  // of the fractions to order
};

// A value with its sign in front; the denominator above 1, in lowest terms
// unless drawn to be expanded.
struct Bruch {
    std::int64_t z;
    std::int64_t n;
};

std::int64_t betrag(std::int64_t zahl);

bool gekuerzt(const Bruch& b);

int vergleiche(const Bruch& a, const Bruch& b);

template <typename T>
const T& eines(Zufall& zufall, const std::vector<T>& wahl) {
    return wahl[static_cast<std::size_t>(
        zufall.zahl(0, static_cast<std::int64_t>(wahl.size()) - 1))];
}

std::string text(std::int64_t zahl);

std::array<std::string, 3> felderVon(const Bruch& b, bool gemischt);

bool gewuenscht(std::span<const Rechenweg::Fehlerart> schwerpunkte, Rechenweg::Fehlerart art);

std::optional<Rechenweg::Aufgabe> vergleichen(Zufall& zufall, const Rahmen& r,
                                              std::span<const Rechenweg::Fehlerart> schwerpunkte);
std::optional<Rechenweg::Aufgabe> ordnen(Zufall& zufall, const Rahmen& r,
                                         std::span<const Rechenweg::Fehlerart> schwerpunkte);
std::optional<Rechenweg::Aufgabe> teilVonGroesse(
    Zufall& zufall, const Rahmen& r, std::span<const Rechenweg::Fehlerart> schwerpunkte);
std::optional<Rechenweg::Aufgabe> ganzesAusTeil(Zufall& zufall, const Rahmen& r,
                                                std::span<const Rechenweg::Fehlerart> schwerpunkte);
std::optional<Rechenweg::Aufgabe> anteilVonGroesse(
    Zufall& zufall, const Rahmen& r, std::span<const Rechenweg::Fehlerart> schwerpunkte);

}  // namespace Blatt::WeitereEntwurf
