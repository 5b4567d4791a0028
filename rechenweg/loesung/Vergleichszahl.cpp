#include "rechenweg/loesung/Vergleichszahl.h"

#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/FelderLesen.h"
#include "rechenweg/loesung/Kuerzungsschritte.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {

namespace {

constexpr std::size_t FelderJePlatz = 3;

bool istVergleichsaufgabe(Panel panel) {
    return panel == Panel::Vergleichen || panel == Panel::Ordnen;
}

}  // namespace

bool leererPlatz(const Aufgabe& aufgabe, std::size_t platz) {
    if (aufgabe.panel != Panel::Ordnen) return false;
    for (std::size_t i = 0; i < FelderJePlatz; ++i)
        if (!feldtext(aufgabe, platz * FelderJePlatz + i).empty()) return false;
    return true;
}

bool feldBleibtUngelesen(const Aufgabe& aufgabe, std::size_t feld) {
    if (!istVergleichsaufgabe(aufgabe.panel)) return false;
    if (feld % FelderJePlatz == 0 && feldtext(aufgabe, feld).empty()) return true;
    return leererPlatz(aufgabe, feld / FelderJePlatz);
}

Element Vergleichszahl::geschrieben() const {
    return mitGanzen ? gemischt(roh.ganz, roh.z, roh.n) : bruch(roh.z, roh.n);
}

std::optional<std::vector<Vergleichszahl>> liesVergleichszahlen(
    Loesung& loesung, MeinParserXY_Math::TermEngine& engine) {
    const auto werte = liesFelder(loesung, engine, aufgabenfelder(loesung.aufgabe.panel));
    if (!werte) return std::nullopt;
    std::vector<Vergleichszahl> zahlen;
    for (std::size_t platz = 0; (platz + 1) * FelderJePlatz <= werte->size(); ++platz) {
        if (leererPlatz(loesung.aufgabe, platz)) continue;
        const std::size_t i = platz * FelderJePlatz;
        zahlen.push_back({platz,
                          !feldtext(loesung.aufgabe, i).empty(),
                          {(*werte)[i], (*werte)[i + 1], (*werte)[i + 2]}});
    }
    return zahlen;
}

Element alsElement(const Zahlform& zahl) {
    return zahl.gemischt ? gemischt(zahl.ganz, zahl.z, zahl.n) : bruch(zahl.z, zahl.n);
}

Bruch bruchVon(const Zahlform& zahl) {
    if (!zahl.gemischt) return {zahl.z, zahl.n};
    return alsBruch(GemischteZahl{zahl.ganz, zahl.z, zahl.n});
}

Bruch bruchVon(const Vergleichszahl& zahl) {
    if (zahl.mitGanzen && zahl.roh.ganz != 0) return alsBruch(zahl.roh);
    return vorzeichenVorn({zahl.roh.z, zahl.roh.n});
}

bool istNegativ(const Zahlform& zahl) { return zahl.gemischt ? zahl.ganz < 0 : zahl.z < 0; }

int vergleicheWerte(const Zahlform& a, const Zahlform& b) {
    const Bruch x = bruchVon(a);
    const Bruch y = bruchVon(b);
    // Both denominators are positive and below 2^32, the numerators below
    // 2^64: the products stay far inside 128 bits.
    const Gross links = x.z * y.n;
    const Gross rechts = y.z * x.n;
    return links < rechts ? -1 : (links > rechts ? 1 : 0);
}

Zahlform mitVorzeichenVorn(Loesung& loesung, const Vergleichszahl& zahl) {
    const GemischteZahl& g = zahl.roh;
    if (!zahl.mitGanzen || g.ganz == 0) {
        const Bruch vorn = vorzeichenZuerst(loesung, {g.z, g.n});
        return {false, 0, vorn.z, vorn.n};
    }
    const Zahlform vorn{true, g.ganz, betrag(g.z), betrag(g.n)};
    if (g.z < 0 || g.n < 0)
        schritt(loesung, Schrittart::Vorzeichen,
                {gemischt(g.ganz, g.z, g.n), zeichen(Zeichen::Gleich), alsElement(vorn)},
                "Vorzeichen zuerst, bei einer gemischten Zahl zählt nur das Vorzeichen der Ganzen");
    return vorn;
}

Bruch alsBruchGeschrieben(Loesung& loesung, const Zahlform& zahl) {
    const Bruch b = bruchVon(zahl);
    if (zahl.gemischt)
        schritt(loesung, Schrittart::Umwandeln,
                {alsElement(zahl), zeichen(Zeichen::Gleich), bruch(b)},
                "Die gemischte Zahl als Bruch schreiben");
    return b;
}

Zeichen vergleichszeichen(int vergleich) {
    return vergleich < 0 ? Zeichen::Kleiner : (vergleich > 0 ? Zeichen::Groesser : Zeichen::Gleich);
}

}  // namespace Rechenweg
