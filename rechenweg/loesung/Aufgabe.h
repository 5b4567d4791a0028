#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Rechenweg {

// The panel whose task is worked. The mixed-number panel is two tasks, one
// for each of its buttons.
enum class Panel {
    Kuerzen,
    Erweitern,
    GemischtZuBruch,  // "->": G Z/N as one fraction
    BruchZuGemischt,  // "<-": Z/N as a mixed number
    Addieren,
    Subtrahieren,
    Multiplizieren,
    Dividieren,
    Term,
};

// The texts of the panel's input fields, in the order the panel reads them,
// as the engine reads text (one byte per character the user sees):
//   Kuerzen          Z, N
//   Erweitern        Z, N, new N
//   GemischtZuBruch  G, Z, N
//   BruchZuGemischt  Z, N
//   Addieren … Dividieren  Z1, N1, Z2, N2
//   Term             the term
// Every panel task, in the order of the main window's panels.
inline constexpr std::array<Panel, 9> AllePanels{
    Panel::Kuerzen,         Panel::Erweitern,  Panel::GemischtZuBruch,
    Panel::BruchZuGemischt, Panel::Addieren,   Panel::Subtrahieren,
    Panel::Multiplizieren,  Panel::Dividieren, Panel::Term};

struct Aufgabe {
    Panel panel = Panel::Kuerzen;
    std::vector<std::string> felder;

    friend bool operator==(const Aufgabe&, const Aufgabe&) = default;
};

// How many fields the panel's task has, as listed above.
constexpr std::size_t feldanzahl(Panel panel) {
    switch (panel) {
        case Panel::Term:
            return 1;
        case Panel::Kuerzen:
        case Panel::BruchZuGemischt:
            return 2;
        case Panel::Erweitern:
        case Panel::GemischtZuBruch:
            return 3;
        default:
            return 4;
    }
}

}  // namespace Rechenweg
