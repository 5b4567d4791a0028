#pragma once

#include <string>

#include "rechenweg/Bild.h"

namespace Rechenweg {

// What the picture shows, in German words for screen readers, with its
// note: "Balken in 4 gleiche Teile geteilt, 3 davon gefärbt".
std::string beschreibe(const Bild& bild);

// For a strip whose strong lines merge its fine parts (12/18 reduced to
// 2/3): "je 6 Teile werden zu einem zusammengefasst: 12 Achtzehntel sind 2
// Drittel".
std::string zusammenfassung(const Streifen& streifen);

// For a strip whose fine parts cut its strong parts (3/4 expanded to
// 15/20): "jedes Viertel wird in 5 Teile geteilt: 3 Viertel sind 15
// Zwanzigstel".
std::string verfeinerung(const Streifen& streifen);

}  // namespace Rechenweg
