#pragma once

#include <cstdint>
#include <string>

#include "rechenweg/loesung/Element.h"

namespace Rechenweg {

inline constexpr const char* Zahlenbereich = "(-2147483648 bis 2147483647)";

std::string zahlAlsText(Gross wert);

bool passt32(Gross wert);

// For a value that passt32.
inline std::int32_t als32(Gross wert) { return static_cast<std::int32_t>(wert); }

}  // namespace Rechenweg
