#include <optional>
#include <string>
#include <string_view>

#include "rechenweg/bewertung/Abzweig.h"
#include "rechenweg/bewertung/Anteilsbewertung.h"
#include "rechenweg/bewertung/Groessenrechnung.h"
#include "rechenweg/bewertung/Urteilsbau.h"
#include "rechenweg/bewertung/Weiterebewertung.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {

namespace {

const char* artWort(Groessenart art) {
    switch (art) {
        case Groessenart::Geld:
            return "ein Geldbetrag";
        case Groessenart::Laenge:
            return "eine Länge";
        case Groessenart::Gewicht:
            return "ein Gewicht";
        case Groessenart::Zeit:
            return "eine Zeitspanne";
        case Groessenart::Volumen:
            return "ein Volumen";
    }
    return "";
}

std::string text(const Groesse& g) { return groesseAlsText(g); }

std::string bruchtext(const Bruch& b) { return zahlAlsText(b.z) + "/" + zahlAlsText(b.n); }

// What the task gives and asks: the quantity to divide, the fraction, the
// result in the unit the worked solution ends with.
struct Groessenfall {
    Panel panel = Panel::TeilVonGroesse;
    Groesse gegeben;  // TeilVonGroesse: the whole; GanzesAusTeil: the part
    Bruch anteil;
    Groesse richtig;
    std::string aufgabe;  // "3/4 von 20 €"
};

// "20 € : 4 · 3 = 15 €", the given quantity first changed to the result's unit.
std::string rechnung(const Groessenfall& f) {
    const bool teil = f.panel == Panel::TeilVonGroesse;
    const Gross teiler = teil ? f.anteil.n : f.anteil.z;
    const Gross faktor = teil ? f.anteil.z : f.anteil.n;
    std::string vorher;
    Groesse start = f.gegeben;
    if (f.gegeben.einheit != f.richtig.einheit) {
        if (const std::optional<Groesse> g = inEinheit(f.gegeben, f.richtig.einheit)) {
            vorher = text(f.gegeben) + " = " + text(*g) + ", also ";
            start = *g;
        }
    }
    return "Rechne " + vorher + text(start) + " : " + zahlAlsText(teiler) + " · " +
           zahlAlsText(faktor) + " = " + text(f.richtig) + ".";
}

// The pupil's number in a unit other than the one written gives the result.
std::optional<Einheit> ohneUmrechnung(const Groesse& antwort, const Groesse& richtig) {
    for (const Einheit einheit : AlleEinheiten) {
        if (einheit == antwort.einheit || groessenart(einheit) != groessenart(antwort.einheit))
            continue;
        if (gleicheGroesse({antwort.wert, einheit}, richtig)) return einheit;
    }
    return std::nullopt;
}

// The answer computed with the fraction the wrong way round: the whole
// divided by the numerator, or the part taken of the part.
bool verkehrtGerechnet(const Groessenfall& f, const Groesse& antwort) {
    const std::optional<Wert> faktor = f.panel == Panel::TeilVonGroesse
                                           ? wertVon(f.anteil.n, f.anteil.z)
                                           : wertVon(f.anteil.z, f.anteil.n);
    const std::optional<Groesse> verkehrt = faktor ? malBruch(f.gegeben, *faktor) : std::nullopt;
    return verkehrt && gleicheGroesse(antwort, *verkehrt);
}

Bewertung falsch(const Loesung& loesung, const Groessenfall& f, const Groesse& antwort,
                 const std::string& geschrieben) {
    if (const std::optional<Einheit> einheit = ohneUmrechnung(antwort, f.richtig)) {
        const std::string satz = *einheit == f.richtig.einheit
                                     ? "Gerechnet hast du in " +
                                           std::string(einheitenzeichen(*einheit)) +
                                           ", also heißt das Ergebnis " + text(f.richtig) + "."
                                     : text(Groesse{antwort.wert, *einheit}) + " sind " +
                                           text(f.richtig) + ", nicht " + geschrieben + ".";
        return urteilMit(Urteil::Falsch, {Fehlerart::EinheitNichtUmgerechnet},
                         "Leider falsch. Einheit nicht umgerechnet: " + satz,
                         abzweig(loesung, {Fehlerart::EinheitNichtUmgerechnet}));
    }
    if (verkehrtGerechnet(f, antwort)) {
        const bool teil = f.panel == Panel::TeilVonGroesse;
        const Fehlerart art =
            teil ? Fehlerart::ZaehlerUndNennerVertauscht : Fehlerart::TeilUndGanzesVerwechselt;
        const std::string satz =
            teil ? "Teile durch den Nenner " + zahlAlsText(f.anteil.n) +
                       " und nimm mal den Zähler " + zahlAlsText(f.anteil.z) + ". "
                 : text(f.gegeben) + " ist schon der Teil, " + bruchtext(f.anteil) +
                       " des Ganzen; das Ganze ist größer. ";
        return urteilMit(Urteil::Falsch, {art},
                         "Leider falsch. " +
                             std::string(teil ? "Zähler und Nenner vertauscht: "
                                              : "Teil und Ganzes verwechselt: ") +
                             satz + rechnung(f),
                         abzweig(loesung, {art}));
    }
    const std::string gesucht = f.panel == Panel::TeilVonGroesse
                                    ? f.aufgabe + " sind nicht " + geschrieben + "."
                                    : "Das Ganze ist nicht " + geschrieben + ".";
    return urteilMit(Urteil::Falsch, {}, "Leider falsch. " + gesucht + " " + rechnung(f),
                     ersterSchritt(loesung, {Schrittart::Teilen, Schrittart::Vervielfachen}));
}

// The unit of the result's kind that makes the pupil's number right, the
// result's own first: 45 for 45 min, 3/4 for 3/4 h.
std::optional<Einheit> passendeEinheit(const Groesse& zahl, const Groesse& richtig) {
    if (gleicheGroesse(zahl, richtig)) return zahl.einheit;
    for (const Einheit einheit : AlleEinheiten)
        if (groessenart(einheit) == groessenart(richtig.einheit) &&
            gleicheGroesse({zahl.wert, einheit}, richtig))
            return einheit;
    return std::nullopt;
}

Bewertung einheitVergessen(const Loesung& loesung, const Groessenfall& f, const Groesse& zahl,
                           const std::string& geschrieben) {
    const std::optional<Einheit> einheit = passendeEinheit(zahl, f.richtig);
    const std::string satz = einheit ? "Zu einer Größe gehört ihre Einheit: " + geschrieben + " " +
                                           einheitenzeichen(*einheit) + "."
                                     : "Zu einer Größe gehört ihre Einheit. " + rechnung(f);
    return urteilMit(Urteil::Falsch, {Fehlerart::EinheitVergessen},
                     "Leider falsch. Einheit vergessen: " + satz,
                     abzweig(loesung, {Fehlerart::EinheitVergessen}));
}

Bewertung richtigOderFast(const Groessenfall& f, const Groesse& antwort,
                          const std::string& geschrieben) {
    if (kuerzungszahl(antwort.wert.z, antwort.wert.n) > 1)
        return urteilMit(Urteil::FastRichtig, {Fehlerart::NichtGekuerzt},
                         "Fast richtig: nicht vollständig gekürzt. Gekürzt heißt es " +
                             text(Groesse{gekuerzt(antwort.wert), antwort.einheit}) + ".",
                         -1);
    if (f.panel == Panel::TeilVonGroesse)
        return urteilMit(Urteil::Richtig, {}, "Richtig! " + f.aufgabe + " = " + geschrieben + ".",
                         -1);
    // The part as the task writes it: "1,5 kg sind 1/2 von 3 kg".
    const std::string_view ganzes = " des Ganzen";
    const std::string teil = f.aufgabe.ends_with(ganzes)
                                 ? f.aufgabe.substr(0, f.aufgabe.size() - ganzes.size())
                                 : text(f.gegeben) + " sind " + bruchtext(f.anteil);
    return urteilMit(Urteil::Richtig, {}, "Richtig! " + teil + " von " + geschrieben + ".", -1);
}

}  // namespace

Bewertung bewerteGroessenaufgabe(const Loesung& loesung, const Antwort& antwort,
                                 MeinParserXY_Math::TermEngine& engine) {
    if (!loesung.hatErgebnis) return nichtPruefbar(loesung);
    const std::optional<Groessenwerte> werte = groessenwerte(loesung.aufgabe, engine);
    if (!werte) return nichtPruefbar(loesung);
    if (loesung.aufgabe.panel == Panel::AnteilVonGroesse)
        return bewerteAnteil(loesung, *werte, antwort);
    const std::optional<Groesse>& gegeben =
        loesung.aufgabe.panel == Panel::TeilVonGroesse ? werte->ganzes : werte->teil;
    const auto& e = loesung.ergebnis;
    if (!gegeben || !werte->anteil || e.size() < 3) return nichtPruefbar(loesung);

    Groessenfall f;
    f.panel = loesung.aufgabe.panel;
    f.gegeben = *gegeben;
    f.anteil = *werte->anteil;
    f.richtig = {{e[0], e[1]}, static_cast<Einheit>(e[2])};
    f.aufgabe = groessenaufgabeAlsText(loesung);

    const std::string feld = antwort.felder.empty() ? std::string() : antwort.felder[0];
    const std::string geschrieben = ohneRand(feld);
    if (geschrieben.empty())
        return eingabefehlerIm(0,
                               "Trag die Größe mit ihrer Einheit ein, zum Beispiel " +
                                   text(Groesse{{1, 1}, f.richtig.einheit}) + ".",
                               0);
    const Groessenlesung gelesen = liesGroesse(feld);
    if (!gelesen.groesse) {
        const Groessenlesung ohneEinheit =
            liesGroesse(feld + " " + einheitenzeichen(f.richtig.einheit));
        if (ohneEinheit.groesse)
            return einheitVergessen(loesung, f, *ohneEinheit.groesse, geschrieben);
        return eingabefehlerIm(0, gelesen.fehler, gelesen.position);
    }
    const Groesse& g = *gelesen.groesse;
    if (groessenart(g.einheit) != groessenart(f.richtig.einheit))
        return urteilMit(Urteil::Falsch, {},
                         "Leider falsch. Gesucht ist " +
                             std::string(artWort(groessenart(f.richtig.einheit))) + ", aber „" +
                             einheitenzeichen(g.einheit) + "“ misst " +
                             artWort(groessenart(g.einheit)) + ".",
                         -1);
    if (gleicheGroesse(g, f.richtig)) return richtigOderFast(f, g, geschrieben);
    return falsch(loesung, f, g, geschrieben);
}

}  // namespace Rechenweg
