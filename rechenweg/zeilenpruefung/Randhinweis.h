#pragma once

#include <string>

#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/bewertung/Vergleich.h"

namespace Rechenweg {

// What a teacher writes after the name of a mistake in the margin, short
// and without the whole sentence of the answer check: "der Nenner bleibt",
// "erst auf den Hauptnenner 6 bringen"; empty where the name says it all.
std::string randhinweis(Fehlerart fehler, const Vergleich& schritt);

}  // namespace Rechenweg
