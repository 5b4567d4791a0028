#pragma once

#include <QString>
#include <array>

#include "rechenweg/Aufgabe.h"

// The nine kinds of task in the order of the main window's panels.
inline constexpr std::array<Rechenweg::Panel, 9> Aufgabenarten{Rechenweg::Panel::Kuerzen,
                                                               Rechenweg::Panel::Erweitern,
                                                               Rechenweg::Panel::GemischtZuBruch,
                                                               Rechenweg::Panel::BruchZuGemischt,
                                                               Rechenweg::Panel::Addieren,
                                                               Rechenweg::Panel::Subtrahieren,
                                                               Rechenweg::Panel::Multiplizieren,
                                                               Rechenweg::Panel::Dividieren,
                                                               Rechenweg::Panel::Term};

// The kind's name in a list to choose from, e.g. "Gemischte Zahl → Bruch".
QString aufgabenartName(Rechenweg::Panel panel);
