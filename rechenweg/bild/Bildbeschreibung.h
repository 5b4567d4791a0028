#pragma once

#include <string>

#include "rechenweg/bild/Bildinhalt.h"

namespace Rechenweg {

// What the strong lines of a strip's groups stand for.
enum class Gruppierung {
    Keine,
    Zusammenfassen,  // fine parts merged into larger ones: 12/18 reduced to 2/3
    Verfeinern,      // larger parts cut into fine ones: 3/4 expanded to 15/20
};

// What the picture shows, in German words for screen readers, with its
// note: "Balken in 4 gleiche Teile geteilt, 3 davon gefärbt"; for a strip
// with groups also "je 6 Teile werden zu einem zusammengefasst, 12
// Achtzehntel sind 2 Drittel" or "jedes Viertel wird in 5 Teile geteilt, 3
// Viertel sind 15 Zwanzigstel".
std::string beschreibe(const Bild& bild, Gruppierung gruppierung = Gruppierung::Keine);

}  // namespace Rechenweg
