#pragma once

#include "rechenweg/bild/Bildinhalt.h"
#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// A row of the term panel on the number line: the different values
// standing in it, up to maxMarken of them, and the row's own value
// emphasised. That is the value after the row's last "=" when the row is
// one operation with its result, else the value of the whole term, which
// every rewritten row keeps.
Bild termbild(const Loesung& loesung, const Zeile& zeile, Bildform form);

}  // namespace Rechenweg
