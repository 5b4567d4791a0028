#include "rechenweg/bewertung/Anteilsbewertung.h"

#include <string>

#include "rechenweg/bewertung/Abzweig.h"
#include "rechenweg/bewertung/Antwortfeld.h"
#include "rechenweg/bewertung/Bewertungstext.h"
#include "rechenweg/bewertung/Formfehler.h"
#include "rechenweg/bewertung/Groessenrechnung.h"
#include "rechenweg/bewertung/Urteilsbau.h"
#include "rechenweg/bewertung/Vergleich.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {

namespace {

std::string antwortText(const Schuelerzahl& a) {
    std::string text = a.mitGanz ? zahlAlsText(a.ganz) : std::string();
    if (!a.mitBruch) return text;
    if (a.mitGanz) text += " ";
    return text + zahlAlsText(a.z) + (a.mitNenner ? "/" + zahlAlsText(a.n) : std::string());
}

// "Der Anteil ist 45/90 = 1/2.": part over whole in the smaller of their units.
std::string anteilsrechnung(const Groesse& teil, const Groesse& ganzes, Wert richtig) {
    const Einheit einheit = inKleinsterEinheit(teil.einheit) < inKleinsterEinheit(ganzes.einheit)
                                ? teil.einheit
                                : ganzes.einheit;
    const std::optional<Groesse> t = inEinheit(teil, einheit);
    const std::optional<Groesse> g = inEinheit(ganzes, einheit);
    const std::string ergebnis = werttext(richtig);
    if (!t || !g || t->wert.n != 1 || g->wert.n != 1) return "Der Anteil ist " + ergebnis + ".";
    std::string text = "Rechne in " + std::string(einheitenzeichen(einheit)) + ": " +
                       groesseAlsText(*t) + " von " + groesseAlsText(*g) + " sind " +
                       zahlAlsText(t->wert.z) + "/" + zahlAlsText(g->wert.z);
    if (t->wert.z != richtig.z || g->wert.z != richtig.n) text += " = " + ergebnis;
    return text + ".";
}

}  // namespace

Bewertung bewerteAnteil(const Loesung& loesung, const Groessenwerte& werte,
                        const Antwort& antwort) {
    const auto& e = loesung.ergebnis;
    if (!werte.teil || !werte.ganzes || e.size() < 2) return nichtPruefbar(loesung);
    const Groesse& teil = *werte.teil;
    const Groesse& ganzes = *werte.ganzes;

    const std::vector<std::string> namen = antwortfelder(Panel::AnteilVonGroesse);
    std::vector<Antwortfeld> felder;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        felder.push_back(liesAntwortfeld(
            i < antwort.felder.size() ? std::string_view(antwort.felder[i]) : std::string_view(),
            namen[i]));
        if (!felder.back().fehler.empty())
            return eingabefehlerIm(static_cast<int>(i), felder.back().fehler,
                                   felder.back().position);
    }
    if (felder[1].leer && !felder[2].leer)
        return eingabefehlerIm(1, "Im Feld Zähler fehlt die Zahl.", 0);
    if (!felder[1].leer && felder[2].leer)
        return eingabefehlerIm(2, "Trag auch den Nenner ein.", 0);
    if (felder[0].leer && felder[1].leer) return eingabefehlerIm(1, "Trag dein Ergebnis ein.", 0);

    Vergleich v;
    v.panel = Panel::AnteilVonGroesse;
    Schuelerzahl& a = v.antwort;
    a.mitGanz = !felder[0].leer;
    a.ganz = felder[0].wert;
    a.mitBruch = !felder[1].leer;
    a.z = felder[1].wert;
    a.mitNenner = !felder[2].leer;
    if (a.mitNenner) a.n = felder[2].wert;
    v.richtig = {e[0], e[1]};
    v.richtigText = werttext(v.richtig);
    const Bruch alsEinBruch = alsBruch({a.ganz, a.z, a.n});
    v.schueler = wertVon(alsEinBruch);
    const std::string aufgabe = groessenaufgabeAlsText(loesung);

    if (v.schueler == v.richtig) {
        const std::vector<Fehlerart> fehler = formfehler(a, Panel::Kuerzen);
        if (fehler.empty())
            return urteilMit(Urteil::Richtig, {},
                             "Richtig! " + aufgabe + " sind " + antwortText(a) + ".", -1);
        return urteilMit(Urteil::FastRichtig, fehler, fastText(v, fehler),
                         abzweig(loesung, fehler));
    }

    const std::string rechnung = anteilsrechnung(teil, ganzes, v.richtig);
    Bewertung bewertung;
    const std::optional<Wert> teilzahl = wertVon(teil.wert);
    const std::optional<Wert> ganzzahl = wertVon(ganzes.wert);
    const std::optional<Wert> ohneUmrechnen =
        teil.einheit == ganzes.einheit || !teilzahl || !ganzzahl ? std::nullopt
                                                                 : durch(*teilzahl, *ganzzahl);
    if (v.schueler && v.schueler == kehrwert(v.richtig)) {
        bewertung = urteilMit(Urteil::Falsch, {Fehlerart::ZaehlerUndNennerVertauscht},
                              "Leider falsch. Zähler und Nenner vertauscht: Der Teil " +
                                  groesseAlsText(teil) + " kommt in den Zähler, das Ganze " +
                                  groesseAlsText(ganzes) + " in den Nenner. " + rechnung,
                              abzweig(loesung, {Fehlerart::ZaehlerUndNennerVertauscht}));
    } else if (v.schueler && v.schueler == ohneUmrechnen) {
        bewertung = urteilMit(Urteil::Falsch, {Fehlerart::EinheitNichtUmgerechnet},
                              "Leider falsch. Einheit nicht umgerechnet: Bring zuerst beide "
                              "Größen auf dieselbe Einheit. " +
                                  rechnung,
                              abzweig(loesung, {Fehlerart::EinheitNichtUmgerechnet}));
    } else if (!v.schueler) {
        bewertung =
            urteilMit(Urteil::Falsch, {},
                      "Leider falsch. Ein Bruch mit dem Nenner 0 hat keinen Wert. " + rechnung, -1);
    } else {
        bewertung = urteilMit(
            Urteil::Falsch, {},
            "Leider falsch. " + aufgabe + " sind nicht " + antwortText(a) + ". " + rechnung,
            abzweig(loesung, {Fehlerart::ZaehlerVerrechnet}));
    }
    if (v.schueler) {
        bewertung.richtigerBruch = Bruch{e[0], e[1]};
        bewertung.schuelerBruch = vorzeichenVorn(alsEinBruch);
    }
    return bewertung;
}

}  // namespace Rechenweg
