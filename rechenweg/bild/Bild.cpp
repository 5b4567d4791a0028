#include "rechenweg/bild/Bild.h"

#include <optional>
#include <utility>
#include <vector>

#include "rechenweg/loesung/Aufgabenschritt.h"
#include "rechenweg/bild/Bildrahmen.h"
#include "rechenweg/bild/Bildstreifen.h"
#include "rechenweg/bild/Bildwerte.h"
#include "rechenweg/bild/Weiterebild.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/bild/Schrittbild.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {
namespace {

// The result as the school writes it, as a value with its text: "0" for
// the fields 0/16, "2/3", "2 3/4".
std::optional<Zeilenwert> ergebniswert(const Loesung& loesung) {
    const Zeile zeile = ergebnisZeile(loesung);
    if (zeile.size() != 1) return std::nullopt;
    const std::optional<Bruch> wert = exakterWert(zeile.front());
    if (!wert || wert->n == 0) return std::nullopt;
    return Zeilenwert{*wert, beschriftungVon(zeile.front())};
}

std::string grundOder(const Loesung& loesung, const char* sonst) {
    return loesung.grund.empty() ? sonst : loesung.grund;
}

}  // namespace

Bild bildDesSchritts(const Loesung& loesung, std::size_t schritt, Bildform form) {
    const Panel panel = loesung.aufgabe.panel;
    if (panel == Panel::Vergleichen || panel == Panel::Ordnen)
        return vergleichsbild(loesung, schritt, form);
    if (istGroessenaufgabe(panel)) return groessenbild(loesung, schritt, form);
    if (schritt >= loesung.schritte.size()) return bildDerAufgabe(loesung, form);
    return schrittbild(loesung, schritt, form);
}

Bild bildDerAufgabe(const Loesung& loesung, Bildform form) {
    if (istWeitereAufgabe(loesung.aufgabe.panel))
        return bildDesSchritts(loesung, loesung.schritte.size(), form);
    constexpr const char* OhneBild = "Zu dieser Aufgabe gibt es kein Bild";
    const std::optional<Zeilenwert> ergebnis = ergebniswert(loesung);
    Bild bild;
    if (loesung.aufgabe.panel == Panel::Term) {
        if (!ergebnis) return keinBild(grundOder(loesung, OhneBild));
        bild.art = Bildart::Zahlenstrahl;
        bild.marken = {{ergebnis->wert, ergebnis->text, true}};
        vollende(bild, form);
        return bild;
    }
    const Schritt* aufgabe = aufgabenschritt(loesung);
    if (aufgabe == nullptr) return keinBild(grundOder(loesung, OhneBild));
    const std::vector<Zeilenwert> werte = werteDerZeile(aufgabe->zeile);
    if (werte.empty()) return keinBild(grundOder(loesung, OhneBild));
    for (const Zeilenwert& w : werte)
        if (w.wert.n == 0) return keinBild(grundOder(loesung, OhneBild));
    bild.art = Bildart::Anteile;
    for (std::size_t i = 0; i < werte.size(); ++i)
        bild.streifen.push_back(streifenVon(werte[i].wert, werte[i].text,
                                            i == 0 ? Bildfarbe::Erster : Bildfarbe::Zweiter));
    if (ergebnis)
        bild.streifen.push_back(streifenVon(ergebnis->wert, ergebnis->text, Bildfarbe::Ergebnis));
    else
        bild.hinweis = grundOder(loesung, "");
    vollende(bild, form);
    return bild;
}

Bild bildDesVergleichs(const Bruch& richtig, const Bruch& schueler, Bildform form) {
    if (richtig.n == 0 || schueler.n == 0)
        return keinBild("Ein Nenner ist 0, durch 0 kann man nicht teilen: dazu gibt es kein Bild");
    Bild bild;
    bild.art = Bildart::Anteile;
    bild.streifen = {streifenVon(vorzeichenVorn(richtig), "Richtig", Bildfarbe::Ergebnis),
                     streifenVon(vorzeichenVorn(schueler), "Dein Ergebnis", Bildfarbe::Schueler)};
    vollende(bild, form);
    return bild;
}

}  // namespace Rechenweg
