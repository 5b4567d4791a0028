#pragma once

#include <functional>
#include <optional>
#include <string>

#include "rechenweg/loesung/Loesung.h"

namespace Pruefhilfe {

// How a pupil may type the signs: wahl(n) picks one of n spellings, 0 the
// plain one ("-", "·", blanks around every sign).
using Schreibwahl = std::function<int(int)>;

// A row of the worked solution as a pupil types it in the exercise book:
// "3/4 · 8/9", "(12 : 4)/(16 : 4)", "−2 3/4"; nothing for a row with text
// or a bar of an absolute value, which school notation does not write.
std::optional<std::string> schultext(const Rechenweg::Zeile& zeile, const Schreibwahl& wahl);

// The worked solution's own path, its main steps one per line: the task,
// then each step that rewrites the term (the side calculations of a common
// divisor, a multiple, an expansion number or an operand's sign left out),
// and its result where the last step does not show it; a line that starts
// with the part the line before ended with begins with "=" instead, and
// such a line is now and then written on at the end of the line before.
// Nothing when a row of the path cannot be typed.
std::optional<std::string> eigenerWeg(const Rechenweg::Loesung& loesung, const Schreibwahl& wahl);

}  // namespace Pruefhilfe
