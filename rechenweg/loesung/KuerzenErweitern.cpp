// The reduce and expand panels.
#include <algorithm>
#include <string>
#include <vector>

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

// The first multiples of the old denominator that fit the number range,
// with the sign of the wished one where they can have it.
std::vector<Gross> kleinsteVielfache(Gross neu, Gross alt) {
    const Gross schritt = betrag(alt);
    const Gross richtung = neu < 0 ? -1 : 1;
    std::vector<Gross> vielfache;
    for (const Gross vorzeichen : {richtung, -richtung}) {
        for (Gross k = 1; k <= 3 && passt32(vorzeichen * k * schritt); ++k)
            vielfache.push_back(vorzeichen * k * schritt);
        if (!vielfache.empty()) break;
    }
    return vielfache;
}

std::string aufgezaehlt(const std::vector<Gross>& zahlen, const char* letztes) {
    std::string text;
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        if (i > 0) text += i + 1 == zahlen.size() ? letztes : ", ";
        text += zahlAlsText(zahlen[i]);
    }
    return text;
}

std::string vielfachenVorschlag(Gross neu, Gross alt) {
    const std::vector<Gross> vielfache = kleinsteVielfache(neu, alt);
    std::string satz = zahlAlsText(neu) + " ist kein Vielfaches von " + zahlAlsText(alt) + "; ";
    if (vielfache.size() == 3)
        satz += "möglich wären " + aufgezaehlt(vielfache, ", ") + " und so weiter";
    else
        satz += (vielfache.size() == 1 ? "möglich wäre " : "möglich wären ") +
                aufgezaehlt(vielfache, " oder ");
    const Gross schritt = betrag(alt);
    const Gross unten = neu / schritt * schritt;
    std::vector<Gross> nahe;
    for (const Gross kandidat : {unten, unten + (neu < 0 ? -schritt : schritt)})
        if (kandidat != 0 && passt32(kandidat) &&
            std::find(vielfache.begin(), vielfache.end(), kandidat) == vielfache.end())
            nahe.push_back(kandidat);
    if (!nahe.empty())
        satz += ", nahe bei " + zahlAlsText(neu) + " etwa " + aufgezaehlt(nahe, " oder ");
    return satz;
}

}  // namespace

void loeseKuerzen(Loesung& loesung, MeinParserXY_Math::TermEngine& engine) {
    const auto werte = liesFelder(loesung, engine, aufgabenfelder(loesung.aufgabe.panel));
    if (!werte) return;
    const Bruch gegeben{(*werte)[0], (*werte)[1]};
    schritt(loesung, Schrittart::Aufgabe, {bruch(gegeben)}, "Den Bruch kürzen");
    if (gegeben.n == 0) {
        scheitert(loesung, {bruch(gegeben)}, "Der Nenner ist 0, durch 0 kann man nicht teilen",
                  "Nenner ist Null!");
        return;
    }
    kuerzeMitSchritten(loesung, vorzeichenZuerst(loesung, gegeben));
    const Bruch ergebnis = gekuerzt(gegeben);
    if (!imZahlenbereich(loesung, ergebnis, "Überlauf!")) return;
    ergibt(loesung, {als32(ergebnis.z), als32(ergebnis.n)});
}

void loeseErweitern(Loesung& loesung, MeinParserXY_Math::TermEngine& engine) {
    const auto werte = liesFelder(loesung, engine, aufgabenfelder(loesung.aufgabe.panel));
    if (!werte) return;
    const Bruch gegeben{(*werte)[0], (*werte)[1]};
    const Gross neu = (*werte)[2];
    schritt(loesung, Schrittart::Aufgabe, {bruch(gegeben)},
            "Den Bruch auf den Nenner " + zahlAlsText(neu) + " erweitern");
    if (gegeben.n == 0 || neu == 0) {
        scheitert(loesung, {gegeben.n == 0 ? bruch(gegeben) : zahl(neu)},
                  gegeben.n == 0 ? "Der Nenner ist 0, durch 0 kann man nicht teilen"
                                 : "Der neue Nenner ist 0, durch 0 kann man nicht teilen",
                  "Nenner ist Null!");
        return;
    }
    if (neu % gegeben.n != 0) {
        Zeile zeile = rechnung(zahl(neu), Zeichen::Geteilt, zahl(gegeben.n));
        anhaengen(zeile, {zeichen(Zeichen::Gleich), zahl(neu / gegeben.n), text("Rest"),
                          zahl(neu % gegeben.n)});
        scheitert(loesung, std::move(zeile), vielfachenVorschlag(neu, gegeben.n), "Vielfaches!");
        return;
    }
    const Bruch vorn = vorzeichenZuerst(loesung, gegeben);
    const Gross ziel = betrag(neu);
    if (neu < 0)
        schritt(loesung, Schrittart::Vorzeichen, {},
                "Vorzeichen zuerst, der neue Nenner " + zahlAlsText(neu) +
                    " ist negativ: Erst auf " + zahlAlsText(ziel) +
                    " erweitern, am Ende bekommen Zähler und Nenner ein Minus");
    const Gross k = ziel / vorn.n;
    Zeile kZeile = rechnung(zahl(ziel), Zeichen::Geteilt, zahl(vorn.n));
    anhaengen(kZeile, {zeichen(Zeichen::Gleich), zahl(k)});
    schritt(loesung, Schrittart::Erweiterungszahl, std::move(kZeile),
            "Die Erweiterungszahl ist neuer Nenner geteilt durch alten Nenner");
    schritt(loesung, Schrittart::Erweitern,
            {bruch(vorn), zeichen(Zeichen::Gleich),
             bruchterm(rechnung(zahl(vorn.z), Zeichen::Mal, zahl(k)),
                       rechnung(zahl(vorn.n), Zeichen::Mal, zahl(k))),
             zeichen(Zeichen::Gleich), bruch(vorn.z * k, ziel)},
            "Zähler und Nenner mit " + zahlAlsText(k) + " multiplizieren");
    const Bruch ergebnis{gegeben.z * (neu / gegeben.n), neu};
    if (!imZahlenbereich(loesung, ergebnis, "Überlauf!")) return;
    ergibt(loesung, {als32(ergebnis.z), als32(ergebnis.n)});
}

}  // namespace Rechenweg
