#pragma once

#include <string>

#include "rechenweg/schreibweise/Schulterm.h"

// A term as one line, each node with its characters [anfang,ende):
// "Geteilt[0,9](Bruch[0,3] 3/4, Bruch[6,9] 9/8)".
std::string baumtext(const Rechenweg::Schulterm& term);
