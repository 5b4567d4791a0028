#pragma once

#include <array>
#include <utility>

#include "rechenweg/loesung/Aufgabe.h"

namespace Blatt {

// The name of each panel task in sheet files and in the Lernstand records.
// Files keep it, so it never changes and is never translated.
inline constexpr std::array<std::pair<Rechenweg::Panel, const char*>, 14> Panelnamen{{
    {Rechenweg::Panel::Kuerzen, "Kuerzen"},
    {Rechenweg::Panel::Erweitern, "Erweitern"},
    {Rechenweg::Panel::GemischtZuBruch, "GemischtZuBruch"},
    {Rechenweg::Panel::BruchZuGemischt, "BruchZuGemischt"},
    {Rechenweg::Panel::Addieren, "Addieren"},
    {Rechenweg::Panel::Subtrahieren, "Subtrahieren"},
    {Rechenweg::Panel::Multiplizieren, "Multiplizieren"},
    {Rechenweg::Panel::Dividieren, "Dividieren"},
    {Rechenweg::Panel::Term, "Term"},
    {Rechenweg::Panel::Vergleichen, "Vergleichen"},
    {Rechenweg::Panel::Ordnen, "Ordnen"},
    {Rechenweg::Panel::TeilVonGroesse, "TeilVonGroesse"},
    {Rechenweg::Panel::GanzesAusTeil, "GanzesAusTeil"},
    {Rechenweg::Panel::AnteilVonGroesse, "AnteilVonGroesse"},
}};

}  // namespace Blatt
