#include "rechenweg/loesung/Klartext.h"

#include <cstdint>

#include "engine/IntegerText.h"
#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/Groessenaufgaben.h"
#include "rechenweg/loesung/Vergleichsaufgaben.h"

namespace Rechenweg {
namespace {

std::string feldAlsText(const Loesung& loesung, std::size_t i) {
    const std::string inhalt = feldtext(loesung.aufgabe, i);
    if (inhalt.empty()) return "?";
    std::int32_t wert = 0;
    if (!MeinParserXY_Math::LiesZahl(inhalt, wert)) return inhalt;
    return "(" + anzeigetext(inhalt) + ")";
}

std::string feldbruch(const Loesung& loesung, std::size_t i) {
    return feldAlsText(loesung, i) + "/" + feldAlsText(loesung, i + 1);
}

bool negativeZahl(const Loesung& loesung, std::size_t i) {
    std::int32_t wert = 0;
    return !MeinParserXY_Math::LiesZahl(feldtext(loesung.aufgabe, i), wert) && wert < 0;
}

// The fraction after an operator, in brackets when a part is negative, as
// the steps write it: "1/6 - (-94/33)".
std::string zweiterBruch(const Loesung& loesung, std::size_t i) {
    const std::string bruch = feldbruch(loesung, i);
    if (negativeZahl(loesung, i) || negativeZahl(loesung, i + 1)) return "(" + bruch + ")";
    return bruch;
}

}  // namespace

std::string ergebnisAlsText(const Loesung& loesung) {
    if (!loesung.hatErgebnis) return "Kein Ergebnis: " + keinErgebnisSatz(loesung);
    return "Ergebnis: " + zeileAlsText(ergebnisZeile(loesung));
}

std::string loesungAlsText(const Loesung& loesung) {
    std::string text;
    for (const Schritt& schritt : loesung.schritte) text += schrittAlsText(schritt) + "\n";
    text += ergebnisAlsText(loesung);
    const std::string hinweis = hauptfensterSatz(loesung);
    return hinweis.empty() ? text : text + "\n" + hinweis;
}

std::string aufgabeAlsText(const Loesung& loesung) {
    switch (loesung.aufgabe.panel) {
        case Panel::Kuerzen:
            return "Kürze " + feldbruch(loesung, 0);
        case Panel::Erweitern:
            return "Erweitere " + feldbruch(loesung, 0) + " auf den Nenner " +
                   feldAlsText(loesung, 2);
        case Panel::GemischtZuBruch:
            return feldAlsText(loesung, 0) + " " + feldbruch(loesung, 1) + " als Bruch";
        case Panel::BruchZuGemischt:
            return feldbruch(loesung, 0) + " als gemischte Zahl";
        case Panel::Addieren:
            return feldbruch(loesung, 0) + " + " + zweiterBruch(loesung, 2);
        case Panel::Subtrahieren:
            return feldbruch(loesung, 0) + " - " + zweiterBruch(loesung, 2);
        case Panel::Multiplizieren:
            return feldbruch(loesung, 0) + " · " + zweiterBruch(loesung, 2);
        case Panel::Dividieren:
            return feldbruch(loesung, 0) + " : " + zweiterBruch(loesung, 2);
        case Panel::Term: {
            // The term as the first step writes it, in school signs; as typed
            // when it could not be read.
            for (const Schritt& schritt : loesung.schritte)
                if (schritt.art == Schrittart::Aufgabe) return zeileAlsText(schritt.zeile);
            const std::string term = feldtext(loesung.aufgabe, 0);
            return term.empty() ? "?" : anzeigetext(term);
        }
        case Panel::Vergleichen:
        case Panel::Ordnen:
            return vergleichsaufgabeAlsText(loesung);
        case Panel::TeilVonGroesse:
        case Panel::GanzesAusTeil:
        case Panel::AnteilVonGroesse:
            return groessenaufgabeAlsText(loesung);
    }
    return {};
}

std::string panelTitel(Panel panel) {
    switch (panel) {
        case Panel::Kuerzen:
            return "Kürzen";
        case Panel::Erweitern:
            return "Erweitern";
        case Panel::GemischtZuBruch:
            return "Gemischte Zahl → Bruch";
        case Panel::BruchZuGemischt:
            return "Bruch → gemischte Zahl";
        case Panel::Addieren:
            return "Addieren";
        case Panel::Subtrahieren:
            return "Subtrahieren";
        case Panel::Multiplizieren:
            return "Multiplizieren";
        case Panel::Dividieren:
            return "Dividieren";
        case Panel::Term:
            return "Vier Grundrechenarten gemischt";
        case Panel::Vergleichen:
            return "Vergleichen";
        case Panel::Ordnen:
            return "Ordnen";
        case Panel::TeilVonGroesse:
            return "Bruchteil einer Größe";
        case Panel::GanzesAusTeil:
            return "Das Ganze bestimmen";
        case Panel::AnteilVonGroesse:
            return "Anteil bestimmen";
    }
    return {};
}

}  // namespace Rechenweg
