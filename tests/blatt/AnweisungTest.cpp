#include <gtest/gtest.h>

#include <string>

#include "blatt/Anweisung.h"
#include "rechenweg/loesung/Loeser.h"

namespace {

using Rechenweg::Panel;

// The new denominator as the task reads it; as typed where the task has no
// result, as a file may hold it.
TEST(AnweisungTest, ErweiternNenntDenNeuenNenner) {
    MeinParserXY_Math::TermEngine engine;
    struct Fall {
        std::vector<std::string> felder;
        std::string anweisung;
    };
    for (const Fall& fall :
         {Fall{{"3", "4", "20"}, "Erweitere auf 20:"}, Fall{{"-3", "4", "-8"}, "Erweitere auf -8:"},
          Fall{{"3", "4", " 10 "}, "Erweitere auf 10:"},
          Fall{{"3", "0", "12"}, "Erweitere auf 12:"}}) {
        SCOPED_TRACE(fall.felder[2]);
        const Rechenweg::Loesung loesung =
            Rechenweg::loese({Panel::Erweitern, fall.felder}, engine);
        EXPECT_EQ(Blatt::anweisung(loesung), fall.anweisung);
    }
}

}  // namespace
