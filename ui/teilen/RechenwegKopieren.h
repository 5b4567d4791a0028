#pragma once

#include <memory>

#include "rechenweg/loesung/Loesung.h"

class QMimeData;

// The worked solution twice: as plain text ("Ergebnis:" line included) and
// as HTML whose fractions stay stacked when pasted.
std::unique_ptr<QMimeData> rechenwegAlsMimeDaten(const Rechenweg::Loesung& loesung);

// "Kopieren": puts both onto the system clipboard.
void kopiereRechenweg(const Rechenweg::Loesung& loesung);
