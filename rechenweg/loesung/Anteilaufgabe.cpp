// The fraction one quantity is of another (W von G).
#include <utility>

#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/Groessenschritte.h"
#include "rechenweg/loesung/Groessenzeile.h"
#include "rechenweg/loesung/Kuerzungsschritte.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {
namespace {

const char* artName(Groessenart art) {
    switch (art) {
        case Groessenart::Geld:
            return "Geld";
        case Groessenart::Laenge:
            return "eine Länge";
        case Groessenart::Gewicht:
            return "ein Gewicht";
        case Groessenart::Zeit:
            return "eine Zeit";
        case Groessenart::Volumen:
            return "ein Volumen";
    }
    return "";
}

// The unit both are written in: the smaller of the two, then smaller
// still while one of them is not a whole number and a smaller one is there.
Einheit gemeinsameEinheit(const Groesse& teil, const Groesse& ganzes) {
    Einheit einheit = inKleinsterEinheit(teil.einheit) < inKleinsterEinheit(ganzes.einheit)
                          ? teil.einheit
                          : ganzes.einheit;
    for (;;) {
        const std::optional<Einheit> kleiner = kleinereEinheit(einheit);
        if (!kleiner ||
            (umgerechnet(teil, einheit).wert.n == 1 && umgerechnet(ganzes, einheit).wert.n == 1))
            return einheit;
        einheit = *kleiner;
    }
}

std::string umrechnungssatz(const Groesse& teil, const Groesse& ganzes, Einheit einheit) {
    const std::string name = einheitenname(einheit);
    if (teil.einheit != ganzes.einheit) return "In dieselbe Einheit umrechnen, in " + name;
    if (teil.einheit != einheit) return "In " + name + " umrechnen";
    return "Die Kommazahl in " + name + " umrechnen";
}

Zeile vonZeile(const Zeile& teil, const Zeile& ganzes) {
    Zeile zeile = teil;
    zeile.push_back(text("von"));
    anhaengen(zeile, ganzes);
    return zeile;
}

}  // namespace

void loeseAnteilVonGroesse(Loesung& loesung, const Groessenfelder& felder) {
    const Zeile aufgabe = groessenaufgabenzeile(loesung.aufgabe, felder, {});
    schritt(loesung, Schrittart::Aufgabe, aufgabe, "Den Anteil bestimmen");
    const Groesse& teil = *felder.teil;
    const Groesse& ganzes = *felder.ganzes;
    const Groessenart art = groessenart(teil.einheit);
    if (art != groessenart(ganzes.einheit)) {
        const std::string satz = groesseAlsText(teil) + " ist " + artName(art) + ", " +
                                 groesseAlsText(ganzes) + " ist " +
                                 artName(groessenart(ganzes.einheit)) +
                                 "; einen Anteil gibt es nur von einer Größe derselben Art";
        scheitert(loesung, aufgabe, satz, satz + ".");
        return;
    }
    if (ganzes.wert.z == 0) {
        const std::string satz =
            "Das Ganze ist " + groesseAlsText(ganzes) + "; von 0 lässt sich kein Anteil bestimmen";
        scheitert(loesung, aufgabe, satz, satz + ".");
        return;
    }
    const Einheit einheit = gemeinsameEinheit(teil, ganzes);
    const Groesse t = umgerechnet(teil, einheit);
    const Groesse g = umgerechnet(ganzes, einheit);
    const bool komma =
        istKommazahl(feldtext(loesung.aufgabe, 0)) || istKommazahl(feldtext(loesung.aufgabe, 1));
    if (komma || t.einheit != teil.einheit || g.einheit != ganzes.einheit) {
        Zeile zeile = aufgabe;
        zeile.push_back(zeichen(Zeichen::Gleich));
        anhaengen(zeile, vonZeile(groessenzeile(t), groessenzeile(g)));
        schritt(loesung, Schrittart::Umrechnen, std::move(zeile),
                umrechnungssatz(teil, ganzes, einheit));
    }
    Zeile zeile = vonZeile(groessenzeile(t), groessenzeile(g));
    zeile.push_back(zeichen(Zeichen::Gleich));
    const Bruch anteil{t.wert.z * g.wert.n, t.wert.n * g.wert.z};
    if (t.wert.n != 1 || g.wert.n != 1) {
        zeile.push_back(bruchterm({schulzahl(t.wert)}, {schulzahl(g.wert)}));
        zeile.push_back(zeichen(Zeichen::Gleich));
    }
    zeile.push_back(bruch(anteil));
    schritt(loesung, Schrittart::Teilen, std::move(zeile), "Den Teil durch das Ganze teilen");
    const Bruch ergebnis = kuerzeMitSchritten(loesung, anteil);
    if (!passt32(ergebnis)) {
        scheitertZuGross(loesung, {wert(ergebnis)});
        return;
    }
    ergibt(loesung, {als32(ergebnis.z), als32(ergebnis.n)});
}

}  // namespace Rechenweg
