#include "blatt/Feldpruefung.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/Compiler.h"
#include "engine/IntegerText.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Groesse.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/FeldLeser.h"
#include "rechenweg/loesung/Felder.h"

namespace Blatt {

namespace mp = MeinParserXY_Math;

namespace {

constexpr std::string_view GroessteZahl = "2147483647";

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

bool istTeilEinesNamens(char c) {
    return istZiffer(c) || c == '$' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Where the decimal number begins (1-based) that the error at fehlerstelle
// lies in or right behind, when it does not fit into 32 bits: the engine
// stops reading such a number and reports the digit after, e.g. "Operator
// erwartet" at the tenth of sixty 9s.
std::optional<std::int32_t> zuGrosseZahl(std::string_view text, std::int32_t fehlerstelle) {
    for (std::size_t i = 0; i < text.size();) {
        if (!istZiffer(text[i]) || (i > 0 && istTeilEinesNamens(text[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t ende = i;
        while (ende < text.size() && istZiffer(text[ende])) ++ende;
        const auto anfang = static_cast<std::int32_t>(i + 1);
        if (fehlerstelle >= anfang && fehlerstelle <= static_cast<std::int32_t>(ende) + 1) {
            std::string_view ziffern = text.substr(i, ende - i);
            ziffern.remove_prefix(std::min(ziffern.find_first_not_of('0'), ziffern.size()));
            const bool zuGross = ziffern.size() > GroessteZahl.size() ||
                                 (ziffern.size() == GroessteZahl.size() && ziffern > GroessteZahl);
            if (zuGross) return anfang;
            return std::nullopt;
        }
        i = ende;
    }
    return std::nullopt;
}

std::string zuGrossText(std::int32_t position) {
    return "Fehler an Position " + std::to_string(position) +
           ": Zahl zu groß, Zahlenbereich überschritten";
}

std::string grund(const std::string& text, const Rechenweg::Feldwert& gelesen, bool nurGanzzahl) {
    const std::int32_t fehlerstelle = nurGanzzahl ? mp::ScanneZahl(text).stopPos : gelesen.position;
    if (const auto zahl = zuGrosseZahl(text, fehlerstelle)) return zuGrossText(*zahl);
    if (nurGanzzahl) return "nur eine ganze Zahl ist erlaubt";
    if (gelesen.position != 0)
        return "Fehler an Position " + std::to_string(gelesen.position) + ": " + gelesen.meldung;
    return gelesen.meldung;
}

std::optional<std::string> termfehler(const std::string& term, mp::TermEngine& engine) {
    if (term.empty()) return "Der Term ist leer";
    bool usesVar2 = false;
    const mp::CompileError fehler = mp::Compile(engine, term, "x", "y", usesVar2);
    if (engine.ErrPos == 0) return std::nullopt;
    const auto zahl = zuGrosseZahl(term, engine.ErrPos);
    return "Der Term lässt sich nicht lesen (" +
           (zahl ? zuGrossText(*zahl)
                 : "Fehler an Position " + std::to_string(engine.ErrPos) + ": " +
                       std::string(mp::fehlerText(fehler))) +
           ")";
}

std::string nichtLesbar(std::string_view name, const std::string& grund) {
    return "Das Feld \xE2\x80\x9E" + std::string(name) + "\xE2\x80\x9C lässt sich nicht lesen (" +
           grund + ")";
}

bool leer(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// The fields of a task with quantities: each quantity read by liesGroesse,
// each number as the other kinds' numbers.
std::optional<std::string> groessenfehler(const Rechenweg::Aufgabe& aufgabe,
                                          mp::TermEngine& engine) {
    for (std::size_t i = 0; i < Rechenweg::feldanzahl(aufgabe.panel); ++i) {
        const std::string text = Rechenweg::feldtext(aufgabe, i);
        const char* name = groessenfeldname(aufgabe.panel, i);
        if (istGroessenfeld(aufgabe.panel, i)) {
            const Rechenweg::Groessenlesung gelesen = Rechenweg::liesGroesse(text);
            if (!gelesen.groesse)
                return nichtLesbar(name, gelesen.position != 0
                                             ? "Fehler an Position " +
                                                   std::to_string(gelesen.position) + ": " +
                                                   gelesen.fehler
                                             : gelesen.fehler);
            continue;
        }
        const Rechenweg::Feldwert gelesen = Rechenweg::liesTermfeld(engine, text);
        if (!gelesen.gelesen) return nichtLesbar(name, grund(text, gelesen, false));
    }
    return std::nullopt;
}

}  // namespace

bool istGroessenfeld(Rechenweg::Panel panel, std::size_t i) {
    switch (panel) {
        case Rechenweg::Panel::TeilVonGroesse:
            return i == 2;
        case Rechenweg::Panel::GanzesAusTeil:
            return i == 0;
        case Rechenweg::Panel::AnteilVonGroesse:
            return i < 2;
        default:
            return false;
    }
}

const char* groessenfeldname(Rechenweg::Panel panel, std::size_t i) {
    switch (panel) {
        case Rechenweg::Panel::TeilVonGroesse:
            return i == 0 ? "Zähler" : i == 1 ? "Nenner" : "Größe";
        case Rechenweg::Panel::GanzesAusTeil:
            return i == 0 ? "Teil" : i == 1 ? "Zähler" : "Nenner";
        case Rechenweg::Panel::AnteilVonGroesse:
            return i == 0 ? "Teil" : "Ganzes";
        default:
            return "";
    }
}

std::optional<std::string> feldfehler(const Rechenweg::Aufgabe& aufgabe, mp::TermEngine& engine) {
    if (aufgabe.panel == Rechenweg::Panel::Term)
        return termfehler(Rechenweg::feldtext(aufgabe, 0), engine);
    if (Rechenweg::istGroessenaufgabe(aufgabe.panel)) return groessenfehler(aufgabe, engine);
    const bool vergleich = Rechenweg::istWeitereAufgabe(aufgabe.panel);
    const auto felder = Rechenweg::aufgabenfelder(aufgabe.panel);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const std::string text = Rechenweg::feldtext(aufgabe, i);
        if (vergleich && felder[i].nurGanzzahl && leer(text)) {
            const bool ausgelassen = aufgabe.panel == Rechenweg::Panel::Ordnen &&
                                     leer(Rechenweg::feldtext(aufgabe, i + 1)) &&
                                     leer(Rechenweg::feldtext(aufgabe, i + 2));
            if (ausgelassen) i += 2;
            continue;
        }
        const Rechenweg::Feldwert gelesen = felder[i].nurGanzzahl
                                                ? Rechenweg::liesGanzzahlfeld(text)
                                                : Rechenweg::liesTermfeld(engine, text);
        if (!gelesen.gelesen)
            return nichtLesbar(felder[i].name, grund(text, gelesen, felder[i].nurGanzzahl));
    }
    return std::nullopt;
}

std::optional<std::string> ablehnung(const Rechenweg::Aufgabe& aufgabe, mp::TermEngine& engine) {
    if (std::optional<std::string> fehler = feldfehler(aufgabe, engine)) return fehler;
    const Rechenweg::Loesung loesung = Rechenweg::loese(aufgabe, engine);
    if (loesung.hatErgebnis) return std::nullopt;
    return keinErgebnisText(loesung.grund);
}

std::string keinErgebnisText(const std::string& grund) {
    return "Die Aufgabe hat kein Ergebnis. " + Rechenweg::grundAlsSatz(grund);
}

}  // namespace Blatt
