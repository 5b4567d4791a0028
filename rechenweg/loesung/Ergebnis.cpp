#include "rechenweg/loesung/Ergebnis.h"

#include <optional>
#include <string_view>
#include <utility>

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Groessenaufgaben.h"
#include "rechenweg/loesung/Vergleichsaufgaben.h"
#include "rechenweg/loesung/Wert.h"
#include "rechenweg/loesung/Zeilenbau.h"
#include "rechenweg/loesung/Zeilentext.h"

namespace Rechenweg {
namespace {

// In lowest terms with the sign in front; a result never has the denominator 0.
Bruch kleinsteForm(Bruch b) {
    const Wert w = *wertVon(b);
    return {w.z, w.n};
}

// A whole number, a proper fraction or a mixed number.
Element gemischteSchulform(Bruch b) {
    const Bruch klein = kleinsteForm(b);
    const Gross z = betrag(klein.z);
    if (klein.n == 1 || z < klein.n) return wert(klein);
    return gemischt(klein.z < 0 ? -(z / klein.n) : z / klein.n, z % klein.n, klein.n);
}

// The panel's result fields and the school's form of the same result.
struct Formen {
    Element panel;
    Element schule;
};

std::optional<Formen> formenVon(const Loesung& loesung) {
    if (!loesung.hatErgebnis || istWeitereAufgabe(loesung.aufgabe.panel)) return std::nullopt;
    const auto& e = loesung.ergebnis;
    if (e.size() == 3)
        return Formen{gemischt(e[0], e[1], e[2]), gemischteSchulform(alsBruch({e[0], e[1], e[2]}))};
    if (e.size() == 2)
        return Formen{bruch(e[0], e[1]), loesung.aufgabe.panel == Panel::Erweitern
                                             ? bruch(vorzeichenVorn({e[0], e[1]}))
                                             : wert(kleinsteForm({e[0], e[1]}))};
    return std::nullopt;
}

bool gleichGeschrieben(const Formen& formen) {
    return zeileAlsText({formen.panel}) == zeileAlsText({formen.schule});
}

}  // namespace

Zeile ergebnisZeile(const Loesung& loesung) {
    if (loesung.aufgabe.panel == Panel::Vergleichen || loesung.aufgabe.panel == Panel::Ordnen)
        return vergleichsergebnisZeile(loesung);
    if (istGroessenaufgabe(loesung.aufgabe.panel)) return groessenergebnisZeile(loesung);
    const std::optional<Formen> formen = formenVon(loesung);
    if (!formen) return {};
    return {formen->schule};
}

Zeile hauptfensterZeile(const Loesung& loesung) {
    const std::optional<Formen> formen = formenVon(loesung);
    if (!formen || gleichGeschrieben(*formen)) return {};
    return {formen->panel};
}

std::string hauptfensterSatz(const Loesung& loesung) {
    const std::optional<Formen> formen = formenVon(loesung);
    if (!formen || gleichGeschrieben(*formen)) return {};
    const bool bruchform = std::holds_alternative<Bruch>(formen->schule.inhalt);
    return "Im Hauptfenster steht " + zeileAlsText({formen->panel}) + "; das ist " +
           (bruchform ? "derselbe Bruch." : "dieselbe Zahl.");
}

std::string grundAlsSatz(const std::string& grund) {
    static constexpr std::pair<std::string_view, std::string_view> Saetze[] = {
        {"Nenner ist Null!", "Ein Nenner ist 0, durch 0 kann man nicht teilen."},
        {"Division durch Null!", "Durch 0 kann man nicht teilen."},
        {"Vielfaches!", "Der neue Nenner ist kein Vielfaches des alten Nenners."},
        {"Überlauf!", "Das Ergebnis passt nicht in den Zahlenbereich."},
        {"Fehler!", "Ein Feld enthält keine ganze Zahl."},
        {"Funktionsterm leer!", "Im Feld steht kein Term."},
        {"Gib mindestens zwei Brüche ein.", "Gib mindestens zwei Brüche ein."},
    };
    for (const auto& [kurz, satz] : Saetze)
        if (grund == kurz) return std::string(satz);
    // The term panel's reasons: "Fehler im Term! Position: 3  Art: <message>"
    // and "Fehler im Term! Art: <message>".
    static constexpr std::string_view TermMitPosition = "Fehler im Term! Position: ";
    static constexpr std::string_view TermOhneWert = "Fehler im Term! Art: ";
    static constexpr std::string_view Art = "  Art: ";
    if (grund.starts_with(TermMitPosition)) {
        const std::string rest = grund.substr(TermMitPosition.size());
        const std::size_t art = rest.find(Art);
        if (art != std::string::npos)
            return "Der Term hat an Position " + rest.substr(0, art) + " einen Fehler (" +
                   rest.substr(art + Art.size()) + ").";
    }
    if (grund.starts_with(TermOhneWert))
        return "Der Term hat keinen Wert (" + grund.substr(TermOhneWert.size()) + ").";
    // The further kinds of task give their reasons as whole sentences.
    if (grund.ends_with('.')) return grund;
    return "Ein Feld lässt sich nicht ausrechnen (" + grund + ").";
}

}  // namespace Rechenweg
