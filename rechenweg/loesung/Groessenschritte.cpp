#include "rechenweg/loesung/Groessenschritte.h"

#include <utility>

#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/Groessenzeile.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/loesung/Zeilenbau.h"
#include "rechenweg/loesung/Zeilentext.h"

namespace Rechenweg {

Zeile groessenaufgabenzeile(const Aufgabe& aufgabe, const Groessenfelder& felder, Bruch anteil) {
    switch (aufgabe.panel) {
        case Panel::TeilVonGroesse: {
            Zeile zeile{bruch(anteil), text("von")};
            anhaengen(zeile, getippteGroesse(feldtext(aufgabe, 2), *felder.ganzes));
            return zeile;
        }
        case Panel::GanzesAusTeil: {
            Zeile zeile = getippteGroesse(feldtext(aufgabe, 0), *felder.teil);
            anhaengen(zeile, {text("sind"), bruch(anteil), text("des Ganzen")});
            return zeile;
        }
        default: {
            Zeile zeile = getippteGroesse(feldtext(aufgabe, 0), *felder.teil);
            zeile.push_back(text("von"));
            anhaengen(zeile, getippteGroesse(feldtext(aufgabe, 1), *felder.ganzes));
            return zeile;
        }
    }
}

Groesse teileMitSchritten(Loesung& loesung, Groesse groesse, Gross teiler, const Zeile& vorsatz,
                          std::string satz) {
    groesse.wert = kleinsteForm(groesse.wert);
    const auto quotient = [teiler](const Groesse& g) {
        return Groesse{kleinsteForm({g.wert.z, g.wert.n * teiler}), g.einheit};
    };
    while (quotient(groesse).wert.n != 1) {
        const std::optional<Einheit> kleiner = kleinereEinheit(groesse.einheit);
        if (!kleiner) break;
        const Groesse neu = umgerechnet(groesse, *kleiner);
        Zeile zeile = vorsatz;
        anhaengen(zeile, groessenzeile(groesse));
        zeile.push_back(zeichen(Zeichen::Gleich));
        anhaengen(zeile, vorsatz);
        anhaengen(zeile, groessenzeile(neu));
        schritt(loesung, Schrittart::Umrechnen, std::move(zeile),
                "In " + einheitenname(*kleiner) + " umrechnen");
        groesse = neu;
    }
    if (teiler == 1) return groesse;
    const Groesse ergebnis = quotient(groesse);
    Zeile zeile = groessenzeile(groesse);
    anhaengen(zeile, {zeichen(Zeichen::Geteilt), zahl(teiler), zeichen(Zeichen::Gleich)});
    anhaengen(zeile, groessenzeile(ergebnis));
    schritt(loesung, Schrittart::Teilen, std::move(zeile), std::move(satz));
    return ergebnis;
}

Groesse vervielfacheMitSchritt(Loesung& loesung, Groesse groesse, Gross faktor, std::string satz) {
    if (faktor == 1) return groesse;
    const Groesse ergebnis{kleinsteForm({groesse.wert.z * faktor, groesse.wert.n}),
                           groesse.einheit};
    Zeile zeile = groessenzeile(groesse);
    anhaengen(zeile, {zeichen(Zeichen::Mal), zahl(faktor), zeichen(Zeichen::Gleich)});
    anhaengen(zeile, groessenzeile(ergebnis));
    schritt(loesung, Schrittart::Vervielfachen, std::move(zeile), std::move(satz));
    return ergebnis;
}

void scheitertZuGross(Loesung& loesung, const Zeile& ergebnis) {
    const std::string satz = "Das Ergebnis " + zeileAlsText(ergebnis) +
                             " ist zu groß: es passt nicht in den Zahlenbereich " + Zahlenbereich;
    scheitert(loesung, ergebnis, satz, satz + ".");
}

void ergibtGroesse(Loesung& loesung, const Groesse& groesse) {
    const Bruch wert = kleinsteForm(groesse.wert);
    if (!passt32(wert)) {
        scheitertZuGross(loesung, groessenzeile(groesse));
        return;
    }
    ergibt(loesung, {als32(wert.z), als32(wert.n), static_cast<std::int32_t>(groesse.einheit)});
}

}  // namespace Rechenweg
