#pragma once

#include <string>

#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// The result as the school writes it: in lowest terms with the minus in
// front, a whole number as a number ("0", "2/15", "-2/3", "6"); an expanded
// fraction keeps its new denominator ("6/8"), a mixed number stays mixed
// ("-2 3/4", "2"). Empty without a result.
Zeile ergebnisZeile(const Loesung& loesung);

// The result as the main window's result fields hold it ("-2/-15", "0/16",
// "2 0/1"), where that differs from ergebnisZeile; else empty.
Zeile hauptfensterZeile(const Loesung& loesung);

// "Im Hauptfenster steht -2/-15; das ist derselbe Bruch." ("… dieselbe
// Zahl." where the school writes a whole or mixed number); empty where the
// main window shows the result as ergebnisZeile does.
std::string hauptfensterSatz(const Loesung& loesung);

// Why a task has no result, as a whole sentence: "Vielfaches!" becomes
// "Der neue Nenner ist kein Vielfaches des alten Nenners."
std::string grundAlsSatz(const std::string& grund);

}  // namespace Rechenweg
