#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ByteCode.h"
#include "engine/Outcome.h"

namespace Rechenweg {

// One field read as the panels read it.
struct Feldwert {
    bool gelesen = false;
    std::int32_t wert = 0;
    std::string meldung;        // compile message or why the evaluation failed
    std::int32_t position = 0;  // first error position of a compile error, else 0
};

// An integer term in X and Y, both 0, evaluated in 32 bits.
Feldwert liesTermfeld(MeinParserXY_Math::TermEngine& engine, std::string_view feldtext);

// A whole integer text only.
Feldwert liesGanzzahlfeld(std::string_view feldtext);

// Why an evaluation has no value, e.g. "Division durch Null".
std::string rechenfehlerText(MeinParserXY_Math::Outcome outcome);

}  // namespace Rechenweg
