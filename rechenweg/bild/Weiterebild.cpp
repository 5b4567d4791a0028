#include "rechenweg/bild/Weiterebild.h"

#include <optional>
#include <vector>

#include "rechenweg/bild/Bildrahmen.h"
#include "rechenweg/bild/Groessenbild.h"
#include "rechenweg/bild/Vergleichsbild.h"

namespace Rechenweg {

namespace {

bool findetHauptnenner(const Loesung& loesung) {
    for (const Schritt& s : loesung.schritte)
        if (s.art == Schrittart::Hauptnenner || s.art == Schrittart::Gleichnamig) return true;
    return false;
}

// The values of a row that compares or orders all fractions, in its
// order: "15/60 < 20/60 < 24/60"; none where the row holds other values.
std::optional<std::vector<Zeilenwert>> werteDerKette(const Schritt& schritt, std::size_t anzahl) {
    std::vector<Zeilenwert> werte = werteDerZeile(schritt.zeile);
    if (werte.size() != anzahl) return std::nullopt;
    for (const Zeilenwert& w : werte)
        if (w.wert.n == 0) return std::nullopt;
    return werte;
}

}  // namespace

// The task, the mixed numbers written as fractions and the ordering show
// every fraction on the number line, with the values the step writes. On
// the way to the common denominator two fractions are bars on it, more
// than two their values on it on the line; the comparison of two shows
// the bars on the common denominator where the solution finds one, else
// on their own.
Bild vergleichsbild(const Loesung& loesung, std::size_t schritt, Bildform form) {
    const bool imWeg = schritt < loesung.schritte.size();
    if (imWeg && loesung.schritte[schritt].art == Schrittart::Fehler)
        return keinBild(loesung.schritte[schritt].satz);
    const std::vector<Zeilenwert> werte = vergleichswerte(loesung);
    if (werte.empty())
        return keinBild(loesung.grund.empty() ? "Zu dieser Aufgabe gibt es kein Bild"
                                              : loesung.grund);
    if (!imWeg) return vergleichsstrahl(werte, form);
    const Schritt& s = loesung.schritte[schritt];
    const bool zwei = werte.size() == 2;
    switch (s.art) {
        case Schrittart::Hauptnenner:
        case Schrittart::Erweiterungszahl:
        case Schrittart::Gleichnamig: {
            const Gross nenner = vergleichsnenner(loesung, werte);
            if (zwei) return gleichnamigeStreifen(werte, nenner, form);
            std::vector<Zeilenwert> gleichnamig;
            for (const Zeilenwert& w : werte) {
                const Zeilenwert neu = aufGemeinsamemNenner(w, nenner);
                gleichnamig.push_back({neu.wert, bruchText(neu.wert)});
            }
            return vergleichsstrahl(gleichnamig, form);
        }
        case Schrittart::Vergleichen:
            if (zwei) {
                if (findetHauptnenner(loesung))
                    return gleichnamigeStreifen(werte, vergleichsnenner(loesung, werte), form);
                return eigeneStreifen(werte, form);
            }
            [[fallthrough]];
        case Schrittart::Ordnen:
            if (const auto kette = werteDerKette(s, werte.size()))
                return vergleichsstrahl(*kette, form);
            break;
        default:
            break;
    }
    return vergleichsstrahl(werte, form);
}

Bild groessenbild(const Loesung& loesung, std::size_t schritt, Bildform) {
    return groessenbalken(loesung, schritt);
}

}  // namespace Rechenweg
