#include <gtest/gtest.h>

#include <string>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/zeilenpruefung/Wegtext.h"

namespace {

using namespace Rechenweg;

class WegtextTest : public ::testing::Test {
protected:
    Wegurteil pruefe(Panel panel, const std::vector<std::string>& aufgabe, const std::string& weg) {
        loesung_ = loese({panel, aufgabe}, engine_);
        return pruefeRechenweg(loesung_, weg, {}, engine_);
    }

    MeinParserXY_Math::TermEngine engine_;
    Loesung loesung_;
};

TEST_F(WegtextTest, CorrectedPathHasOnePartPerLineWithSignAndNote) {
    const Wegurteil w =
        pruefe(Panel::Addieren, {"1", "4", "1", "4"}, "1/4 + 1/4 = 2/8\n= 1/4\n= 1/");
    ASSERT_EQ(w.urteile.size(), 4u);
    const std::string text = wegAlsText(w);
    EXPECT_EQ(text,
              "1/4 + 1/4\n"
              "= 2/8   \xE2\x9C\x97 Nenner addiert: der Nenner bleibt\n"
              "= 1/4   \xE2\x9C\x93 richtig weitergerechnet, gekürzt durch 2\n"
              "= 1/   \xE2\x9C\x97 nicht lesbar: " +
                  w.urteile[3].notiz + "\n" + w.zusammenfassung);
}

TEST_F(WegtextTest, SpokenPartReadsBothSidesTheMarkAndTheNote) {
    const Wegurteil w =
        pruefe(Panel::Addieren, {"1", "2", "1", "3"}, "1/2 + 1/3 = 3/6 + 2/6\n= 5/12\n= 3/");
    ASSERT_EQ(w.urteile.size(), 4u);
    EXPECT_EQ(sprichTeil(w, 0, Sprechweise::Schule),
              "Zeile 1: Aufgabe: ein halb plus ein Drittel.");
    EXPECT_EQ(sprichTeil(w, 2, Sprechweise::Schule),
              "Zeile 2: drei Sechstel plus zwei Sechstel gleich fünf Zwölftel. Falsch: Nenner "
              "addiert, der Nenner bleibt.");
    EXPECT_TRUE(sprichTeil(w, 3, Sprechweise::Schule).starts_with("Zeile 3: nicht lesbar. "));
    EXPECT_EQ(sprichTeil(w, 4, Sprechweise::Schule), "");
    const std::string ganz = sprichWeg(w, Sprechweise::Schule);
    EXPECT_TRUE(ganz.find(sprichTeil(w, 2, Sprechweise::Schule)) != std::string::npos);
    EXPECT_TRUE(ganz.ends_with("das Ergebnis ist deshalb falsch. Zeile drei ist nicht lesbar."))
        << ganz;
}

TEST_F(WegtextTest, SpokenFolgefehlerAndRightStep) {
    const Wegurteil w =
        pruefe(Panel::Multiplizieren, {"2", "3", "3", "4"}, "2/3 · 3/4 = 6/4 = 3/2");
    ASSERT_EQ(w.urteile.size(), 3u);
    EXPECT_EQ(sprichTeil(w, 2, Sprechweise::Schule),
              "Zeile 1: sechs Viertel gleich drei Halbe. Richtig weitergerechnet, gekürzt durch "
              "zwei.");
}

}  // namespace
