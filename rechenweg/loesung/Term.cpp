// The term panel: the term rebuilt from its byte code, then one operation
// after the other in the order the code evaluates them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Compiler.h"
#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/FeldLeser.h"
#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/Zeilentext.h"
#include "rechenweg/loesung/Kuerzungsschritte.h"
#include "rechenweg/loesung/Panels.h"
#include "rechenweg/loesung/Termbaum.h"
#include "rechenweg/loesung/Wert.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {

namespace mp = MeinParserXY_Math;

namespace {

// Up to this many operations every step shows the whole term; beyond, only
// the operation and its value, so that long terms stay quick to show.
constexpr std::size_t MaxGanzeZeilen = 30;

bool istStrich(Knotenart art) { return art == Knotenart::Summe || art == Knotenart::Differenz; }

// Whether an operation that is still to be done is put in parentheses as
// operand of its parent.
bool inKlammern(Knotenart eltern, bool rechts, Knotenart kind) {
    switch (eltern) {
        case Knotenart::Summe:
        case Knotenart::Differenz:
            return rechts && (istStrich(kind) || kind == Knotenart::Gegenzahl);
        case Knotenart::Produkt:
        case Knotenart::Geteilt:
            return istStrich(kind) ||
                   (rechts && (kind == Knotenart::Produkt || kind == Knotenart::Geteilt ||
                               kind == Knotenart::Gegenzahl));
        case Knotenart::Gegenzahl:
            return kind != Knotenart::Betrag && kind != Knotenart::Quotient;
        default:
            return false;
    }
}

Zeichen rechenzeichen(Knotenart art) {
    switch (art) {
        case Knotenart::Summe:
            return Zeichen::Plus;
        case Knotenart::Differenz:
            return Zeichen::Minus;
        case Knotenart::Produkt:
            return Zeichen::Mal;
        default:
            return Zeichen::Geteilt;
    }
}

class Termrechnung {
public:
    Termrechnung(Loesung& loesung, const Termbaum& baum) : loesung_(loesung), baum_(baum) {
        const std::size_t anzahl = baum.knoten.size();
        werte_.resize(anzahl);
        eingeklammert_.assign(anzahl, false);
        imBruch_.assign(anzahl, false);
        for (std::size_t i = 0; i < anzahl; ++i) {
            const Knoten& k = baum.knoten[i];
            if (k.art == Knotenart::Konstante) werte_[i] = Bruch{k.a, 1};
            if (k.art == Knotenart::Variable) werte_[i] = Bruch{0, 1};
            if (k.art == Knotenart::Bruchkonstante) werte_[i] = gekuerzt({k.a, k.b});
            if (istOperation(k.art)) ++offen_;
            if (istStrich(k.art)) ++offeneStriche_;
        }
        markiere(baum.wurzel, false, false);
    }

    void rechne() {
        const bool mitVariablen = hatVariable();
        schritt(loesung_, Schrittart::Aufgabe, darstellung(baum_.wurzel),
                mitVariablen ? "Den Term ausrechnen, x und y zählen als 0" : "Den Term ausrechnen");
        for (const Knoten& k : baum_.knoten)
            if (k.art == Knotenart::Bruchkonstante) vorzeichenZuerst(loesung_, {k.a, k.b});
        vorzeichenGeklaert_ = true;
        const bool ganzeZeilen = offen_ <= MaxGanzeZeilen;
        for (std::size_t i = 0; i < baum_.knoten.size(); ++i) {
            if (!istOperation(baum_.knoten[i].art)) continue;
            if (!fuehreAus(static_cast<std::int32_t>(i), ganzeZeilen)) return;
        }
        const Knoten& wurzel = knoten(baum_.wurzel);
        if (wurzel.art == Knotenart::Bruchkonstante)
            kuerzeMitSchritten(loesung_, vorzeichenVorn({wurzel.a, wurzel.b}));
        const Bruch ergebnis = *werte_[static_cast<std::size_t>(baum_.wurzel)];
        ergibt(loesung_, {als32(ergebnis.z), als32(ergebnis.n)});
    }

private:
    const Knoten& knoten(std::int32_t i) const { return baum_.knoten[static_cast<std::size_t>(i)]; }

    bool hatVariable() const {
        for (const Knoten& k : baum_.knoten)
            if (k.art == Knotenart::Variable) return true;
        return false;
    }

    void markiere(std::int32_t wurzel, bool klammer, bool bruch) {
        // Iterative, top-down: parents come after their children in the list.
        std::vector<std::int32_t> offen{wurzel};
        eingeklammert_[static_cast<std::size_t>(wurzel)] = klammer;
        imBruch_[static_cast<std::size_t>(wurzel)] = bruch;
        while (!offen.empty()) {
            const std::int32_t i = offen.back();
            offen.pop_back();
            const Knoten& k = knoten(i);
            const auto u = static_cast<std::size_t>(i);
            for (const bool rechts : {false, true}) {
                const std::int32_t kind = rechts ? k.rechts : k.links;
                if (kind < 0) continue;
                const auto ku = static_cast<std::size_t>(kind);
                eingeklammert_[ku] = eingeklammert_[u] || k.art == Knotenart::Betrag ||
                                     inKlammern(k.art, rechts, knoten(kind).art);
                imBruch_[ku] = imBruch_[u] || k.art == Knotenart::Quotient;
                offen.push_back(kind);
            }
        }
    }

    // What a node shows once it is a value: a fraction as it was typed, its
    // sign in front after the first step, a computed value in lowest terms.
    Element wertElement(std::int32_t i) const {
        const Knoten& k = knoten(i);
        if (k.art == Knotenart::Bruchkonstante)
            return bruch(vorzeichenGeklaert_ ? vorzeichenVorn({k.a, k.b}) : Bruch{k.a, k.b});
        const Wert w = *wertVon(*werte_[static_cast<std::size_t>(i)]);
        return wert(Bruch{w.z, w.n});
    }

    bool istWert(std::int32_t i) const { return werte_[static_cast<std::size_t>(i)].has_value(); }

    // Whether the node's notation begins with a minus sign or a negative item.
    bool beginntNegativ(std::int32_t i) const {
        if (istWert(i)) return istNegativ(wertElement(i));
        const Knoten& k = knoten(i);
        switch (k.art) {
            case Knotenart::Gegenzahl:
                return true;
            case Knotenart::Betrag:
                return false;
            case Knotenart::Quotient:
                return beginntNegativ(k.links) || beginntNegativ(k.rechts);
            default:
                if (!istWert(k.links) && inKlammern(k.art, false, knoten(k.links).art))
                    return false;
                return beginntNegativ(k.links);
        }
    }

    void operandAnhaengen(Zeile& zeile, Knotenart eltern, bool rechts, std::int32_t kind) const {
        if (istWert(kind)) {
            // A computed operand of a sign keeps the parentheses it was typed in.
            if (eltern == Knotenart::Gegenzahl && istOperation(knoten(kind).art))
                anhaengen(zeile, {zeichen(Zeichen::KlammerAuf), wertElement(kind),
                                  zeichen(Zeichen::KlammerZu)});
            else if (rechts || eltern == Knotenart::Gegenzahl)
                operandAn(zeile, wertElement(kind));
            else
                zeile.push_back(wertElement(kind));
            return;
        }
        const bool klammer = inKlammern(eltern, rechts, knoten(kind).art) ||
                             ((rechts || eltern == Knotenart::Gegenzahl) && beginntNegativ(kind));
        if (klammer) zeile.push_back(zeichen(Zeichen::KlammerAuf));
        darstellen(kind, zeile);
        if (klammer) zeile.push_back(zeichen(Zeichen::KlammerZu));
    }

    Zeile darstellung(std::int32_t i) const {
        Zeile zeile;
        darstellen(i, zeile);
        return zeile;
    }

    void darstellen(std::int32_t i, Zeile& zeile) const {
        if (istWert(i)) {
            zeile.push_back(wertElement(i));
            return;
        }
        const Knoten& k = knoten(i);
        switch (k.art) {
            case Knotenart::Quotient:
                zeile.push_back(bruchterm(darstellung(k.links), darstellung(k.rechts)));
                break;
            case Knotenart::Betrag:
                zeile.push_back(zeichen(Zeichen::BetragAuf));
                darstellen(k.links, zeile);
                zeile.push_back(zeichen(Zeichen::BetragZu));
                break;
            case Knotenart::Gegenzahl:
                zeile.push_back(zeichen(Zeichen::Minus));
                operandAnhaengen(zeile, k.art, false, k.links);
                break;
            default:
                operandAnhaengen(zeile, k.art, false, k.links);
                zeile.push_back(zeichen(rechenzeichen(k.art)));
                operandAnhaengen(zeile, k.art, true, k.rechts);
        }
    }

    // The operation with its operands' values, without its result.
    Zeile operation(const Knoten& k) const {
        switch (k.art) {
            case Knotenart::Betrag:
                return {zeichen(Zeichen::BetragAuf), wertElement(k.links),
                        zeichen(Zeichen::BetragZu)};
            case Knotenart::Gegenzahl:
                return {zeichen(Zeichen::Minus), zeichen(Zeichen::KlammerAuf), wertElement(k.links),
                        zeichen(Zeichen::KlammerZu)};
            default:
                return rechnung(wertElement(k.links), rechenzeichen(k.art), wertElement(k.rechts));
        }
    }

    // A division by a fraction as the multiplication by its reciprocal:
    // 3/4 : 9/8 = 3/4 · 8/9.
    std::optional<Zeile> malKehrwert(const Knoten& k) const {
        if (k.art != Knotenart::Quotient && k.art != Knotenart::Geteilt) return std::nullopt;
        const Wert teiler = *wertVon(*werte_[static_cast<std::size_t>(k.rechts)]);
        if (teiler.n == 1) return std::nullopt;
        return rechnung(wertElement(k.links), Zeichen::Mal,
                        wert(vorzeichenVorn({teiler.n, teiler.z})));
    }

    std::string regel(const Knoten& k, std::size_t i) const {
        if (k.art == Knotenart::Betrag) return "Betrag bilden";
        if (k.art == Knotenart::Gegenzahl) return "Gegenzahl bilden";
        if (eingeklammert_[i]) return "Klammern zuerst";
        if (imBruch_[i]) return "Zähler und Nenner zuerst";
        if (!istStrich(k.art) && offeneStriche_ > 0) return "Punkt vor Strich";
        if (offen_ > 1) return "Von links nach rechts";
        return "Ausrechnen";
    }

    std::optional<Bruch> ergebnis(const Knoten& k, mp::Outcome& fehler) const {
        const Bruch a = *werte_[static_cast<std::size_t>(k.links)];
        const Bruch b = k.rechts < 0 ? Bruch{} : *werte_[static_cast<std::size_t>(k.rechts)];
        switch (k.art) {
            case Knotenart::Summe:
                return summe(a, b);
            case Knotenart::Differenz:
                return differenz(a, b);
            case Knotenart::Produkt:
                return produkt(a, b);
            case Knotenart::Quotient:
            case Knotenart::Geteilt:
                if (b.z == 0) {
                    fehler = mp::Outcome::DivisionByZero;
                    return std::nullopt;
                }
                return quotient(a, b);
            case Knotenart::Betrag:
                return Bruch{betrag(a.z), betrag(a.n)};
            default:
                return gekuerzt({-a.z, a.n});
        }
    }

    bool fuehreAus(std::int32_t i, bool ganzeZeilen) {
        const auto u = static_cast<std::size_t>(i);
        const Knoten& k = knoten(i);
        const std::string art = regel(k, u);
        Zeile rechnungZeile = operation(k);
        mp::Outcome fehler = mp::Outcome::Ok;
        const std::optional<Bruch> wertNeu = ergebnis(k, fehler);
        if (!wertNeu) {
            scheitert(loesung_, std::move(rechnungZeile), "Durch 0 kann man nicht teilen",
                      "Fehler im Term! Art: " + rechenfehlerText(fehler));
            return false;
        }
        rechnungZeile.push_back(zeichen(Zeichen::Gleich));
        if (const std::optional<Zeile> mal = malKehrwert(k)) {
            anhaengen(rechnungZeile, *mal);
            rechnungZeile.push_back(zeichen(Zeichen::Gleich));
        }
        if (!passt32(*wertNeu)) {
            rechnungZeile.push_back(wert(*wertNeu));
            const std::string wertText = zeileAlsText({wert(*wertNeu)});
            scheitert(loesung_, std::move(rechnungZeile),
                      wertText + " passt nicht in den Zahlenbereich " + Zahlenbereich,
                      "Fehler im Term! Art: " + rechenfehlerText(mp::Outcome::Overflow));
            return false;
        }
        werte_[u] = *wertNeu;
        rechnungZeile.push_back(wertElement(i));
        if (istStrich(k.art)) --offeneStriche_;
        --offen_;
        if (ganzeZeilen) {
            Zeile zeile{zeichen(Zeichen::Gleich)};
            darstellen(baum_.wurzel, zeile);
            schritt(loesung_, Schrittart::Termschritt, std::move(zeile),
                    art + " (" + zeileAlsText(rechnungZeile) + ")");
        } else {
            schritt(loesung_, Schrittart::Termschritt, std::move(rechnungZeile), art);
        }
        return true;
    }

    Loesung& loesung_;
    const Termbaum& baum_;
    // Set once a node is a value, as the term panel computes it: that
    // decides where it fails. It is shown in lowest terms, sign in front.
    std::vector<std::optional<Bruch>> werte_;
    bool vorzeichenGeklaert_ = false;
    std::vector<bool> eingeklammert_;
    std::vector<bool> imBruch_;
    std::size_t offen_ = 0;
    std::size_t offeneStriche_ = 0;
};

}  // namespace

void loeseTerm(Loesung& loesung, mp::TermEngine& engine) {
    const std::string term = feldtext(loesung.aufgabe, 0);
    if (term.empty()) {
        scheitert(loesung, {}, "Das Feld ist leer", "Funktionsterm leer!");
        return;
    }
    engine.TermText = term;
    bool usesVar2 = false;
    const mp::CompileError fehler = mp::Compile(engine, engine.TermText, "x", "y", usesVar2);
    if (engine.ErrPos != 0) {
        const std::string meldung(mp::fehlerText(fehler));
        const std::string position = std::to_string(engine.ErrPos);
        Eingabefehler satz = eingabefehler(term, fehler, engine.ErrPos);
        scheitert(loesung, {text(satz.vorschlag ? *satz.vorschlag : anzeigetext(term))},
                  std::move(satz.satz),
                  "Fehler im Term! Position: " + position + "  Art: " + meldung);
        return;
    }
    const std::optional<Termbaum> baum = baueTermbaum(engine.CodeBuf, engine.ColonDivisions);
    if (!baum) {
        scheitert(loesung, {text(anzeigetext(term))}, "Der Code lässt sich nicht lesen",
                  "Fehler im Term! Art: " + rechenfehlerText(mp::Outcome::InvalidCode));
        return;
    }
    Termrechnung(loesung, *baum).rechne();
}

}  // namespace Rechenweg
