#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loesung.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace Wegtabelle {

using Rechenweg::Marke;

inline constexpr Marke A = Marke::Aufgabe;
inline constexpr Marke R = Marke::Richtig;
inline constexpr Marke W = Marke::Weitergerechnet;
inline constexpr Marke F = Marke::Falsch;
inline constexpr Marke U = Marke::Unlesbar;
inline constexpr Marke K = Marke::KeineAufgabe;

struct Teil {
    Marke marke;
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
