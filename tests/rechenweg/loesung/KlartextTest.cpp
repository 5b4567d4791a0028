#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Loesungsfall.h"
#include "rechenweg/loesung/Ergebnis.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

TEST(Klartext, AufgabeUndPanelTitel) {
    MeinParserXY_Math::TermEngine engine;
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Addieren, {"3", "4", "2*3", ""}}, engine)),
              "3/4 + (2*3)/?");
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Kuerzen, {"12", "18"}}, engine)), "Kürze 12/18");
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Erweitern, {"3", "4", "8"}}, engine)),
              "Erweitere 3/4 auf den Nenner 8");
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Term, {"1/2+-1/3*3"}}, engine)), "1/2 + (-1/3 · 3)");
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Term, {"1/2+-1/3"}}, engine)), "1/2 + (-1/3)");
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Term, {"1+"}}, engine)), "1+");
    EXPECT_EQ(panelTitel(Panel::GemischtZuBruch), "Gemischte Zahl → Bruch");
    EXPECT_EQ(panelTitel(Panel::BruchZuGemischt), "Bruch → gemischte Zahl");
    EXPECT_EQ(panelTitel(Panel::Term), "Vier Grundrechenarten gemischt");
}

struct Ergebnisfall {
    Panel panel;
    std::vector<std::string> felder;
    std::string ergebnis;
    std::string hauptfenster;  // empty: the main window shows the same form
};

// The result line is the school's form; the main window's other form is
// named in a line of its own after the result.
TEST(Ergebnis, SchulformUndDieFormDesHauptfensters) {
    const std::vector<Ergebnisfall> faelle{
        {Panel::Subtrahieren,
         {"3", "4", "3", "4"},
         "Ergebnis: 0",
         "Im Hauptfenster steht 0/16; das ist dieselbe Zahl."},
        {Panel::Addieren,
         {"5", "6", "7", "-10"},
         "Ergebnis: 2/15",
         "Im Hauptfenster steht -2/-15; das ist derselbe Bruch."},
        {Panel::Dividieren,
         {"2", "3", "-1", "3"},
         "Ergebnis: -2",
         "Im Hauptfenster steht 2/-1; das ist dieselbe Zahl."},
        {Panel::Kuerzen,
         {"2", "-3"},
         "Ergebnis: -2/3",
         "Im Hauptfenster steht 2/-3; das ist derselbe Bruch."},
        {Panel::Kuerzen, {"12", "18"}, "Ergebnis: 2/3", ""},
        {Panel::Kuerzen,
         {"1", "1"},
         "Ergebnis: 1",
         "Im Hauptfenster steht 1/1; das ist dieselbe Zahl."},
        {Panel::BruchZuGemischt,
         {"6", "6"},
         "Ergebnis: 1",
         "Im Hauptfenster steht 1 0/1; das ist dieselbe Zahl."},
        {Panel::BruchZuGemischt, {"-11", "4"}, "Ergebnis: -2 3/4", ""},
        {Panel::BruchZuGemischt,
         {"-5", "7"},
         "Ergebnis: -5/7",
         "Im Hauptfenster steht 0 -5/7; das ist derselbe Bruch."},
        // An expanded fraction keeps its new denominator.
        {Panel::Erweitern, {"3", "4", "8"}, "Ergebnis: 6/8", ""},
        {Panel::Erweitern, {"-3", "-4", "8"}, "Ergebnis: 6/8", ""},
        {Panel::Erweitern,
         {"3", "4", "-8"},
         "Ergebnis: 6/8",
         "Im Hauptfenster steht -6/-8; das ist derselbe Bruch."},
        {Panel::Multiplizieren,
         {"2", "1", "3", "1"},
         "Ergebnis: 6",
         "Im Hauptfenster steht 6/1; das ist dieselbe Zahl."},
        {Panel::Addieren, {"3", "4", "5", "6"}, "Ergebnis: 19/12", ""},
        {Panel::Term,
         {"-2147483648/-1"},
         "Ergebnis: 2147483648",
         "Im Hauptfenster steht -2147483648/-1; das ist dieselbe Zahl."},
        {Panel::Kuerzen,
         {"3", "0"},
         "Kein Ergebnis: Ein Nenner ist 0, durch 0 kann man nicht teilen.",
         ""},
    };
    for (const Ergebnisfall& fall : faelle) {
        MeinParserXY_Math::TermEngine engine;
        const Loesung loesung = loese({fall.panel, fall.felder}, engine);
        SCOPED_TRACE(aufgabeAlsText(loesung));
        EXPECT_EQ(ergebnisAlsText(loesung), fall.ergebnis);
        EXPECT_EQ(hauptfensterSatz(loesung), fall.hauptfenster);
        const std::string text = loesungAlsText(loesung);
        EXPECT_TRUE(text.ends_with(fall.hauptfenster.empty()
                                       ? "\n" + fall.ergebnis
                                       : "\n" + fall.ergebnis + "\n" + fall.hauptfenster))
            << text;
    }
}

// Every negative operand after an operator stands in brackets, in the task
// line as in the steps; the first operand and a term in a field keep theirs.
TEST(Klartext, AufgabeMitNegativenOperandenInKlammern) {
    const std::vector<Fall> faelle{
        {Panel::Subtrahieren, {"-1", "6", "-94", "33"}, "-1/6 - (-94/33)"},
        {Panel::Addieren, {"5", "6", "7", "-10"}, "5/6 + (7/-10)"},
        {Panel::Multiplizieren, {"-1", "-2", "-3", "-4"}, "-1/-2 · (-3/-4)"},
        {Panel::Dividieren, {"1", "2", " -3", "4"}, "1/2 : ( -3/4)"},
        {Panel::Dividieren, {"1", "2", "3", "4"}, "1/2 : 3/4"},
        {Panel::Addieren, {"1", "2", "-2*3", "4"}, "1/2 + (-2*3)/4"},
        {Panel::Kuerzen, {"-6", "8"}, "Kürze -6/8"},
    };
    for (const Fall& fall : faelle) {
        MeinParserXY_Math::TermEngine engine;
        EXPECT_EQ(aufgabeAlsText(loese({fall.panel, fall.felder}, engine)), fall.text);
    }
}

}  // namespace
