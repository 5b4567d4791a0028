#pragma once

#include <memory>

#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {
struct Wegurteil;
}

class QMimeData;

// The worked solution twice: as plain text ("Ergebnis:" line included) and
// as HTML whose fractions stay stacked when pasted. With the pupil's
// checked path, both go on with "Mein Rechenweg" and its marks (WegHtml.h).
std::unique_ptr<QMimeData> rechenwegAlsMimeDaten(const Rechenweg::Loesung& loesung,
                                                 const Rechenweg::Wegurteil* weg = nullptr);

// "Kopieren": puts both onto the system clipboard.
void kopiereRechenweg(const Rechenweg::Loesung& loesung, const Rechenweg::Wegurteil* weg = nullptr);
