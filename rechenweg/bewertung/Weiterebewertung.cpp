#include "rechenweg/bewertung/Weiterebewertung.h"

namespace Rechenweg {

Bewertung bewerteVergleich(const Loesung&, const Antwort&) { return {}; }

Bewertung bewerteGroessenaufgabe(const Loesung&, const Antwort&, MeinParserXY_Math::TermEngine&) {
    return {};
}

}  // namespace Rechenweg
