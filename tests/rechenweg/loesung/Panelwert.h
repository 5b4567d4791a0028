#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Aufgabe.h"

namespace Pruefhilfe {

// What the panel shows: its result fields, or the reason it gives.
struct Panelwert {
    bool ok = false;
    std::vector<std::int32_t> werte;
    std::string grund;
};

// The panel's result computed straight with the engine, reading each field
// as the panel reads it. The task must hold as many fields as the panel has.
Panelwert panelwert(const Rechenweg::Aufgabe& aufgabe, MeinParserXY_Math::TermEngine& engine);

}  // namespace Pruefhilfe
