#include "rechenweg/loesung/Felder.h"

#include <string>

namespace Rechenweg {

std::span<const Feld> aufgabenfelder(Panel panel) {
    static constexpr Feld bruch[] = {{"Zähler", false}, {"Nenner", false}};
    static constexpr Feld erweitern[] = {
        {"Zähler", true}, {"Nenner", true}, {"Neuer Nenner", true}};
    static constexpr Feld gemischt[] = {{"Ganze", true}, {"Zähler", false}, {"Nenner", false}};
    static constexpr Feld zweiBrueche[] = {{"Zähler des ersten Bruchs", false},
                                           {"Nenner des ersten Bruchs", false},
                                           {"Zähler des zweiten Bruchs", false},
                                           {"Nenner des zweiten Bruchs", false}};
    static constexpr Feld vergleichen[] = {
        {"Ganze des ersten Bruchs", true},    {"Zähler des ersten Bruchs", false},
        {"Nenner des ersten Bruchs", false},  {"Ganze des zweiten Bruchs", true},
        {"Zähler des zweiten Bruchs", false}, {"Nenner des zweiten Bruchs", false}};
    static constexpr Feld ordnen[] = {
        {"Ganze des 1. Bruchs", true},   {"Zähler des 1. Bruchs", false},
        {"Nenner des 1. Bruchs", false}, {"Ganze des 2. Bruchs", true},
        {"Zähler des 2. Bruchs", false}, {"Nenner des 2. Bruchs", false},
        {"Ganze des 3. Bruchs", true},   {"Zähler des 3. Bruchs", false},
        {"Nenner des 3. Bruchs", false}, {"Ganze des 4. Bruchs", true},
        {"Zähler des 4. Bruchs", false}, {"Nenner des 4. Bruchs", false},
        {"Ganze des 5. Bruchs", true},   {"Zähler des 5. Bruchs", false},
        {"Nenner des 5. Bruchs", false}, {"Ganze des 6. Bruchs", true},
        {"Zähler des 6. Bruchs", false}, {"Nenner des 6. Bruchs", false}};
    switch (panel) {
        case Panel::Vergleichen:
            return vergleichen;
        case Panel::Ordnen:
            return ordnen;
        // Their quantity fields are read by liesGroesse, the number fields
        // by the worker itself.
        case Panel::TeilVonGroesse:
        case Panel::GanzesAusTeil:
        case Panel::AnteilVonGroesse:
            break;
        case Panel::Kuerzen:
        case Panel::BruchZuGemischt:
            return bruch;
        case Panel::Erweitern:
            return erweitern;
        case Panel::GemischtZuBruch:
            return gemischt;
        case Panel::Addieren:
        case Panel::Subtrahieren:
        case Panel::Multiplizieren:
        case Panel::Dividieren:
            return zweiBrueche;
        case Panel::Term:
            break;
    }
    return {};
}

std::string feldtext(const Aufgabe& aufgabe, std::size_t i) {
    return i < aufgabe.felder.size() ? aufgabe.felder[i] : std::string();
}

std::string anzeigetext(std::string_view feldtext) {
    std::string text;
    for (const char c : feldtext) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else if (byte == 0x80) {
            text += "\xEF\xBF\xBD";
        } else {
            // Latin-1 in two UTF-8 bytes.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

}  // namespace Rechenweg
