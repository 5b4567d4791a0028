#include "rechenweg/loesung/FelderLesen.h"

#include <string>
#include <utility>

#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/FeldLeser.h"
#include "rechenweg/loesung/Vergleichszahl.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {

namespace {

std::string feldwertSatz(const Feld& feld, const std::string& inhalt) {
    std::string satz = std::string(feld.name) + " ausrechnen";
    if (inhalt.find_first_of("/:") != std::string::npos)
        satz += " (ganze Zahlen: beim Teilen fällt der Rest weg)";
    return satz;
}

void feldFehler(Loesung& loesung, const Feld& feld, const std::string& inhalt,
                const Feldwert& gelesen) {
    const std::string name = "\xE2\x80\x9E" + std::string(feld.name) + "\xE2\x80\x9C";
    const Zeile zeile{text(anzeigetext(inhalt))};
    if (feld.nurGanzzahl) {
        scheitert(loesung, zeile, "Im Feld " + name + " ist nur eine ganze Zahl erlaubt",
                  "Fehler!");
    } else if (gelesen.position != 0) {
        const std::string position = std::to_string(gelesen.position);
        // The fields before this one read, so this is the task's first error.
        Eingabefehler satz = ersterEingabefehler(loesung.aufgabe).value();
        scheitert(loesung, satz.vorschlag ? Zeile{text(*satz.vorschlag)} : zeile,
                  std::move(satz.satz), gelesen.meldung + ", Position " + position);
    } else {
        scheitert(loesung, zeile, "Das Feld " + name + " hat keinen Wert (" + gelesen.meldung + ")",
                  gelesen.meldung);
    }
}

}  // namespace

std::optional<std::vector<std::int32_t>> liesFelder(Loesung& loesung,
                                                    MeinParserXY_Math::TermEngine& engine,
                                                    std::span<const Feld> felder) {
    std::vector<std::int32_t> werte;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (feldBleibtUngelesen(loesung.aufgabe, i)) {
            werte.push_back(0);
            continue;
        }
        const std::string inhalt = feldtext(loesung.aufgabe, i);
        const Feldwert gelesen =
            felder[i].nurGanzzahl ? liesGanzzahlfeld(inhalt) : liesTermfeld(engine, inhalt);
        if (!gelesen.gelesen) {
            feldFehler(loesung, felder[i], inhalt, gelesen);
            return std::nullopt;
        }
        if (inhalt != std::to_string(gelesen.wert))
            schritt(loesung, Schrittart::Feldwert,
                    {text(anzeigetext(inhalt)), zeichen(Zeichen::Gleich), zahl(gelesen.wert)},
                    feldwertSatz(felder[i], inhalt));
        werte.push_back(gelesen.wert);
    }
    return werte;
}

}  // namespace Rechenweg
