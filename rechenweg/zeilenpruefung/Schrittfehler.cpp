#include "rechenweg/zeilenpruefung/Schrittfehler.h"

#include <algorithm>
#include <vector>

#include "rechenweg/bewertung/Bewertungstext.h"
#include "rechenweg/bewertung/Fehlerbilder.h"
#include "rechenweg/bewertung/Vergleich.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/schreibweise/Termtext.h"
#include "rechenweg/zeilenpruefung/Randhinweis.h"
#include "rechenweg/zeilenpruefung/Schulminus.h"
#include "rechenweg/zeilenpruefung/Teilterm.h"

namespace Rechenweg {

namespace {

using Art = Schulknotenart;

const Schulknoten& knoten(const Schulterm& term, std::int32_t index) {
    return term.knoten[static_cast<std::size_t>(index)];
}

bool gueltig(const Schulterm& term, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < term.knoten.size();
}

// −(x + y) taken as −x + y, and x − (y + z) as x − y + z: the minus given to
// the first part in the bracket only.
std::optional<Fehlerart> minusVorDerKlammer(const Schulterm& term, Wert schueler) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(term.knoten.size()); ++i) {
        const Schulknoten& k = knoten(term, i);
        const bool gegenzahl = k.art == Art::Gegenzahl;
        if (!gegenzahl && k.art != Art::Differenz) continue;
        const std::int32_t klammer = gegenzahl ? k.links : k.rechts;
        if (!gueltig(term, klammer) || knoten(term, klammer).art != Art::Klammer) continue;
        const std::int32_t innen = ohneKlammer(term, klammer);
        if (!gueltig(term, innen)) continue;
        const Schulknoten& summe = knoten(term, innen);
        if (summe.art != Art::Summe && summe.art != Art::Differenz) continue;
        const auto x = gegenzahl ? std::optional(Wert{0, 1}) : knotenwert(term, k.links);
        const auto y = knotenwert(term, summe.links);
        const auto z = knotenwert(term, summe.rechts);
        if (!x || !y || !z) continue;
        const auto erst = minus(*x, *y);
        if (!erst) continue;
        const auto falsch = summe.art == Art::Summe ? plus(*erst, *z) : minus(*erst, *z);
        if (falsch && wertMitErsatz(term, i, *falsch) == schueler)
            return Fehlerart::MinusVorDerKlammer;
    }
    return std::nullopt;
}

// −2 3/4 taken as −2 + 3/4, the minus read with the mixed number or before it.
std::optional<Fehlerart> minusDerGemischtenZahl(const Schulterm& term, Wert schueler) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(term.knoten.size()); ++i) {
        const Schulknoten* gemischt = &knoten(term, i);
        if (gemischt->art == Art::Gegenzahl && gueltig(term, gemischt->links))
            gemischt = &knoten(term, gemischt->links);
        else if (gemischt->art != Art::Gemischt || gemischt->a >= 0)
            continue;
        const Schulknoten& k = *gemischt;
        if (k.art != Art::Gemischt || k.a == 0) continue;
        const auto ganz = wertVon(-betrag(k.a), 1);
        const auto bruch = wertVon(betrag(k.b), betrag(k.c));
        if (!ganz || !bruch) continue;
        const auto falsch = plus(*ganz, *bruch);
        if (falsch && wertMitErsatz(term, i, *falsch) == schueler)
            return Fehlerart::MinusDerGemischtenZahl;
    }
    return std::nullopt;
}

// The mistakes only a written step shows, before those of the answer check.
std::optional<Fehlerart> eigenesMuster(const Schulterm& vorher, const Schulterm& nachher,
                                       Wert schueler) {
    const auto zwei = alsZweierrechnung(vorher);
    if (zwei && zwei->art == Art::Summe && zwei->links.n == zwei->rechts.n) {
        const auto a = wertVon(zwei->links);
        const auto c = wertVon(zwei->rechts);
        const auto summe = a && c ? plus(*a, *c) : std::nullopt;
        if (summe && durch(*summe, Wert{2, 1}) == schueler) return Fehlerart::NennerAddiert;
    }
    if (const auto art = minusVorDerKlammer(vorher, schueler)) return art;
    // A single number after a mixed one is a conversion, checked as such.
    if (!alsZahl(nachher, nachher.wurzel)) return minusDerGemischtenZahl(vorher, schueler);
    return std::nullopt;
}

bool allePassen(const std::vector<Gross>& zahlen) {
    return std::all_of(zahlen.begin(), zahlen.end(), [](Gross z) { return passt32(z); });
}

// The node under the minus signs and brackets of a written number, and
// whether an odd number of minus signs stands before it.
std::pair<const Schulknoten*, bool> zahlknoten(const Schulterm& term) {
    bool minus = false;
    std::int32_t i = term.wurzel;
    while (gueltig(term, i) &&
           (knoten(term, i).art == Art::Klammer || knoten(term, i).art == Art::Gegenzahl)) {
        minus = minus != (knoten(term, i).art == Art::Gegenzahl);
        i = knoten(term, i).links;
    }
    return {gueltig(term, i) ? &knoten(term, i) : nullptr, minus};
}

Schuelerzahl schuelerzahl(const Schulterm& term, Wert wert) {
    Schuelerzahl a;
    const auto zahl = alsZahl(term, term.wurzel);
    const auto [k, minus] = zahlknoten(term);
    if (zahl && k && k->art == Art::Zahl) {
        a.mitGanz = true;
        a.ganz = zahl->z;
    } else if (zahl && k && k->art == Art::Gemischt) {
        a.mitGanz = a.mitBruch = a.mitNenner = true;
        a.ganz = minus ? -k->a : k->a;
        a.z = k->b;
        a.n = k->c;
    } else {
        a.mitBruch = a.mitNenner = true;
        a.z = zahl ? zahl->z : wert.z;
        a.n = zahl ? zahl->n : wert.n;
    }
    return a;
}

std::string gemischtText(Wert wert) {
    const Gross ganz = betrag(wert.z) / wert.n;
    const Gross rest = betrag(wert.z) % wert.n;
    if (ganz == 0 || rest == 0) return schulform(wert);
    return zahlAlsText(wert.z < 0 ? -ganz : ganz) + " " + zahlAlsText(rest) + "/" +
           zahlAlsText(wert.n);
}

// The step taken as the task of a panel, as the answer check compares it.
std::optional<Vergleich> alsAufgabe(const Schulteil& vorher, const Schulterm& nachher, Wert richtig,
                                    Wert schueler) {
    const Schulterm& term = *vorher.term;
    Vergleich v;
    v.richtig = richtig;
    v.schueler = schueler;
    v.antwort = schuelerzahl(nachher, schueler);
    v.ergebnis = {richtig.z, richtig.n};
    v.richtigText = schulform(richtig);
    const auto zahl = alsZahl(term, term.wurzel);
    const auto neu = alsZahl(nachher, nachher.wurzel);
    const auto [k, minus] = zahlknoten(term);
    if (const auto zwei = alsZweierrechnung(term)) {
        v.panel = zwei->art == Art::Summe       ? Panel::Addieren
                  : zwei->art == Art::Differenz ? Panel::Subtrahieren
                  : zwei->art == Art::Produkt   ? Panel::Multiplizieren
                                                : Panel::Dividieren;
        v.aufgabe = {zwei->links.z, zwei->links.n, zwei->rechts.z, zwei->rechts.n};
    } else if (zahl && k && k->art == Art::Gemischt) {
        v.panel = Panel::GemischtZuBruch;
        v.aufgabe = {minus ? -k->a : k->a, k->b, k->c};
    } else if (zahl && v.antwort.mitGanz && v.antwort.mitBruch) {
        v.panel = Panel::BruchZuGemischt;
        v.aufgabe = {zahl->z, zahl->n};
        const Gross ganz = betrag(richtig.z) / richtig.n;
        v.ergebnis = {richtig.z < 0 ? -ganz : ganz, betrag(richtig.z) % richtig.n, richtig.n};
        v.richtigText = gemischtText(richtig);
    } else if (zahl && neu && betrag(neu->n) > betrag(zahl->n) && zahl->n != 0 &&
               neu->n % zahl->n == 0) {
        v.panel = Panel::Erweitern;
        v.aufgabe = {zahl->z, zahl->n, neu->n};
        Gross richtigerZaehler = 0;
        if (__builtin_mul_overflow(richtig.z, neu->n / richtig.n, &richtigerZaehler))
            return std::nullopt;
        v.ergebnis = {richtigerZaehler, neu->n};
        v.richtigText = zahlAlsText(richtigerZaehler) + "/" + zahlAlsText(neu->n);
    } else if (zahl) {
        v.panel = Panel::Kuerzen;
        v.aufgabe = {zahl->z, zahl->n};
    } else {
        const Termtext eingabe = alsTermtext(term);
        if (!eingabe.text) return std::nullopt;
        v.panel = Panel::Term;
        v.term = *eingabe.text;
        v.termSchulform = vorher.text;
    }
    if (!allePassen(v.aufgabe) || !allePassen(v.ergebnis)) return std::nullopt;
    return v;
}

// The result's reciprocal or sign, or a miscounted part: named only where
// no mistake of the step itself explains the value.
bool allgemein(Fehlerart art) {
    return art == Fehlerart::Vorzeichenfehler || art == Fehlerart::Kehrwert ||
           art == Fehlerart::ZaehlerVerrechnet || art == Fehlerart::NennerVerrechnet;
}

Fehlerart wahl(const std::vector<Fehlerart>& fehler) {
    const auto besonders = std::find_if_not(fehler.begin(), fehler.end(), allgemein);
    return besonders != fehler.end() ? *besonders : fehler.front();
}

// Of two numbers under the same operation, the one that changed while the
// other stayed, each as a part of its own: 1/3 and 1/6 in
// 1/2 + 1/3 = 3/6 + 1/6, where only the second fraction was expanded wrongly.
std::optional<std::pair<Schulteil, Schulteil>> geaenderterOperand(const Schulteil& vorher,
                                                                  const Schulteil& nachher) {
    const Schulterm& a = *vorher.term;
    const Schulterm& b = *nachher.term;
    const auto zweiA = alsZweierrechnung(a);
    const auto zweiB = alsZweierrechnung(b);
    if (!zweiA || !zweiB || zweiA->art != zweiB->art) return std::nullopt;
    const Schulknoten& ka = knoten(a, ohneKlammer(a, a.wurzel));
    const Schulknoten& kb = knoten(b, ohneKlammer(b, b.wurzel));
    const bool linksGleich = knotenwert(a, ka.links) == knotenwert(b, kb.links);
    const bool rechtsGleich = knotenwert(a, ka.rechts) == knotenwert(b, kb.rechts);
    if (linksGleich == rechtsGleich) return std::nullopt;
    const auto teil = [](const Schulterm& term, std::int32_t index) {
        Schulteil einzeln;
        einzeln.term = teilbaum(term, index);
        einzeln.wert = knotenwert(term, index);
        return einzeln;
    };
    Schulteil alt = teil(a, linksGleich ? ka.rechts : ka.links);
    Schulteil neu = teil(b, linksGleich ? kb.rechts : kb.links);
    if (!alt.wert || !neu.wert) return std::nullopt;
    return std::pair{std::move(alt), std::move(neu)};
}

}  // namespace

std::string schulform(Wert wert) {
    if (wert.n == 1) return zahlAlsText(wert.z);
    return zahlAlsText(wert.z) + "/" + zahlAlsText(wert.n);
}

Schrittfehler benenneSchrittfehler(const Schulteil& vorher, const Schulteil& nachher,
                                   MeinParserXY_Math::TermEngine& engine) {
    const Wert richtig = *vorher.wert;
    const Wert schueler = *nachher.wert;
    Schrittfehler ergebnis;
    ergebnis.richtigWaere = mitSchulminus(schulform(richtig));
    ergebnis.richtigerBruch = {richtig.z, richtig.n};
    ergebnis.schuelerBruch = vorzeichenVorn(
        alsZahl(*nachher.term, nachher.term->wurzel).value_or(Bruch{schueler.z, schueler.n}));

    const auto v = alsAufgabe(vorher, *nachher.term, richtig, schueler);
    if (v) {
        ergebnis.richtigWaere = mitSchulminus(v->richtigText);
        if (v->panel == Panel::Erweitern)
            ergebnis.richtigerBruch = {v->ergebnis[0], v->ergebnis[1]};
    }
    std::vector<Fehlerart> fehler;
    if (const auto eigen = eigenesMuster(*vorher.term, *nachher.term, schueler)) {
        fehler.push_back(*eigen);
    } else if (v) {
        fehler = fehlerbilder(*v, engine);
    }
    if (fehler.empty() || allgemein(wahl(fehler))) {
        if (const auto operand = geaenderterOperand(vorher, nachher)) {
            Schrittfehler einzeln = benenneSchrittfehler(operand->first, operand->second, engine);
            einzeln.richtigerBruch = ergebnis.richtigerBruch;
            einzeln.schuelerBruch = ergebnis.schuelerBruch;
            return einzeln;
        }
    }
    if (fehler.empty()) {
        ergebnis.notiz = "richtig wäre " + ergebnis.richtigWaere;
        if (v) ergebnis.erklaerung = falschText(*v, {});
    } else {
        const Fehlerart art = wahl(fehler);
        ergebnis.fehler = art;
        ergebnis.notiz = bezeichnung(art);
        Vergleich leer;
        leer.richtigText = ergebnis.richtigWaere;
        const std::string hinweis = randhinweis(art, v ? *v : leer);
        if (!hinweis.empty()) ergebnis.notiz += ": " + mitSchulminus(hinweis);
        if (v) ergebnis.erklaerung = falschText(*v, {art});
    }
    const std::string anfang = "Leider falsch. ";
    if (ergebnis.erklaerung.starts_with(anfang)) ergebnis.erklaerung.erase(0, anfang.size());
    return ergebnis;
}

}  // namespace Rechenweg
