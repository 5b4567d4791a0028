#include "rechenweg/bild/Weiterebild.h"

#include <vector>

#include "rechenweg/bild/Bildrahmen.h"
#include "rechenweg/bild/Vergleichsbild.h"

namespace Rechenweg {

// The task and the step Ordnen show every fraction on the number line; the
// steps Gleichnamig and Vergleichen show two fractions as bars on their
// common denominator, more than two as their values on it on the line.
Bild vergleichsbild(const Loesung& loesung, std::size_t schritt, Bildform form) {
    const bool imWeg = schritt < loesung.schritte.size();
    if (imWeg && loesung.schritte[schritt].art == Schrittart::Fehler)
        return keinBild(loesung.schritte[schritt].satz);
    const std::vector<Zeilenwert> werte = vergleichswerte(loesung);
    if (werte.empty())
        return keinBild(loesung.grund.empty() ? "Zu dieser Aufgabe gibt es kein Bild"
                                              : loesung.grund);
    const Schrittart art = imWeg ? loesung.schritte[schritt].art : Schrittart::Aufgabe;
    if (art != Schrittart::Gleichnamig && art != Schrittart::Vergleichen)
        return vergleichsstrahl(werte, form);
    const Gross nenner = vergleichsnenner(loesung, werte);
    if (werte.size() == 2) return gleichnamigeStreifen(werte, nenner, form);
    std::vector<Zeilenwert> gleichnamig;
    for (const Zeilenwert& w : werte) {
        const Zeilenwert neu = aufGemeinsamemNenner(w, nenner);
        gleichnamig.push_back({neu.wert, bruchText(neu.wert)});
    }
    return vergleichsstrahl(gleichnamig, form);
}

Bild groessenbild(const Loesung&, std::size_t, Bildform) { return {}; }

}  // namespace Rechenweg
