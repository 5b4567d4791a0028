#include "rechenweg/loesung/Groessenfelder.h"

#include <cctype>
#include <span>
#include <string_view>

#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/FeldLeser.h"
#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/Groessenzeile.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {

namespace mp = MeinParserXY_Math;

namespace {

enum class Feldart { Zaehler, Nenner, Ganzes, Teil };

struct Groessenfeld {
    std::string_view name;
    Feldart art;
};

std::span<const Groessenfeld> groessenfelder(Panel panel) {
    static constexpr Groessenfeld teilVon[] = {
        {"Zähler", Feldart::Zaehler}, {"Nenner", Feldart::Nenner}, {"Größe", Feldart::Ganzes}};
    static constexpr Groessenfeld ganzesAus[] = {
        {"Teil", Feldart::Teil}, {"Zähler", Feldart::Zaehler}, {"Nenner", Feldart::Nenner}};
    static constexpr Groessenfeld anteilVon[] = {{"Teil", Feldart::Teil},
                                                 {"Ganzes", Feldart::Ganzes}};
    switch (panel) {
        case Panel::TeilVonGroesse:
            return teilVon;
        case Panel::GanzesAusTeil:
            return ganzesAus;
        case Panel::AnteilVonGroesse:
            return anteilVon;
        default:
            return {};
    }
}

std::string inAnfuehrung(std::string_view name) {
    return "\xE2\x80\x9E" + std::string(name) + "\xE2\x80\x9C";
}

std::string alsSatz(std::string text) {
    if (!text.ends_with('.')) text += '.';
    return text;
}

// A number field as the panels read it.
std::optional<Groessenfeldfehler> liesZahlfeld(mp::TermEngine& engine, const std::string& inhalt,
                                               std::string_view name,
                                               std::vector<Schritt>& schritte, Gross& wert) {
    const Feldwert gelesen = liesTermfeld(engine, inhalt);
    const Zeile zeile{text(anzeigetext(inhalt))};
    if (gelesen.position != 0) {
        bool usesVar2 = false;
        const mp::CompileError art = mp::Compile(engine, inhalt, "X", "Y", usesVar2);
        const Eingabefehler fehler = eingabefehler(inhalt, art, gelesen.position, name);
        return Groessenfeldfehler{fehler.vorschlag ? Zeile{text(*fehler.vorschlag)} : zeile,
                                  fehler.satz, alsSatz(eingabefehlerText(fehler))};
    }
    if (!gelesen.gelesen) {
        const std::string satz =
            "Das Feld " + inAnfuehrung(name) + " hat keinen Wert (" + gelesen.meldung + ")";
        return Groessenfeldfehler{zeile, satz, alsSatz(satz)};
    }
    if (inhalt != std::to_string(gelesen.wert)) {
        std::string satz = std::string(name) + " ausrechnen";
        if (inhalt.find_first_of("/:") != std::string::npos)
            satz += " (ganze Zahlen: beim Teilen fällt der Rest weg)";
        schritte.push_back(
            {Schrittart::Feldwert,
             {text(anzeigetext(inhalt)), zeichen(Zeichen::Gleich), zahl(gelesen.wert)},
             std::move(satz)});
    }
    wert = gelesen.wert;
    return std::nullopt;
}

std::optional<Groessenfeldfehler> liesGroessenfeld(const std::string& inhalt, std::string_view name,
                                                   std::optional<Groesse>& groesse) {
    const Groessenlesung gelesen = liesGroesse(inhalt);
    if (!gelesen.groesse) {
        const std::string satz = ohneRand(inhalt).empty()
                                     ? "Das Feld " + inAnfuehrung(name) + " ist leer"
                                     : "Im Feld " + inAnfuehrung(name) + ": " + gelesen.fehler;
        // The step's sentence is followed by its row.
        const std::string ohnePunkt = satz.ends_with('.') ? satz.substr(0, satz.size() - 1) : satz;
        return Groessenfeldfehler{{text(inhalt)}, ohnePunkt, alsSatz(satz)};
    }
    groesse = gelesen.groesse;
    return std::nullopt;
}

}  // namespace

Groessenfelder liesGroessenfelder(const Aufgabe& aufgabe, mp::TermEngine& engine) {
    Groessenfelder felder;
    Gross z = 0;
    Gross n = 1;
    const auto liste = groessenfelder(aufgabe.panel);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const std::string inhalt = feldtext(aufgabe, i);
        const Groessenfeld& feld = liste[i];
        switch (feld.art) {
            case Feldart::Zaehler:
                felder.fehler = liesZahlfeld(engine, inhalt, feld.name, felder.schritte, z);
                break;
            case Feldart::Nenner:
                felder.fehler = liesZahlfeld(engine, inhalt, feld.name, felder.schritte, n);
                if (!felder.fehler) felder.anteil = Bruch{z, n};
                break;
            case Feldart::Ganzes:
                felder.fehler = liesGroessenfeld(inhalt, feld.name, felder.ganzes);
                break;
            case Feldart::Teil:
                felder.fehler = liesGroessenfeld(inhalt, feld.name, felder.teil);
                break;
        }
        if (felder.fehler) break;
    }
    return felder;
}

std::string ohneRand(std::string_view text) {
    static constexpr std::string_view Leere[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (const std::string_view leer : Leere) {
            if (text.starts_with(leer)) {
                text.remove_prefix(leer.size());
                weiter = true;
            }
            if (text.ends_with(leer)) {
                text.remove_suffix(leer.size());
                weiter = true;
            }
        }
    }
    return std::string(text);
}

bool istKommazahl(const std::string& feldtext) {
    return feldtext.find_first_of(",.") != std::string::npos;
}

Zeile getippteGroesse(const std::string& feldtext, const Groesse& gelesen) {
    if (!istKommazahl(feldtext)) return groessenzeile(gelesen);
    const std::string getippt = ohneRand(feldtext);
    std::size_t ende = 0;
    while (ende < getippt.size() && (std::isdigit(static_cast<unsigned char>(getippt[ende])) ||
                                     getippt[ende] == ',' || getippt[ende] == '.'))
        ++ende;
    return {text(getippt.substr(0, ende)), text(ohneRand(getippt.substr(ende)))};
}

}  // namespace Rechenweg
