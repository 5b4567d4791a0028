#include "rechenweg/bild/Termbild.h"

#include <optional>
#include <variant>
#include <vector>

#include "rechenweg/bild/Bildrahmen.h"
#include "rechenweg/bild/Bildwerte.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {
namespace {

bool gleich(Bruch a, Bruch b) { return a.z * b.n == b.z * a.n; }

std::optional<Zeilenwert> zeilenwert(const Loesung& loesung, const Zeile& zeile,
                                     const std::vector<const Element*>& elemente) {
    const bool operation = hatZeichen(zeile, Zeichen::Gleich) &&
                           !std::holds_alternative<Zeichen>(zeile.front().inhalt);
    if (operation)
        return Zeilenwert{*exakterWert(*elemente.back()), beschriftungVon(*elemente.back())};
    if (!loesung.hatErgebnis || loesung.ergebnis.size() != 2 || loesung.ergebnis[1] == 0)
        return std::nullopt;
    const Bruch wert = vorzeichenVorn({loesung.ergebnis[0], loesung.ergebnis[1]});
    return Zeilenwert{wert, bruchText(wert)};
}

}  // namespace

Bild termbild(const Loesung& loesung, const Zeile& zeile, Bildform form) {
    const std::vector<const Element*> elemente = alleWertelemente(zeile);
    Bild bild;
    bild.art = Bildart::Zahlenstrahl;
    bool zuViele = false;
    for (const Element* element : elemente) {
        const Bruch wert = *exakterWert(*element);
        if (wert.n == 0)
            return keinBild(
                "Ein Nenner ist 0, durch 0 kann man nicht teilen: dazu gibt es kein Bild");
        bool schonDa = false;
        for (const Marke& m : bild.marken) schonDa = schonDa || gleich(m.wert, wert);
        if (schonDa) continue;
        if (bild.marken.size() == maxMarken) {
            zuViele = true;
            break;
        }
        bild.marken.push_back({wert, beschriftungVon(*element), false});
    }
    const std::optional<Zeilenwert> wert =
        elemente.empty() ? std::nullopt : zeilenwert(loesung, zeile, elemente);
    if (zuViele) {
        bild.marken.clear();
        bild.hinweis =
            "zu viele Zahlen zum Zeichnen: mehr als " + zahlAlsText(maxMarken) + " verschiedene";
    }
    if (wert) {
        bool gefunden = false;
        for (Marke& m : bild.marken) {
            if (!gleich(m.wert, wert->wert)) continue;
            m.betont = true;
            gefunden = true;
        }
        if (!gefunden) bild.marken.push_back({wert->wert, wert->text, true});
    }
    if (bild.marken.empty())
        return keinBild(zuViele ? bild.hinweis : "Zu diesem Schritt gibt es kein Bild");
    vollende(bild, form);
    return bild;
}

}  // namespace Rechenweg
