#pragma once

#include <string>

#include "rechenweg/bild/Bildinhalt.h"
#include "rechenweg/bild/Bildbeschreibung.h"

namespace Rechenweg {

// Completes a picture whose strips, area, jumps or marks are set: the
// common scale, the shape used for the chosen one, the limits up to which
// every part is drawn with their note, and the description. A picture too
// large to draw becomes Bildart::Keins with a note saying so.
void vollende(Bild& bild, Bildform gewaehlt, Gruppierung gruppierung = Gruppierung::Keine);

// No picture, for the reason given.
Bild keinBild(std::string hinweis);

}  // namespace Rechenweg
