#include "rechenweg/loesung/Aufbau.h"

#include <utility>

namespace Rechenweg {

void schritt(Loesung& loesung, Schrittart art, Zeile zeile, std::string satz) {
    loesung.schritte.push_back({art, std::move(zeile), std::move(satz)});
}

void scheitert(Loesung& loesung, Zeile zeile, std::string satz, std::string grund) {
    schritt(loesung, Schrittart::Fehler, std::move(zeile), std::move(satz));
    loesung.hatErgebnis = false;
    loesung.ergebnis.clear();
    loesung.grund = std::move(grund);
}

void ergibt(Loesung& loesung, std::vector<std::int32_t> ergebnis) {
    loesung.hatErgebnis = true;
    loesung.ergebnis = std::move(ergebnis);
    loesung.grund.clear();
}

}  // namespace Rechenweg
