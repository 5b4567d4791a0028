#include "blatt/Feldpruefung.h"

#include "engine/Compiler.h"
#include "rechenweg/Ergebnis.h"
#include "rechenweg/Loeser.h"
#include "rechenweg/FeldLeser.h"
#include "rechenweg/Felder.h"

namespace Blatt {

namespace mp = MeinParserXY_Math;

namespace {

std::string grund(const Rechenweg::Feldwert& gelesen, bool nurGanzzahl) {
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
    return "Der Term lässt sich nicht lesen (Fehler an Position " + std::to_string(engine.ErrPos) +
           ": " + std::string(mp::fehlerText(fehler)) + ")";
}

}  // namespace

std::optional<std::string> feldfehler(const Rechenweg::Aufgabe& aufgabe, mp::TermEngine& engine) {
    if (aufgabe.panel == Rechenweg::Panel::Term)
        return termfehler(Rechenweg::feldtext(aufgabe, 0), engine);
    const auto felder = Rechenweg::aufgabenfelder(aufgabe.panel);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const std::string text = Rechenweg::feldtext(aufgabe, i);
        const Rechenweg::Feldwert gelesen = felder[i].nurGanzzahl
                                                ? Rechenweg::liesGanzzahlfeld(text)
                                                : Rechenweg::liesTermfeld(engine, text);
        if (!gelesen.gelesen)
            return "Das Feld \xE2\x80\x9E" + std::string(felder[i].name) +
                   "\xE2\x80\x9C lässt sich nicht lesen (" + grund(gelesen, felder[i].nurGanzzahl) +
                   ")";
    }
    return std::nullopt;
}

std::optional<std::string> ablehnung(const Rechenweg::Aufgabe& aufgabe, mp::TermEngine& engine) {
    if (std::optional<std::string> fehler = feldfehler(aufgabe, engine)) return fehler;
    const Rechenweg::Loesung loesung = Rechenweg::loese(aufgabe, engine);
    if (loesung.hatErgebnis) return std::nullopt;
    return "Die Aufgabe hat kein Ergebnis. " + Rechenweg::grundAlsSatz(loesung.grund);
}

}  // namespace Blatt
