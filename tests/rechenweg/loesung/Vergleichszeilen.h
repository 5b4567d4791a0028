#pragma once

#include <string>

#include "rechenweg/loesung/Loesung.h"

namespace Pruefhilfe {

// Every "<", "=" and ">" in every row but the failing step's holds between
// the terms right beside it; a text in a row ("und", "Hauptnenner") ends
// the term before it. Returns a description of the first row that breaks
// this, or an empty text.
std::string falscherVergleich(const Rechenweg::Loesung& loesung);

}  // namespace Pruefhilfe
