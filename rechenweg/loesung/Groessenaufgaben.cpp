#include "rechenweg/loesung/Groessenaufgaben.h"

#include <cstdint>

#include "engine/IntegerText.h"
#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/Groessenfelder.h"
#include "rechenweg/loesung/Groessenschritte.h"
#include "rechenweg/loesung/Groessenzeile.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {
namespace {

// A number field as the task text shows it: a plain number as it is, a
// term in parentheses, an empty field as "?".
std::string zahlfeldText(const Loesung& loesung, std::size_t i) {
    const std::string inhalt = feldtext(loesung.aufgabe, i);
    if (inhalt.empty()) return "?";
    std::int32_t wert = 0;
    if (!MeinParserXY_Math::LiesZahl(inhalt, wert)) return inhalt;
    return "(" + anzeigetext(inhalt) + ")";
}

std::string groessenfeldText(const Loesung& loesung, std::size_t i) {
    const std::string inhalt = ohneRand(feldtext(loesung.aufgabe, i));
    return inhalt.empty() ? "?" : inhalt;
}

}  // namespace

void loeseGroessenaufgabe(Loesung& loesung, MeinParserXY_Math::TermEngine& engine) {
    const Groessenfelder felder = liesGroessenfelder(loesung.aufgabe, engine);
    for (const Schritt& s : felder.schritte) loesung.schritte.push_back(s);
    if (felder.fehler) {
        scheitert(loesung, felder.fehler->zeile, felder.fehler->satz, felder.fehler->grund);
        return;
    }
    switch (loesung.aufgabe.panel) {
        case Panel::TeilVonGroesse:
            loeseTeilVonGroesse(loesung, felder);
            break;
        case Panel::GanzesAusTeil:
            loeseGanzesAusTeil(loesung, felder);
            break;
        default:
            loeseAnteilVonGroesse(loesung, felder);
            break;
    }
}

std::optional<Groessenwerte> groessenwerte(const Aufgabe& aufgabe,
                                           MeinParserXY_Math::TermEngine& engine) {
    if (!istGroessenaufgabe(aufgabe.panel)) return std::nullopt;
    const Groessenfelder felder = liesGroessenfelder(aufgabe, engine);
    if (felder.fehler) return std::nullopt;
    Groessenwerte werte{felder.anteil, felder.ganzes, felder.teil};
    if (werte.anteil) {
        if (werte.anteil->n == 0) return std::nullopt;
        werte.anteil = vorzeichenVorn(*werte.anteil);
    }
    return werte;
}

std::string groessenaufgabeAlsText(const Loesung& loesung) {
    switch (loesung.aufgabe.panel) {
        case Panel::TeilVonGroesse:
            return zahlfeldText(loesung, 0) + "/" + zahlfeldText(loesung, 1) + " von " +
                   groessenfeldText(loesung, 2);
        case Panel::GanzesAusTeil:
            return groessenfeldText(loesung, 0) + " sind " + zahlfeldText(loesung, 1) + "/" +
                   zahlfeldText(loesung, 2) + " des Ganzen";
        case Panel::AnteilVonGroesse:
            return groessenfeldText(loesung, 0) + " von " + groessenfeldText(loesung, 1);
        default:
            return {};
    }
}

Zeile groessenergebnisZeile(const Loesung& loesung) {
    if (!loesung.hatErgebnis || !istGroessenaufgabe(loesung.aufgabe.panel)) return {};
    MeinParserXY_Math::TermEngine engine;
    const Groessenfelder felder = liesGroessenfelder(loesung.aufgabe, engine);
    const auto& e = loesung.ergebnis;
    if (felder.fehler) return {};
    if (loesung.aufgabe.panel == Panel::AnteilVonGroesse) {
        Zeile zeile = groessenaufgabenzeile(loesung.aufgabe, felder, {});
        anhaengen(zeile, {zeichen(Zeichen::Gleich), wert({e[0], e[1]})});
        return zeile;
    }
    const Bruch anteil = vorzeichenVorn(*felder.anteil);
    const Zeile ergebnis = groessenzeile({{e[0], e[1]}, static_cast<Einheit>(e[2])});
    if (loesung.aufgabe.panel == Panel::TeilVonGroesse) {
        Zeile zeile = groessenaufgabenzeile(loesung.aufgabe, felder, anteil);
        zeile.push_back(zeichen(Zeichen::Gleich));
        anhaengen(zeile, ergebnis);
        return zeile;
    }
    Zeile zeile = getippteGroesse(feldtext(loesung.aufgabe, 0), *felder.teil);
    anhaengen(zeile, {text("sind"), bruch(anteil), text("von")});
    anhaengen(zeile, ergebnis);
    return zeile;
}

}  // namespace Rechenweg
