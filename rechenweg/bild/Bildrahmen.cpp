#include "rechenweg/bild/Bildrahmen.h"

#include <algorithm>
#include <utility>

#include "rechenweg/bild/Bildbeschreibung.h"
#include "rechenweg/bild/Bildwerte.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {
namespace {

Gross aufgerundet(Gross z, Gross n) { return (z + n - 1) / n; }

// The wholes up to the end of a last, partial jump drawn at its full
// length, as far as the parts are still drawn.
Gross letzterSprung(const Messung& m) {
    if (m.rest.z == 0) return 0;
    const Bruch ende{(m.ganzeSpruenge + 1) * m.sprung.z, m.sprung.n};
    return std::min(aufgerundet(ende.z, ende.n), maxGanzeExakt);
}

void setzeMassstab(Bild& bild) {
    Gross links = 0;
    Gross rechts = 0;
    switch (bild.art) {
        case Bildart::Anteile:
        case Bildart::Messen:
        case Bildart::Teilen:
            for (const Streifen& s : bild.streifen) {
                Gross& seite = s.wert.z < 0 ? links : rechts;
                seite = std::max(seite, s.ganze);
            }
            if (bild.art == Bildart::Messen) rechts = std::max(rechts, letzterSprung(bild.messung));
            break;
        case Bildart::Zahlenstrahl:
            for (const Marke& m : bild.marken) {
                if (m.wert.z < 0)
                    links = std::max(links, aufgerundet(-m.wert.z, m.wert.n));
                else
                    rechts = std::max(rechts, aufgerundet(m.wert.z, m.wert.n));
            }
            break;
        default:
            break;
    }
    if (links + rechts == 0) rechts = 1;
    bild.ganzeLinks = links;
    bild.ganzeRechts = rechts;
}

// The value farthest from 0, as the picture labels it.
// A mark by its label, as the row writes it: "-200 1/2", not "-401/2".
std::string groessterWert(const Bild& bild) {
    Bruch groesster{0, 1};
    std::string text = bruchText(groesster);
    const auto vergleiche = [&](Bruch w, const std::string& beschriftung) {
        if (betrag(w.z) * groesster.n <= betrag(groesster.z) * w.n) return;
        groesster = w;
        text = beschriftung.empty() ? bruchText(w) : beschriftung;
    };
    for (const Streifen& s : bild.streifen) vergleiche(s.wert, {});
    for (const Marke& m : bild.marken) vergleiche(m.wert, m.beschriftung);
    return text;
}

Bildform formFuer(const Bild& bild, Bildform gewaehlt) {
    switch (bild.art) {
        case Bildart::Anteile:
            break;
        case Bildart::Flaeche:
        case Bildart::Teilen:
        case Bildart::Groesse:
            return Bildform::Balken;
        default:
            return Bildform::Zahlenstrahl;
    }
    bool kreisPasst = bild.ganzeLinks + bild.ganzeRechts <= maxGanzeExakt;
    for (const Streifen& s : bild.streifen) {
        if (s.wert.z < 0) return Bildform::Zahlenstrahl;
        if (s.wert.n > maxTeileKreis) kreisPasst = false;
    }
    if (gewaehlt == Bildform::Kreis && !kreisPasst) return Bildform::Balken;
    return gewaehlt;
}

void begrenzeTeile(Bild& bild) {
    const Gross ganze = bild.ganzeLinks + bild.ganzeRechts;
    std::vector<std::string> teile;
    for (Streifen& s : bild.streifen) {
        s.teileJeGanzes = s.wert.n;
        if (ganze <= maxGanzeExakt && s.wert.n <= maxTeileBalken) continue;
        s.teileJeGanzes = 0;
        s.gruppe = 1;
        const std::string teil = "1/" + zahlAlsText(s.wert.n);
        if (std::find(teile.begin(), teile.end(), teil) == teile.end()) teile.push_back(teil);
    }
    if (teile.empty()) return;
    if (ganze > maxGanzeExakt) {
        bild.hinweis =
            "zu viele Ganze zum Zeichnen: " + zahlAlsText(ganze) + " Ganze ohne Teilstriche";
        return;
    }
    // One note for all strips: "1 Teil = 1/420, 1/840 bzw. 1/280", in the order drawn.
    bild.hinweis = "zu viele Teile zum Zeichnen: 1 Teil = " + teile.front();
    for (std::size_t i = 1; i < teile.size(); ++i)
        bild.hinweis += (i + 1 == teile.size() ? " bzw. " : ", ") + teile[i];
}

}  // namespace

Bild keinBild(std::string hinweis) {
    Bild bild;
    bild.hinweis = std::move(hinweis);
    bild.beschreibung = beschreibe(bild);
    return bild;
}

void vollende(Bild& bild, Bildform gewaehlt, Gruppierung gruppierung) {
    if (bild.art == Bildart::Keins) {
        bild.beschreibung = beschreibe(bild);
        return;
    }
    setzeMassstab(bild);
    if (bild.ganzeLinks + bild.ganzeRechts > maxGanzeProportional) {
        bild = keinBild(groessterWert(bild) + " ist zu groß für ein Bild: mehr als " +
                        zahlAlsText(maxGanzeProportional) + " Ganze");
        return;
    }
    bild.form = formFuer(bild, gewaehlt);
    begrenzeTeile(bild);
    bild.beschreibung = beschreibe(bild, gruppierung);
}

}  // namespace Rechenweg
