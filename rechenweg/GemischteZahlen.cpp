// The mixed-number panel: "->" and "<-". A mixed number G Z/N means
// G + Z/N, each part with its own sign.
#include "rechenweg/Aufbau.h"
#include "rechenweg/Felder.h"
#include "rechenweg/Kuerzungsschritte.h"
#include "rechenweg/Panels.h"
#include "rechenweg/Zahltext.h"
#include "rechenweg/Zeilenbau.h"

namespace Rechenweg {
namespace {

constexpr const char* JederTeil = ", jeder Teil mit seinem eigenen Vorzeichen";

bool nennerNull(Loesung& loesung, Element gegeben, Gross nenner) {
    if (nenner != 0) return false;
    scheitert(loesung, {std::move(gegeben)}, "Der Nenner ist 0, durch 0 kann man nicht teilen",
              "Nenner ist Null!");
    return true;
}

}  // namespace

void loeseGemischtZuBruch(Loesung& loesung, MeinParserXY_Math::TermEngine& engine) {
    static constexpr Feld felder[] = {{"Ganze", true}, {"Zähler", false}, {"Nenner", false}};
    const auto werte = liesFelder(loesung, engine, felder);
    if (!werte) return;
    const Gross ganz = (*werte)[0];
    const Gross z = (*werte)[1];
    const Gross n = (*werte)[2];
    schritt(loesung, Schrittart::Aufgabe, {gemischt(ganz, z, n)},
            "Die gemischte Zahl als Bruch schreiben");
    if (nennerNull(loesung, gemischt(ganz, z, n), n)) return;
    Zeile zaehler = rechnung(zahl(ganz), Zeichen::Mal, zahl(n));
    zaehler.push_back(zeichen(Zeichen::Plus));
    operandAn(zaehler, zahl(z));
    const Bruch bruchwert{ganz * n + z, n};
    std::string satz = "Ganze mal Nenner plus Zähler, über den Nenner";
    if (ganz < 0 || z < 0 || n < 0) satz += JederTeil;
    schritt(loesung, Schrittart::Umwandeln,
            {gemischt(ganz, z, n), zeichen(Zeichen::Gleich),
             bruchterm(std::move(zaehler), {zahl(n)}), zeichen(Zeichen::Gleich), bruch(bruchwert)},
            std::move(satz));
    const Bruch ergebnis = kuerzeMitSchritten(loesung, bruchwert);
    if (!imZahlenbereich(loesung, ergebnis, "Überlauf!")) return;
    vorzeichenSchritt(loesung, ergebnis);
    ergibt(loesung, {als32(ergebnis.z), als32(ergebnis.n)});
}

void loeseBruchZuGemischt(Loesung& loesung, MeinParserXY_Math::TermEngine& engine) {
    static constexpr Feld felder[] = {{"Zähler", false}, {"Nenner", false}};
    const auto werte = liesFelder(loesung, engine, felder);
    if (!werte) return;
    const Bruch gegeben{(*werte)[0], (*werte)[1]};
    schritt(loesung, Schrittart::Aufgabe, {bruch(gegeben)},
            "Den Bruch als gemischte Zahl schreiben");
    if (nennerNull(loesung, bruch(gegeben), gegeben.n)) return;
    const Bruch gekuerzt = kuerzeMitSchritten(loesung, gegeben);
    if (!imZahlenbereich(loesung, gekuerzt, "Überlauf!")) return;
    const Gross ganz = gekuerzt.z / gekuerzt.n;
    const Gross rest = gekuerzt.z - ganz * gekuerzt.n;
    Zeile teilen = rechnung(zahl(gekuerzt.z), Zeichen::Geteilt, zahl(gekuerzt.n));
    anhaengen(teilen, {zeichen(Zeichen::Gleich), zahl(ganz), text("Rest"), zahl(rest)});
    if (!passt32(ganz)) {
        scheitert(loesung, std::move(teilen),
                  "Die Ganzen " + zahlAlsText(ganz) + " passen nicht in den Zahlenbereich " +
                      Zahlenbereich,
                  "Überlauf!");
        return;
    }
    schritt(loesung, Schrittart::Umwandeln, std::move(teilen), "Teilen mit Rest");
    std::string satz = "Die Ganzen vor den Bruch, der Rest in den Zähler";
    if (gekuerzt.z < 0 || gekuerzt.n < 0) satz += JederTeil;
    schritt(loesung, Schrittart::Umwandeln,
            {bruch(gekuerzt), zeichen(Zeichen::Gleich), gemischt(ganz, rest, gekuerzt.n)},
            std::move(satz));
    vorzeichenSchritt(loesung, GemischteZahl{ganz, rest, gekuerzt.n});
    ergibt(loesung, {als32(ganz), als32(rest), als32(gekuerzt.n)});
}

}  // namespace Rechenweg
