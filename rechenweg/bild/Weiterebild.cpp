#include "rechenweg/bild/Weiterebild.h"

namespace Rechenweg {

Bild vergleichsbild(const Loesung&, std::size_t, Bildform) { return {}; }

Bild groessenbild(const Loesung&, std::size_t, Bildform) { return {}; }

}  // namespace Rechenweg
