#pragma once

#include <string>

#include "rechenweg/Loesung.h"

namespace Rechenweg {

// The result as the panel's fields show it and, where the school writes it
// otherwise, "=" and the school form: "2/-3 = -2/3", "0/16 = 0",
// "2 0/1 = 2", "-6/-8 = 6/8" (an expanded fraction keeps its denominator).
// Empty without a result.
Zeile ergebnisZeile(const Loesung& loesung);

// Why a task has no result, as a whole sentence: "Vielfaches!" becomes
// "Der neue Nenner ist kein Vielfaches des alten Nenners."
std::string grundAlsSatz(const std::string& grund);

}  // namespace Rechenweg
