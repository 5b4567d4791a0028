#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BewertungTest.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

// An answer field holds one whole number: nothing is judged that was not
// read as exactly the numbers typed.
TEST_F(BewertungTest, AnswerFieldHoldsOneWholeNumber) {
    struct Eingabe {
        std::vector<std::string> antwort;
        int feld;
        std::int32_t position;
        std::string text;
    };
    const Eingabe faelle[] = {
        {{"", "5/2", "3"}, 1, 2, "Im Feld Zähler steht „/“ – hier gehört nur eine ganze Zahl hin."},
        {{"", "X+2", "3"}, 1, 1, "Im Feld Zähler steht „X“ – hier gehört nur eine ganze Zahl hin."},
        {{"", "2,5", "3"}, 1, 2, "Im Feld Zähler steht „,“ – hier gehört nur eine ganze Zahl hin."},
        {{"", "2", "3·1"}, 2, 2, "Im Feld Nenner steht „·“ – hier gehört nur eine ganze Zahl hin."},
        {{"1½", "2", "3"},
         0,
         2,
         "Im Feld ganze Zahl steht „½“ – hier gehört nur eine ganze Zahl hin."},
        {{"", "1 2", "3"},
         1,
         2,
         "Im Feld Zähler steht ein Leerzeichen in der Zahl – hier gehört nur eine ganze Zahl "
         "hin."},
        {{"", "-", "3"},
         1,
         1,
         "Im Feld Zähler steht nur ein Vorzeichen – hier gehört eine ganze Zahl hin."},
        {{"", "2147483649", "3"},
         1,
         0,
         "Die Zahl im Feld Zähler ist zu groß – erlaubt ist höchstens 2147483648."},
        {{"", "-99999999999999999999999", "3"},
         1,
         0,
         "Die Zahl im Feld Zähler ist zu klein – erlaubt ist mindestens -2147483648."},
        {{"", "", "3"}, 1, 0, "Im Feld Zähler fehlt die Zahl."},
        {{"", "5", ""}, 2, 0, "Trag auch den Nenner ein."},
        {{"6", "5", " "}, 2, 0, "Trag auch den Nenner ein."},
        {{" ", "", ""}, 1, 0, "Trag dein Ergebnis ein."},
    };
    for (const Eingabe& fall : faelle) {
        SCOPED_TRACE(fall.text);
        const Bewertung bewertung = pruefe(Panel::Kuerzen, {"12", "18"}, fall.antwort);
        EXPECT_EQ(bewertung.urteil, Urteil::Eingabefehler);
        EXPECT_EQ(bewertung.feld, fall.feld);
        EXPECT_EQ(bewertung.position, fall.position);
        EXPECT_EQ(bewertung.text, fall.text);
        EXPECT_TRUE(bewertung.fehlerbilder.empty());
    }
    EXPECT_EQ(pruefe(Panel::Erweitern, {"3", "4", "8"}, {""}).text, "Trag dein Ergebnis ein.");
    EXPECT_EQ(pruefe(Panel::Erweitern, {"3", "4", "8"}, {"2*3"}).urteil, Urteil::Eingabefehler);
    // Blanks around the number, a plus sign and the typographic minus are read.
    EXPECT_EQ(pruefe(Panel::Kuerzen, {"-12", "18"},
                     {"",
                      " \xE2\x88\x92"
                      "2 ",
                      "+3"})
                  .urteil,
              Urteil::Richtig);
}

TEST_F(BewertungTest, TaskWithoutResultCannotBeChecked) {
    struct Fall {
        Panel panel;
        std::vector<std::string> felder;
        std::string grund;  // after "Nicht prüfbar: Die Aufgabe hat kein Ergebnis. "
    };
    const std::vector<Fall> aufgaben = {
        {Panel::Kuerzen, {"1", "0"}, "Ein Nenner ist 0, durch 0 kann man nicht teilen."},
        {Panel::Erweitern,
         {"3", "4", "6"},
         "Der neue Nenner ist kein Vielfaches des alten Nenners."},
        {Panel::Dividieren, {"1", "2", "0", "3"}, "Durch 0 kann man nicht teilen."},
        {Panel::Term, {"1+"}, "Am Ende fehlt noch eine Zahl"},
        {Panel::Term, {"1/0"}, "Der Term hat keinen Wert (Division durch Null)."},
        {Panel::Multiplizieren,
         {"65536", "1", "65536", "1"},
         "Das Ergebnis passt nicht in den Zahlenbereich."},
    };
    for (const auto& [panel, felder, grund] : aufgaben) {
        SCOPED_TRACE(felder.front());
        // Even an unreadable answer is not looked at.
        const Bewertung bewertung = pruefe(panel, felder, {"1+", "1"});
        ASSERT_FALSE(loesung_.hatErgebnis);
        EXPECT_EQ(bewertung.urteil, Urteil::NichtPruefbar);
        EXPECT_FALSE(bewertung.grund.empty());
        EXPECT_EQ(bewertung.grund, loesung_.grund);
        EXPECT_EQ(bewertung.text, "Nicht prüfbar: Die Aufgabe hat kein Ergebnis. " + grund);
    }
}

TEST(Antwortfelder, FollowThePanelsResultFields) {
    EXPECT_EQ(antwortfelder(Panel::Erweitern), (Labels{"Zähler"}));
    EXPECT_EQ(antwortfelder(Panel::BruchZuGemischt), (Labels{"ganze Zahl", "Zähler", "Nenner"}));
    EXPECT_EQ(antwortfelder(Panel::Term), (Labels{"ganze Zahl", "Zähler", "Nenner"}));
    EXPECT_EQ(antwortfelder(Panel::Kuerzen), (Labels{"ganze Zahl", "Zähler", "Nenner"}));
}

}  // namespace
