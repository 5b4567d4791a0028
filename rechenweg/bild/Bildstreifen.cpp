#include "rechenweg/bild/Bildstreifen.h"

#include <utility>

#include "rechenweg/loesung/Bruchrechnung.h"

namespace Rechenweg {

Gross ganzeVon(Bruch wert) {
    const Gross ganze = (betrag(wert.z) + wert.n - 1) / wert.n;
    return ganze < 1 ? 1 : ganze;
}

Bruch aufNenner(Bruch wert, Gross nenner) { return {wert.z * (nenner / wert.n), nenner}; }

Streifen streifenVon(Bruch wert, std::string beschriftung, Bildfarbe farbe, Gross gruppe) {
    Streifen streifen;
    streifen.beschriftung = std::move(beschriftung);
    streifen.wert = wert;
    streifen.ganze = ganzeVon(wert);
    streifen.teileJeGanzes = wert.n;
    streifen.gruppe = gruppe;
    if (wert.z != 0) streifen.faerbungen.push_back({0, betrag(wert.z), farbe});
    return streifen;
}

}  // namespace Rechenweg
