#include "rechenweg/bild/Groessenbild.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/bild/Bildrahmen.h"
#include "rechenweg/bild/Bildwerte.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Groesse.h"
#include "rechenweg/loesung/Groessenaufgaben.h"
#include "rechenweg/loesung/Groessenfelder.h"
#include "rechenweg/loesung/Zeilentext.h"
#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {
namespace {

constexpr const char* Gesucht = "?";

std::optional<Einheit> einheitVon(std::string_view zeichen) {
    for (int i = 0; i <= static_cast<int>(Einheit::Milliliter); ++i)
        if (zeichen == einheitenzeichen(static_cast<Einheit>(i))) return static_cast<Einheit>(i);
    return std::nullopt;
}

// A quantity known to the picture with the text it is written with.
struct Bekannt {
    std::optional<Groesse> groesse;
    std::string text;
};

Bekannt bekannt(const Groesse& g) { return {g, groesseAlsText(g)}; }

// A quantity of the task as the task writes it: a decimal as typed.
Bekannt getippt(const Aufgabe& aufgabe, std::size_t feld, const Groesse& g) {
    if (feld >= aufgabe.felder.size()) return bekannt(g);
    return {g, zeileAlsText(getippteGroesse(aufgabe.felder[feld], g))};
}

// The quantities of a row after its last "=": values followed by their
// unit, "1500 ct von 2000 ct".
std::vector<Bekannt> groessenAmEnde(const Zeile& zeile) {
    std::vector<Bekannt> groessen;
    for (std::size_t i = 0; i + 1 < zeile.size(); ++i) {
        if (const auto* z = std::get_if<Zeichen>(&zeile[i].inhalt); z && *z == Zeichen::Gleich)
            groessen.clear();
        const std::optional<Bruch> wert = exakterWert(zeile[i]);
        const auto* einheit = std::get_if<Text>(&zeile[i + 1].inhalt);
        if (!wert || wert->n == 0 || einheit == nullptr) continue;
        if (const std::optional<Einheit> e = einheitVon(einheit->text))
            groessen.push_back(
                {Groesse{*wert, *e}, beschriftungVon(zeile[i]) + " " + einheit->text});
    }
    return groessen;
}

Bruch inKleinster(const Groesse& g) { return {g.wert.z * inKleinsterEinheit(g.einheit), g.wert.n}; }

bool gleicheMenge(const std::optional<Groesse>& a, const Groesse& b) {
    if (!a || groessenart(a->einheit) != groessenart(b.einheit)) return false;
    const Bruch x = inKleinster(*a);
    const Bruch y = inKleinster(b);
    return x.z * y.n == y.z * x.n;
}

// The bar's three quantities as far as the solution has found them.
struct Stand {
    Bekannt ganzes;
    Bekannt einTeil;
    Bekannt markiert;
};

void wendeAn(Stand& stand, const Schritt& schritt, Panel panel) {
    const std::vector<Bekannt> groessen = groessenAmEnde(schritt.zeile);
    if (groessen.empty()) return;
    switch (schritt.art) {
        case Schrittart::Teilen:
            stand.einTeil = groessen.back();
            break;
        case Schrittart::Vervielfachen:
            (panel == Panel::GanzesAusTeil ? stand.ganzes : stand.markiert) = groessen.back();
            break;
        case Schrittart::Umrechnen:
            for (const Bekannt& neu : groessen)
                for (Bekannt* b : {&stand.ganzes, &stand.markiert})
                    if (gleicheMenge(b->groesse, *neu.groesse)) *b = neu;
            break;
        default:
            break;
    }
}

std::optional<Groesse> ergebnisgroesse(const Loesung& loesung) {
    if (!loesung.hatErgebnis || loesung.ergebnis.size() != 3 || loesung.ergebnis[1] <= 0 ||
        loesung.ergebnis[2] < 0 || loesung.ergebnis[2] > static_cast<int>(Einheit::Milliliter))
        return std::nullopt;
    return Groesse{{loesung.ergebnis[0], loesung.ergebnis[1]}, Einheit(loesung.ergebnis[2])};
}

// The whole divided into `teile` parts, in the unit it is known in.
std::optional<Bekannt> teilDes(const Bekannt& ganzes, Gross teile) {
    if (!ganzes.groesse || teile <= 0) return std::nullopt;
    return bekannt({gekuerzt({ganzes.groesse->wert.z, ganzes.groesse->wert.n * teile}),
                    ganzes.groesse->einheit});
}

// The result at the end of the solution: the quantity asked and one part.
void vollendeStand(Stand& stand, const Loesung& loesung, Gross teile) {
    const Panel panel = loesung.aufgabe.panel;
    if (const std::optional<Groesse> ergebnis = ergebnisgroesse(loesung)) {
        if (panel == Panel::TeilVonGroesse) stand.markiert = bekannt(*ergebnis);
        if (panel == Panel::GanzesAusTeil) stand.ganzes = bekannt(*ergebnis);
    }
    if (stand.einTeil.text.empty() && stand.ganzes.text != Gesucht)
        if (const std::optional<Bekannt> teil = teilDes(stand.ganzes, teile)) stand.einTeil = *teil;
}

}  // namespace

Bild groessenbalken(const Loesung& loesung, std::size_t schritt) {
    constexpr const char* OhneBild = "Zu dieser Aufgabe gibt es kein Bild";
    const Panel panel = loesung.aufgabe.panel;
    MeinParserXY_Math::TermEngine engine;
    const std::optional<Groessenwerte> werte = groessenwerte(loesung.aufgabe, engine);
    if (!werte) return keinBild(loesung.grund.empty() ? OhneBild : loesung.grund);
    Stand stand;
    Bruch anteil;
    if (panel == Panel::AnteilVonGroesse) {
        if (!werte->ganzes || !werte->teil) return keinBild(OhneBild);
        const Bruch g = inKleinster(*werte->ganzes);
        const Bruch w = inKleinster(*werte->teil);
        if (g.z == 0 || groessenart(werte->ganzes->einheit) != groessenart(werte->teil->einheit))
            return keinBild(loesung.grund.empty() ? OhneBild : loesung.grund);
        // Nothing of the whole is the whole itself, unmarked, not 0 of its
        // smallest units.
        anteil = w.z == 0 ? Bruch{0, 1} : vorzeichenVorn(gekuerzt({w.z * g.n, w.n * g.z}));
        stand.markiert = getippt(loesung.aufgabe, 0, *werte->teil);
        stand.ganzes = getippt(loesung.aufgabe, 1, *werte->ganzes);
    } else {
        if (!werte->anteil || werte->anteil->n == 0)
            return keinBild(loesung.grund.empty() ? OhneBild : loesung.grund);
        anteil = vorzeichenVorn(*werte->anteil);
        if (panel == Panel::TeilVonGroesse && werte->ganzes) {
            stand.ganzes = getippt(loesung.aufgabe, 2, *werte->ganzes);
            stand.markiert.text = Gesucht;
        } else if (werte->teil) {
            stand.markiert = getippt(loesung.aufgabe, 0, *werte->teil);
            stand.ganzes.text = Gesucht;
        } else {
            return keinBild(OhneBild);
        }
    }
    if (anteil.z < 0) return keinBild("Zu einem negativen Anteil gibt es kein Bild");
    const std::size_t bis = std::min(schritt + 1, loesung.schritte.size());
    for (std::size_t i = 0; i < bis; ++i) {
        if (loesung.schritte[i].art == Schrittart::Fehler)
            return keinBild(loesung.schritte[i].satz);
        wendeAn(stand, loesung.schritte[i], panel);
    }
    if (schritt >= loesung.schritte.size()) vollendeStand(stand, loesung, anteil.n);
    if (anteil.z > anteil.n * maxGanzeProportional)
        return keinBild(bruchText(anteil) + " ist zu groß für ein Bild: mehr als " +
                        zahlAlsText(maxGanzeProportional) + " Ganze");
    Bild bild;
    bild.art = Bildart::Groesse;
    Groessenbalken& balken = bild.groesse;
    balken.teile = anteil.n;
    balken.markiert = anteil.z;
    balken.teilstriche = std::max(anteil.z, anteil.n) <= maxTeileBalken;
    balken.farbe = panel == Panel::TeilVonGroesse ? Bildfarbe::Ergebnis : Bildfarbe::Erster;
    balken.ganzes = stand.ganzes.text;
    balken.teil = stand.einTeil.text;
    balken.markierterTeil = stand.markiert.text;
    if (!balken.teilstriche)
        bild.hinweis = "zu viele Teile zum Zeichnen: " + zahlAlsText(std::max(anteil.z, anteil.n)) +
                       " Teile ohne Teilstriche";
    vollende(bild, Bildform::Balken);
    return bild;
}

}  // namespace Rechenweg
