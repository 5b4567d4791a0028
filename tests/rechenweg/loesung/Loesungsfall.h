#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"

namespace Pruefhilfe {

// A panel's task and a text of its worked solution.
struct Fall {
    Rechenweg::Panel panel;
    std::vector<std::string> felder;
    std::string text;
};

// Each task's worked solution, written out whole, is the case's text.
inline void PruefeFaelle(const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        MeinParserXY_Math::TermEngine engine;
        const Rechenweg::Loesung loesung = Rechenweg::loese({fall.panel, fall.felder}, engine);
        EXPECT_EQ(Rechenweg::loesungAlsText(loesung), fall.text)
            << Rechenweg::aufgabeAlsText(loesung);
    }
}

}  // namespace Pruefhilfe
