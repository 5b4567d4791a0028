#pragma once

#include <string>

#include "rechenweg/loesung/Loesung.h"

namespace Blatt {

// What the pupil is to do with the task, as a sheet row and the worksheet
// write it before the task: "Kürze:", "Erweitere auf 20:", "Schreibe als
// Bruch:", "Schreibe als gemischte Zahl:", "Addiere:", "Subtrahiere:",
// "Multipliziere:", "Dividiere:", "Berechne:". The new denominator is its
// value, or the field as typed when the task has no result.
std::string anweisung(const Rechenweg::Loesung& loesung);

}  // namespace Blatt
