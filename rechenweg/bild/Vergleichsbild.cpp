#include "rechenweg/bild/Vergleichsbild.h"

#include <optional>
#include <utility>

#include "engine/ByteCode.h"
#include "rechenweg/bild/Bildrahmen.h"
#include "rechenweg/bild/Bildstreifen.h"
#include "rechenweg/loesung/Aufgabenschritt.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Vergleichsaufgaben.h"

namespace Rechenweg {
namespace {

bool gleich(Bruch a, Bruch b) { return a.z * b.n == b.z * a.n; }

// The row's labels where they are exactly the values read, in order.
std::optional<std::vector<Zeilenwert>> beschriftet(const Loesung& loesung,
                                                   const std::vector<Bruch>& brueche) {
    const Schritt* aufgabe = aufgabenschritt(loesung);
    if (aufgabe == nullptr) return std::nullopt;
    std::vector<Zeilenwert> zeile = werteDerZeile(aufgabe->zeile);
    if (zeile.size() != brueche.size()) return std::nullopt;
    for (std::size_t i = 0; i < brueche.size(); ++i) {
        if (zeile[i].wert.n == 0 || !gleich(zeile[i].wert, brueche[i])) return std::nullopt;
        zeile[i].wert = brueche[i];
    }
    return zeile;
}

Gross kgv(Gross a, Gross b) { return a / ggt(a, b) * b; }

bool teiltAlle(Gross nenner, const std::vector<Zeilenwert>& werte) {
    for (const Zeilenwert& w : werte)
        if (nenner <= 0 || nenner % gekuerzt(w.wert).n != 0) return false;
    return true;
}

}  // namespace

std::vector<Zeilenwert> vergleichswerte(const Loesung& loesung) {
    MeinParserXY_Math::TermEngine engine;
    std::vector<Bruch> brueche;
    for (const std::optional<Bruch>& b : vergleichsbrueche(loesung.aufgabe, engine))
        if (b && b->n != 0) brueche.push_back(vorzeichenVorn(*b));
    if (std::optional<std::vector<Zeilenwert>> werte = beschriftet(loesung, brueche))
        return *std::move(werte);
    std::vector<Zeilenwert> werte;
    for (const Bruch& b : brueche) werte.push_back({b, bruchText(b)});
    return werte;
}

Gross vergleichsnenner(const Loesung& loesung, const std::vector<Zeilenwert>& werte) {
    for (const Schritt& schritt : loesung.schritte) {
        if (schritt.art != Schrittart::Gleichnamig) continue;
        const std::vector<Zeilenwert> zeile = werteDerZeile(schritt.zeile);
        if (!zeile.empty() && teiltAlle(zeile.back().wert.n, werte)) return zeile.back().wert.n;
    }
    Gross nenner = 1;
    for (const Zeilenwert& w : werte) nenner = kgv(nenner, w.wert.n);
    return nenner;
}

Zeilenwert aufGemeinsamemNenner(const Zeilenwert& wert, Gross nenner) {
    const Bruch eigen = nenner % wert.wert.n == 0 ? wert.wert : gekuerzt(wert.wert);
    const Bruch neu = aufNenner(eigen, nenner);
    const std::string text = bruchText(neu);
    return {neu, text == wert.text ? text : wert.text + " = " + text};
}

Bild vergleichsstrahl(const std::vector<Zeilenwert>& werte, Bildform form) {
    Bild bild;
    bild.art = Bildart::Zahlenstrahl;
    for (const Zeilenwert& w : werte) bild.marken.push_back({w.wert, w.text, false});
    vollende(bild, form);
    return bild;
}

Bild gleichnamigeStreifen(const std::vector<Zeilenwert>& werte, Gross nenner, Bildform form) {
    Bild bild;
    bild.art = Bildart::Anteile;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const Zeilenwert neu = aufGemeinsamemNenner(werte[i], nenner);
        const Gross eigenerNenner =
            nenner % werte[i].wert.n == 0 ? werte[i].wert.n : gekuerzt(werte[i].wert).n;
        bild.streifen.push_back(streifenVon(neu.wert, neu.text,
                                            i == 0 ? Bildfarbe::Erster : Bildfarbe::Zweiter,
                                            nenner / eigenerNenner));
    }
    vollende(bild, form, Gruppierung::Verfeinern);
    return bild;
}

Bild eigeneStreifen(const std::vector<Zeilenwert>& werte, Bildform form) {
    Bild bild;
    bild.art = Bildart::Anteile;
    for (std::size_t i = 0; i < werte.size(); ++i)
        bild.streifen.push_back(streifenVon(werte[i].wert, werte[i].text,
                                            i == 0 ? Bildfarbe::Erster : Bildfarbe::Zweiter));
    vollende(bild, form);
    return bild;
}

}  // namespace Rechenweg
