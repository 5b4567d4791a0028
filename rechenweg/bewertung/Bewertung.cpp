#include "rechenweg/bewertung/Bewertung.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "rechenweg/bewertung/Abzweig.h"
#include "rechenweg/bewertung/Antwortfeld.h"
#include "rechenweg/bewertung/Aufgabenwerte.h"
#include "rechenweg/bewertung/Bewertungstext.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/bewertung/Fehlerbilder.h"
#include "rechenweg/bewertung/Formfehler.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/bewertung/Termabzweig.h"
#include "rechenweg/bewertung/Urteilsbau.h"
#include "rechenweg/bewertung/Vergleich.h"
#include "rechenweg/bewertung/Weiterebewertung.h"

namespace Rechenweg {

namespace mp = MeinParserXY_Math;

namespace {

std::string_view feldAn(const std::vector<std::string>& felder, std::size_t index) {
    return index < felder.size() ? std::string_view(felder[index]) : std::string_view();
}

std::optional<Wert> schuelerwert(const Schuelerzahl& a) {
    return wertVon(alsBruch({a.ganz, a.z, a.n}));
}

// The numbers of the task given back: a fraction for a fraction, the mixed
// number for a mixed number.
bool istAufgabe(const Vergleich& v) {
    const Schuelerzahl& a = v.antwort;
    const auto& t = v.aufgabe;
    if (v.panel == Panel::GemischtZuBruch)
        return t[0] != 0 && a.mitGanz && a.ganz == t[0] && a.z == t[1] && a.n == t[2];
    return a.ganz == 0 && a.mitNenner && a.z == t[0] && a.n == t[1];
}

// An answer of the right value that is not the form the task asks for:
// the task itself where it was still to be rewritten, the fraction to
// reduce expanded instead, a mixed number where the fraction is asked for.
// A minus too many alone leaves the answer almost right.
std::vector<Fehlerart> umformungsfehler(const Vergleich& v, const std::vector<Fehlerart>& form) {
    if (!istUmformung(v.panel)) return {};
    const Schuelerzahl& a = v.antwort;
    const bool unfertig = std::any_of(form.begin(), form.end(), [](Fehlerart art) {
        return art == Fehlerart::NichtGekuerzt || art == Fehlerart::GemischtNichtFertig;
    });
    if ((unfertig || (v.panel == Panel::GemischtZuBruch && istGemischt(a))) && istAufgabe(v))
        return {Fehlerart::AufgabeAbgeschrieben};
    if (v.panel == Panel::Kuerzen && !istGemischt(a) && a.mitNenner && a.z != 0 &&
        betrag(a.n) > betrag(v.aufgabe[1]))
        return {Fehlerart::ErweitertStattGekuerzt};
    if (v.panel == Panel::GemischtZuBruch && istGemischt(a)) return {Fehlerart::GemischtStattBruch};
    return {};
}

// A term's step is named only when the answer touches it: without a
// pattern of its own, the last operation when a slip there explains the
// answer, else none. Elsewhere the step that forms the result, the first one
// a miscounted numerator would show in.
int falschSchritt(const Loesung& loesung, const Vergleich& v, const std::vector<Fehlerart>& fehler,
                  mp::TermEngine& engine) {
    const bool ohneMuster = fehler.empty() || fehler == std::vector{Fehlerart::ZaehlerVerrechnet} ||
                            fehler == std::vector{Fehlerart::NennerVerrechnet};
    if (v.panel != Panel::Term || !ohneMuster)
        return abzweig(loesung,
                       fehler.empty() ? std::vector{Fehlerart::ZaehlerVerrechnet} : fehler);
    if (!v.schueler || !letzteOperationErklaert(engine, v.term, *v.schueler)) return -1;
    for (std::size_t i = loesung.schritte.size(); i-- > 0;)
        if (loesung.schritte[i].art == Schrittart::Termschritt) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string verweisAufSchritt(int schritt) {
    return " Schau dir den markierten Schritt " + std::to_string(schritt + 1) + " im Rechenweg an.";
}

std::vector<std::string> antwortfelder(Panel panel) {
    if (panel == Panel::Erweitern) return {"Zähler"};
    if (panel == Panel::Vergleichen) return {"Zeichen"};
    if (panel == Panel::Ordnen) return {"Reihenfolge"};
    if (panel == Panel::TeilVonGroesse || panel == Panel::GanzesAusTeil) return {"Größe"};
    return {"ganze Zahl", "Zähler", "Nenner"};
}

Bewertung bewerte(const Loesung& loesung, const Antwort& antwort, mp::TermEngine& engine) {
    const Panel panel = loesung.aufgabe.panel;
    if (panel == Panel::Vergleichen || panel == Panel::Ordnen)
        return bewerteVergleich(loesung, antwort, engine);
    if (istGroessenaufgabe(panel)) return bewerteGroessenaufgabe(loesung, antwort, engine);
    auto aufgabe = loesung.hatErgebnis ? aufgabenwerte(loesung.aufgabe, engine) : std::nullopt;
    const auto& e = loesung.ergebnis;
    const auto richtig = !aufgabe                          ? std::nullopt
                         : panel == Panel::BruchZuGemischt ? wertVon(alsBruch({e[0], e[1], e[2]}))
                                                           : wertVon(e[0], e[1]);
    if (!richtig) {
        return nichtPruefbar(loesung);
    }

    const std::vector<std::string> namen = antwortfelder(panel);
    std::vector<Antwortfeld> felder;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        felder.push_back(liesAntwortfeld(feldAn(antwort.felder, i), namen[i]));
        if (!felder.back().fehler.empty())
            return eingabefehlerIm(static_cast<int>(i), felder.back().fehler,
                                   felder.back().position);
    }
    Vergleich v;
    v.panel = panel;
    Schuelerzahl& a = v.antwort;
    const std::size_t zaehler = panel == Panel::Erweitern ? 0 : 1;
    if (panel != Panel::Erweitern) {
        a.mitGanz = !felder[0].leer;
        a.ganz = felder[0].wert;
        a.mitNenner = !felder[2].leer;
        if (a.mitNenner) a.n = felder[2].wert;
        if (felder[1].leer && !felder[2].leer)
            return eingabefehlerIm(1, "Im Feld Zähler fehlt die Zahl.", 0);
        if (!felder[1].leer && felder[2].leer)
            return eingabefehlerIm(2, "Trag auch den Nenner ein.", 0);
    } else {
        a.mitNenner = true;
        a.n = e[1];
    }
    a.mitBruch = !felder[zaehler].leer;
    a.z = felder[zaehler].wert;
    if (!a.mitGanz && !a.mitBruch)
        return eingabefehlerIm(static_cast<int>(zaehler), "Trag dein Ergebnis ein.", 0);

    v.aufgabe = std::move(*aufgabe);
    if (panel == Panel::Term) {
        v.term = loesung.aufgabe.felder.at(0);
        v.termSchulform = aufgabeAlsText(loesung);
    }
    v.ergebnis.assign(e.begin(), e.end());
    v.richtig = *richtig;
    const Zeile ergebnis = ergebnisZeile(loesung);
    v.richtigText = zeileAlsText({ergebnis.back()});
    v.schueler = schuelerwert(a);

    if (v.schueler != v.richtig) {
        const std::vector<Fehlerart> fehler = fehlerbilder(v, engine);
        Bewertung bewertung = urteilMit(Urteil::Falsch, fehler, falschText(v, fehler),
                                        falschSchritt(loesung, v, fehler, engine));
        if (v.schueler) {
            bewertung.richtigerBruch = vorzeichenVorn(
                panel == Panel::BruchZuGemischt ? alsBruch({e[0], e[1], e[2]}) : Bruch{e[0], e[1]});
            bewertung.schuelerBruch = vorzeichenVorn(alsBruch({a.ganz, a.z, a.n}));
        }
        return bewertung;
    }
    const std::vector<Fehlerart> fehler = formfehler(v.antwort, v.panel);
    const std::vector<Fehlerart> umformung = umformungsfehler(v, fehler);
    if (!umformung.empty())
        return urteilMit(Urteil::Falsch, umformung, formFalschText(v, umformung.front()),
                         abzweig(loesung, umformung));
    if (fehler.empty()) return urteilMit(Urteil::Richtig, {}, richtigText(v), -1);
    return urteilMit(Urteil::FastRichtig, fehler, fastText(v, fehler), abzweig(loesung, fehler));
}

}  // namespace Rechenweg
