#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/sprache/Vorlesetext.h"

namespace {

using namespace Rechenweg;

struct Ergebnisfall {
    Panel panel;
    std::vector<std::string> felder;
    bool hauptfensterzeile;  // the main window shows another form
    std::string gesprochen;  // the result line read out; empty: not looked at
};

// The result line is read out after the steps, in the school's form; the
// line about the main window's form follows it and shows no step.
TEST(Vorlesezeilen, ErgebnisUndDieFormDesHauptfensters) {
    const std::vector<Ergebnisfall> faelle{
        {Panel::Subtrahieren, {"3", "4", "3", "4"}, true, "Ergebnis: null"},
        {Panel::Addieren, {"5", "6", "7", "-10"}, true, "Ergebnis: zwei Fünfzehntel"},
        {Panel::Dividieren, {"2", "3", "-1", "3"}, true, "Ergebnis: minus zwei"},
        {Panel::Kuerzen, {"2", "-3"}, true, "Ergebnis: minus zwei Drittel"},
        {Panel::Kuerzen, {"12", "18"}, false, "Ergebnis: zwei Drittel"},
        {Panel::Kuerzen, {"1", "1"}, true, "Ergebnis: eins"},
        {Panel::BruchZuGemischt, {"6", "6"}, true, "Ergebnis: eins"},
        {Panel::BruchZuGemischt, {"-11", "4"}, false, "Ergebnis: minus zwei und drei Viertel"},
        {Panel::BruchZuGemischt, {"-5", "7"}, true, "Ergebnis: minus fünf Siebtel"},
        // An expanded fraction keeps its new denominator.
        {Panel::Erweitern, {"3", "4", "8"}, false, "Ergebnis: sechs Achtel"},
        {Panel::Erweitern, {"-3", "-4", "8"}, false, "Ergebnis: sechs Achtel"},
        {Panel::Erweitern, {"3", "4", "-8"}, true, "Ergebnis: sechs Achtel"},
        {Panel::Multiplizieren, {"2", "1", "3", "1"}, true, "Ergebnis: sechs"},
        {Panel::Addieren, {"3", "4", "5", "6"}, false, "Ergebnis: neunzehn Zwölftel"},
        {Panel::Term, {"-2147483648/-1"}, true, ""},
        {Panel::Kuerzen, {"3", "0"}, false, ""},
    };
    for (const Ergebnisfall& fall : faelle) {
        MeinParserXY_Math::TermEngine engine;
        const Loesung loesung = loese({fall.panel, fall.felder}, engine);
        SCOPED_TRACE(aufgabeAlsText(loesung));
        const std::vector<Vorlesezeile> gelesen = vorlesezeilen(loesung, "", Sprechweise::Schule);
        const std::size_t ergebnis = loesung.schritte.size();
        ASSERT_EQ(gelesen.size(), ergebnis + (fall.hauptfensterzeile ? 2 : 1));
        if (!fall.gesprochen.empty()) {
            EXPECT_EQ(gelesen[ergebnis].text, fall.gesprochen);
        }
        if (fall.hauptfensterzeile) {
            EXPECT_EQ(gelesen.back().schritt, -1);
        }
    }
    MeinParserXY_Math::TermEngine engine;
    EXPECT_EQ(vorlesezeilen(loese({Panel::Addieren, {"5", "6", "7", "-10"}}, engine), "Richtig!",
                            Sprechweise::Schule)
                  .end()[-2]
                  .text,
              "Im Hauptfenster steht minus zwei durch minus fünfzehn; das ist derselbe Bruch.");
}

}  // namespace
