#include "rechenweg/bewertung/Groessenrechnung.h"

#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {

std::optional<Wert> kleinsteMenge(const Groesse& groesse) {
    const std::optional<Wert> wert = wertVon(groesse.wert);
    if (!wert) return std::nullopt;
    return mal(*wert, Wert{inKleinsterEinheit(groesse.einheit), 1});
}

bool gleicheGroesse(const Groesse& a, const Groesse& b) {
    if (groessenart(a.einheit) != groessenart(b.einheit)) return false;
    const std::optional<Wert> x = kleinsteMenge(a);
    return x && x == kleinsteMenge(b);
}

std::optional<Groesse> inEinheit(const Groesse& groesse, Einheit einheit) {
    const std::optional<Wert> klein = kleinsteMenge(groesse);
    if (!klein || groessenart(groesse.einheit) != groessenart(einheit)) return std::nullopt;
    const std::optional<Wert> wert = durch(*klein, Wert{inKleinsterEinheit(einheit), 1});
    if (!wert) return std::nullopt;
    return Groesse{{wert->z, wert->n}, einheit};
}

std::optional<Groesse> malBruch(const Groesse& groesse, Wert faktor) {
    const std::optional<Wert> wert = wertVon(groesse.wert);
    const std::optional<Wert> produkt = wert ? mal(*wert, faktor) : std::nullopt;
    if (!produkt) return std::nullopt;
    return Groesse{{produkt->z, produkt->n}, groesse.einheit};
}

std::string werttext(Wert wert) {
    if (wert.n == 1) return zahlAlsText(wert.z);
    return zahlAlsText(wert.z) + "/" + zahlAlsText(wert.n);
}

}  // namespace Rechenweg
