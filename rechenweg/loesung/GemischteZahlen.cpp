// The mixed-number panel: "->" and "<-". A mixed number with a whole part
// other than 0 has the sign of its whole part: -2 3/4 is -(2 + 3/4).
#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/FelderLesen.h"
#include "rechenweg/loesung/Kuerzungsschritte.h"
#include "rechenweg/loesung/Panels.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {
namespace {

bool nennerNull(Loesung& loesung, Element gegeben, Gross nenner) {
    if (nenner != 0) return false;
    scheitert(loesung, {std::move(gegeben)}, "Der Nenner ist 0, durch 0 kann man nicht teilen",
              "Nenner ist Null!");
    return true;
}

// A sign inside the fraction part does not count when there are whole ones.
GemischteZahl vorzeichenDerGanzen(Loesung& loesung, GemischteZahl g) {
    if (g.z >= 0 && g.n > 0) return g;
    const GemischteZahl vorn{g.ganz, betrag(g.z), betrag(g.n)};
    schritt(
        loesung, Schrittart::Vorzeichen,
        {gemischt(g.ganz, g.z, g.n), zeichen(Zeichen::Gleich), gemischt(vorn.ganz, vorn.z, vorn.n)},
        "Vorzeichen zuerst, bei einer gemischten Zahl zählt nur das Vorzeichen der Ganzen");
    return vorn;
}

}  // namespace

void loeseGemischtZuBruch(Loesung& loesung, MeinParserXY_Math::TermEngine& engine) {
    const auto werte = liesFelder(loesung, engine, aufgabenfelder(loesung.aufgabe.panel));
    if (!werte) return;
    const GemischteZahl gegeben{(*werte)[0], (*werte)[1], (*werte)[2]};
    schritt(loesung, Schrittart::Aufgabe, {gemischt(gegeben.ganz, gegeben.z, gegeben.n)},
            "Die gemischte Zahl als Bruch schreiben");
    if (nennerNull(loesung, gemischt(gegeben.ganz, gegeben.z, gegeben.n), gegeben.n)) return;
    Bruch bruchwert{};
    if (gegeben.ganz == 0) {
        const Bruch teil{gegeben.z, gegeben.n};
        schritt(loesung, Schrittart::Aufgabe,
                {gemischt(0, teil.z, teil.n), zeichen(Zeichen::Gleich), bruch(teil)},
                "Keine Ganzen, es bleibt der Bruch");
        bruchwert = vorzeichenZuerst(loesung, teil);
    } else {
        const GemischteZahl g = vorzeichenDerGanzen(loesung, gegeben);
        const Gross ganze = betrag(g.ganz);
        bruchwert = alsBruch(g);
        Zeile zaehler = rechnung(zahl(ganze), Zeichen::Mal, zahl(g.n));
        zaehler.push_back(zeichen(Zeichen::Plus));
        zaehler.push_back(zahl(g.z));
        Zeile zeile{gemischt(g.ganz, g.z, g.n), zeichen(Zeichen::Gleich)};
        if (g.ganz < 0) zeile.push_back(zeichen(Zeichen::Minus));
        anhaengen(zeile, {bruchterm(std::move(zaehler), {zahl(g.n)}), zeichen(Zeichen::Gleich),
                          bruch(bruchwert)});
        std::string satz =
            "Ganze mal Nenner plus Zähler ergibt den neuen Zähler, der Nenner bleibt";
        if (g.ganz < 0) satz += ", das Minus bleibt vor dem Bruch";
        schritt(loesung, Schrittart::Umwandeln, std::move(zeile), std::move(satz));
    }
    kuerzeMitSchritten(loesung, bruchwert);
    const Bruch ergebnis = gekuerzt(alsBruch(gegeben));
    if (!imZahlenbereich(loesung, ergebnis, "Überlauf!")) return;
    ergibt(loesung, {als32(ergebnis.z), als32(ergebnis.n)});
}

void loeseBruchZuGemischt(Loesung& loesung, MeinParserXY_Math::TermEngine& engine) {
    const auto werte = liesFelder(loesung, engine, aufgabenfelder(loesung.aufgabe.panel));
    if (!werte) return;
    const Bruch gegeben{(*werte)[0], (*werte)[1]};
    schritt(loesung, Schrittart::Aufgabe, {bruch(gegeben)},
            "Den Bruch als gemischte Zahl schreiben");
    if (nennerNull(loesung, bruch(gegeben), gegeben.n)) return;
    const Bruch vorn = kuerzeMitSchritten(loesung, vorzeichenZuerst(loesung, gegeben));
    const Bruch gekuerztPanel = gekuerzt(gegeben);
    if (!imZahlenbereich(loesung, gekuerztPanel, "Überlauf!")) return;
    const Gross zaehler = betrag(vorn.z);
    const Gross ganze = zaehler / vorn.n;
    const Gross rest = zaehler % vorn.n;
    Zeile teilen = rechnung(zahl(zaehler), Zeichen::Geteilt, zahl(vorn.n));
    anhaengen(teilen, {zeichen(Zeichen::Gleich), zahl(ganze), text("Rest"), zahl(rest)});
    const Gross ganzVorn = vorn.z < 0 ? -ganze : ganze;
    if (!passt32(ganzVorn)) {
        scheitert(loesung, std::move(teilen),
                  "Die Ganzen " + zahlAlsText(ganzVorn) + " passen nicht in den Zahlenbereich " +
                      Zahlenbereich,
                  "Überlauf!");
        return;
    }
    if (ganze == 0) {
        schritt(loesung, Schrittart::Umwandeln, std::move(teilen),
                "Teilen mit Rest, der Bruch ist kleiner als ein Ganzes und hat keine Ganzen");
        ergibt(loesung, {0, als32(gekuerztPanel.z), als32(gekuerztPanel.n)});
        return;
    }
    if (vorn.n == 1) {
        ergibt(loesung, {als32(ganzVorn), 0, 1});
        return;
    }
    schritt(loesung, Schrittart::Umwandeln, std::move(teilen), "Teilen mit Rest");
    schritt(loesung, Schrittart::Umwandeln,
            {wert(vorn), zeichen(Zeichen::Gleich), gemischt(ganzVorn, rest, vorn.n)},
            vorn.z < 0 ? "Die Ganzen vor den Bruch, der Rest in den Zähler, das Minus vor die "
                         "gemischte Zahl"
                       : "Die Ganzen vor den Bruch, der Rest in den Zähler");
    ergibt(loesung, {als32(ganzVorn), als32(rest), als32(vorn.n)});
}

}  // namespace Rechenweg
