// A part of a quantity (a/b von G) and the whole from its part (W sind a/b).
#include <optional>
#include <string>
#include <variant>

#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/Groessenschritte.h"
#include "rechenweg/loesung/Groessenzeile.h"
#include "rechenweg/loesung/Kuerzungsschritte.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {
namespace {

// The fraction of the task with the sign in front, none when the solution
// ends at it: a denominator 0, a negative fraction, for the whole a
// numerator 0.
std::optional<Bruch> pruefeBruchteil(Loesung& loesung, Bruch anteil, bool zaehlerNullErlaubt) {
    if (anteil.n == 0) {
        scheitert(loesung, {bruch(anteil)}, "Der Nenner ist 0, durch 0 kann man nicht teilen",
                  "Nenner ist Null!");
        return std::nullopt;
    }
    anteil = vorzeichenZuerst(loesung, anteil);
    if (anteil.z < 0) {
        scheitert(loesung, {bruch(anteil)},
                  "Der Bruch ist negativ, aber ein Bruchteil einer Größe ist nie negativ",
                  "Der Bruch ist negativ, aber ein Bruchteil einer Größe ist nie negativ.");
        return std::nullopt;
    }
    if (anteil.z == 0 && !zaehlerNullErlaubt) {
        scheitert(loesung, {bruch(anteil)},
                  "Mit dem Zähler 0 ist der Teil immer 0, daraus lässt sich das Ganze nicht "
                  "bestimmen",
                  "Mit dem Zähler 0 ist der Teil immer 0, daraus lässt sich das Ganze nicht "
                  "bestimmen.");
        return std::nullopt;
    }
    return anteil;
}

// "1,5 kg = 1500 g" where the quantity was typed as a decimal.
void kommazahlSchritt(Loesung& loesung, const std::string& feld, const Groesse& gelesen,
                      const Zeile& vorsatz) {
    if (!istKommazahl(feld)) return;
    Zeile zeile = vorsatz;
    const Zeile getippt = getippteGroesse(feld, gelesen);
    anhaengen(zeile, getippt);
    zeile.push_back(zeichen(Zeichen::Gleich));
    anhaengen(zeile, vorsatz);
    anhaengen(zeile, groessenzeile(gelesen));
    const bool gleicheEinheit =
        std::get<Text>(getippt.back().inhalt).text == einheitenzeichen(gelesen.einheit);
    schritt(loesung, Schrittart::Umrechnen, std::move(zeile),
            gleicheEinheit ? "Die Kommazahl ohne Komma schreiben"
                           : "Die Kommazahl in " + einheitenname(gelesen.einheit) + " umrechnen");
}

}  // namespace

void loeseTeilVonGroesse(Loesung& loesung, const Groessenfelder& felder) {
    schritt(loesung, Schrittart::Aufgabe,
            groessenaufgabenzeile(loesung.aufgabe, felder, *felder.anteil),
            "Den Bruchteil der Größe berechnen");
    const std::optional<Bruch> anteil = pruefeBruchteil(loesung, *felder.anteil, true);
    if (!anteil) return;
    const Zeile vorsatz{bruch(*anteil), text("von")};
    kommazahlSchritt(loesung, feldtext(loesung.aufgabe, 2), *felder.ganzes, vorsatz);
    const Groesse teil =
        teileMitSchritten(loesung, *felder.ganzes, anteil->n, vorsatz,
                          "Durch den Nenner " + zahlAlsText(anteil->n) + " teilen");
    ergibtGroesse(loesung,
                  vervielfacheMitSchritt(loesung, teil, anteil->z,
                                         "Mal den Zähler " + zahlAlsText(anteil->z) + " nehmen"));
}

void loeseGanzesAusTeil(Loesung& loesung, const Groessenfelder& felder) {
    schritt(loesung, Schrittart::Aufgabe,
            groessenaufgabenzeile(loesung.aufgabe, felder, *felder.anteil), "Das Ganze bestimmen");
    const std::optional<Bruch> anteil = pruefeBruchteil(loesung, *felder.anteil, false);
    if (!anteil) return;
    kommazahlSchritt(loesung, feldtext(loesung.aufgabe, 0), *felder.teil, {});
    const Groesse stammteil =
        teileMitSchritten(loesung, *felder.teil, anteil->z, {},
                          "Durch den Zähler " + zahlAlsText(anteil->z) + " teilen, das ist " +
                              (anteil->n == 1 ? std::string("das Ganze")
                                              : "1/" + zahlAlsText(anteil->n) + " des Ganzen"));
    ergibtGroesse(loesung, vervielfacheMitSchritt(loesung, stammteil, anteil->n,
                                                  "Mal den Nenner " + zahlAlsText(anteil->n) +
                                                      " nehmen, das ist das Ganze"));
}

}  // namespace Rechenweg
