#pragma once

#include <cstdint>
#include <optional>

#include "rechenweg/schreibweise/Schulterm.h"

namespace Rechenweg::Schreibweise {

enum class Auswertungsfehler { Keiner, DurchNull, ZuGross, Ungueltig };

struct Auswertung {
    std::optional<Wert> wert;
    Auswertungsfehler fehler = Auswertungsfehler::Keiner;
    std::int32_t knoten = -1;  // the node that has no value, when there is none
};

// Evaluates the nodes in their order; the first one without a value ends
// it. A term whose operands do not stand before their node is Ungueltig.
Auswertung werteAus(const Schulterm& term);

}  // namespace Rechenweg::Schreibweise
