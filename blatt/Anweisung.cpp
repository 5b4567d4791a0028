#include "blatt/Anweisung.h"

#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/Zahltext.h"

namespace Blatt {

namespace {

using Rechenweg::Panel;

std::string neuerNenner(const Rechenweg::Loesung& loesung) {
    if (loesung.hatErgebnis && loesung.ergebnis.size() == 2)
        return Rechenweg::zahlAlsText(loesung.ergebnis[1]);
    const std::string feld = Rechenweg::anzeigetext(Rechenweg::feldtext(loesung.aufgabe, 2));
    const std::size_t anfang = feld.find_first_not_of(" \t");
    if (anfang == std::string::npos) return "?";
    return feld.substr(anfang, feld.find_last_not_of(" \t") - anfang + 1);
}

}  // namespace

std::string anweisung(const Rechenweg::Loesung& loesung) {
    switch (loesung.aufgabe.panel) {
        case Panel::Kuerzen:
            return "Kürze:";
        case Panel::Erweitern:
            return "Erweitere auf " + neuerNenner(loesung) + ":";
        case Panel::GemischtZuBruch:
            return "Schreibe als Bruch:";
        case Panel::BruchZuGemischt:
            return "Schreibe als gemischte Zahl:";
        case Panel::Addieren:
            return "Addiere:";
        case Panel::Subtrahieren:
            return "Subtrahiere:";
        case Panel::Multiplizieren:
            return "Multipliziere:";
        case Panel::Dividieren:
            return "Dividiere:";
        case Panel::Term:
            return "Berechne:";
        case Panel::Vergleichen:
            return "Setze <, = oder > ein:";
        case Panel::Ordnen:
            return "Ordne der Größe nach, mit dem kleinsten Bruch zuerst:";
        case Panel::TeilVonGroesse:
            return "Berechne den Bruchteil:";
        case Panel::GanzesAusTeil:
            return "Bestimme das Ganze:";
        case Panel::AnteilVonGroesse:
            return "Welcher Bruchteil ist das?";
    }
    return {};
}

}  // namespace Blatt
