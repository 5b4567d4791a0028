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
    // The further kinds of task of the window "Weitere Aufgaben".
    Vergleichen,       // two fractions and the sign between them
    Ordnen,            // up to six fractions, smallest first
    TeilVonGroesse,    // a/b von G: the part
    GanzesAusTeil,     // W sind a/b: the whole
    AnteilVonGroesse,  // W von G: the fraction
};

// The texts of the panel's input fields, in the order the panel reads them,
// as the engine reads text (one byte per character the user sees):
//   Kuerzen          Z, N
//   Erweitern        Z, N, new N
//   GemischtZuBruch  G, Z, N
//   BruchZuGemischt  Z, N
//   Addieren … Dividieren  Z1, N1, Z2, N2
//   Term             the term
//   Vergleichen      G1, Z1, N1, G2, Z2, N2: two (mixed) fractions; an empty
//                    whole number is none, as in -2 3/4 = -11/4
//   Ordnen           G, Z, N six times; a fraction whose three fields are
//                    all empty is left out, at least two are needed
//   TeilVonGroesse   Z, N, G: a/b of the quantity G
//   GanzesAusTeil    W, Z, N: the quantity W is a/b of the whole
//   AnteilVonGroesse W, G: the quantity W as a fraction of the quantity G
// Number fields are read as the engine reads text; quantity fields (G, W:
// "20 €", "1,5 kg", "3/4 h") are UTF-8 as typed, read by liesGroesse
// (Groesse.h).
// Every panel task, in the order of the main window's panels.
inline constexpr std::array<Panel, 9> AllePanels{
    Panel::Kuerzen,         Panel::Erweitern,  Panel::GemischtZuBruch,
    Panel::BruchZuGemischt, Panel::Addieren,   Panel::Subtrahieren,
    Panel::Multiplizieren,  Panel::Dividieren, Panel::Term};

// The kinds of the window "Weitere Aufgaben", in the order of its groups.
inline constexpr std::array<Panel, 5> WeiterePanels{Panel::Vergleichen, Panel::Ordnen,
                                                    Panel::TeilVonGroesse, Panel::GanzesAusTeil,
                                                    Panel::AnteilVonGroesse};

constexpr bool istWeitereAufgabe(Panel panel) { return panel >= Panel::Vergleichen; }

// A kind of the window "Weitere Aufgaben" whose task has a quantity with a
// unit.
constexpr bool istGroessenaufgabe(Panel panel) {
    return panel == Panel::TeilVonGroesse || panel == Panel::GanzesAusTeil ||
           panel == Panel::AnteilVonGroesse;
}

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
        case Panel::AnteilVonGroesse:
            return 2;
        case Panel::Erweitern:
        case Panel::GemischtZuBruch:
        case Panel::TeilVonGroesse:
        case Panel::GanzesAusTeil:
            return 3;
        case Panel::Vergleichen:
            return 6;
        case Panel::Ordnen:
            return 18;
        default:
            return 4;
    }
}

}  // namespace Rechenweg
