#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loesung.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace Wegtabelle {

using Rechenweg::Teilmarke;

inline constexpr Teilmarke A = Teilmarke::Aufgabe;
inline constexpr Teilmarke R = Teilmarke::Richtig;
inline constexpr Teilmarke W = Teilmarke::Weitergerechnet;
inline constexpr Teilmarke F = Teilmarke::Falsch;
inline constexpr Teilmarke U = Teilmarke::Unlesbar;
inline constexpr Teilmarke K = Teilmarke::KeineAufgabe;

// The mark's name in a failing test's message.
inline const char* markenname(Teilmarke marke) {
    switch (marke) {
        case Teilmarke::Aufgabe:
            return "Aufgabe";
        case Teilmarke::Richtig:
            return "Richtig";
        case Teilmarke::Weitergerechnet:
            return "Weitergerechnet";
        case Teilmarke::Falsch:
            return "Falsch";
        case Teilmarke::Unlesbar:
            return "Unlesbar";
        case Teilmarke::KeineAufgabe:
            return "KeineAufgabe";
    }
    return "";
}

struct Teil {
    Teilmarke marke;
    std::string notiz;  // one ending in "…" is compared up to there
};

// A pupil's path for a task with the mark and note expected for each part.
struct Weg {
    Rechenweg::Panel panel;
    std::vector<std::string> aufgabe;
    std::string weg;
    std::vector<Teil> teile;
    bool fertig;
    std::string zusammenfassung;  // as notiz
};

inline const std::vector<std::string> halbUndDrittel{"1", "2", "1", "3"};

class WegTest : public ::testing::Test {
protected:
    Rechenweg::Wegurteil pruefe(Rechenweg::Panel panel, const std::vector<std::string>& aufgabe,
                                const std::string& weg, const Rechenweg::Antwort& antwort = {});
    void pruefeTabelle(const std::vector<Weg>& wege);

    MeinParserXY_Math::TermEngine engine_;
    Rechenweg::Loesung loesung_;
};

}  // namespace Wegtabelle
