#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BewertungTest.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

TEST_F(BewertungTest, PointsAtTheStepWhereTheWayLeftTheRightOne) {
    struct Abzweig {
        Panel panel;
        std::vector<std::string> aufgabe;
        std::vector<std::string> antwort;
        Schrittart art;
    };
    const Abzweig faelle[] = {
        {Panel::Addieren, {"1", "2", "1", "3"}, {"2", "5"}, Schrittart::Hauptnenner},
        {Panel::Addieren, {"1", "2", "1", "3"}, {"7", "6"}, Schrittart::Zusammenfassen},
        {Panel::Multiplizieren, {"2", "3", "4", "5"}, {"10", "12"}, Schrittart::Multiplizieren},
        {Panel::Dividieren, {"2", "3", "4", "5"}, {"8", "15"}, Schrittart::Kehrwert},
        {Panel::Kuerzen, {"4", "8"}, {"1", "8"}, Schrittart::Kuerzen},
        {Panel::Erweitern, {"3", "4", "8"}, {"7"}, Schrittart::Erweiterungszahl},
        {Panel::GemischtZuBruch, {"2", "3", "4"}, {"5", "4"}, Schrittart::Umwandeln},
        {Panel::BruchZuGemischt, {"11", "4"}, {"1", "7", "4"}, Schrittart::Umwandeln},
        {Panel::Multiplizieren, {"2", "3", "3", "4"}, {"6", "12"}, Schrittart::Kreuzkuerzen},
        {Panel::Kuerzen, {"12", "18"}, {"4", "6"}, Schrittart::Kuerzen},
        // No pattern: the step that forms the result.
        {Panel::Addieren, {"1", "2", "1", "3"}, {"7", "9"}, Schrittart::Zusammenfassen},
        {Panel::Term, {"1+2*3"}, {"9", "1"}, Schrittart::Termschritt},
        {Panel::Term, {"1+2*3"}, {"8", "1"}, Schrittart::Termschritt},
        {Panel::Addieren, {"5", "6", "7", "-10"}, {"23", "15"}, Schrittart::Vorzeichen},
        {Panel::Multiplizieren, {"2", "3", "4", "5"}, {"22", "15"}, Schrittart::Multiplizieren},
        {Panel::Addieren, {"1", "2", "1", "3"}, {"1", "6"}, Schrittart::Hauptnenner},
        {Panel::Dividieren, {"2", "3", "4", "5"}, {"-2", "15"}, Schrittart::Kehrwert},
        {Panel::Kuerzen, {"12", "18"}, {"12", "18"}, Schrittart::Kuerzen},
        {Panel::Kuerzen, {"12", "18"}, {"24", "36"}, Schrittart::Kuerzen},
        {Panel::GemischtZuBruch, {"3", "4", "8"}, {"3", "1", "2"}, Schrittart::Umwandeln},
        {Panel::BruchZuGemischt, {"11", "4"}, {"", "11", "4"}, Schrittart::Umwandeln},
        // Kehrwert has no step of its own; the second pattern names one.
        {Panel::Kuerzen, {"4", "8"}, {"4", "2"}, Schrittart::Kuerzen},
    };
    for (const Abzweig& fall : faelle) {
        SCOPED_TRACE(beschreibung(fall.panel, {fall.aufgabe, fall.antwort, F, {}}));
        const Bewertung bewertung = pruefe(fall.panel, fall.aufgabe, fall.antwort);
        ASSERT_GE(bewertung.schritt, 0) << bewertung.text;
        EXPECT_EQ(loesung_.schritte.at(static_cast<std::size_t>(bewertung.schritt)).art, fall.art)
            << schrittSatz(bewertung);
    }
}

// Only the last addition of 1/2 + 19/126 = 41/63 went wrong in 40/63: the
// verdict marks that step, not the first one in parentheses; an answer no
// slip in the last operation gives marks no step at all.
TEST_F(BewertungTest, TermVerdictMarksOnlyAStepTheAnswerTouches) {
    const std::vector<std::string> aufgabe{"1/2+1/3*(4-5/6)/7"};
    const Bewertung verrechnet = pruefe(Panel::Term, aufgabe, {"40", "63"});
    EXPECT_EQ(verrechnet.fehlerbilder, Labels{ZaehlerVerrechnet});
    ASSERT_GE(verrechnet.schritt, 0);
    EXPECT_EQ(static_cast<std::size_t>(verrechnet.schritt), loesung_.schritte.size() - 1);
    EXPECT_EQ(schrittSatz(verrechnet).rfind("Ausrechnen", 0), 0u) << schrittSatz(verrechnet);
    EXPECT_EQ(pruefe(Panel::Term, aufgabe, {"1", "5"}).schritt, -1);
    EXPECT_EQ(pruefe(Panel::Term, aufgabe, {"1", "0"}).schritt, -1);
}

TEST_F(BewertungTest, RightAnswersPointAtNoStep) {
    EXPECT_EQ(pruefe(Panel::Addieren, {"1", "2", "1", "3"}, {"5", "6"}).schritt, -1);
    EXPECT_EQ(pruefe(Panel::Term, {"1+2*3"}, {"7", "1"}).schritt, -1);
}

std::string alsText(const std::optional<Rechenweg::Bruch>& bruch) {
    if (!bruch) return "-";
    return std::to_string(static_cast<long long>(bruch->z)) + "/" +
           std::to_string(static_cast<long long>(bruch->n));
}

// A wrong answer carries both values for the picture, each as written, the
// sign in front; a right one carries none.
TEST_F(BewertungTest, FalscheAntwortBringtBeideWerteMit) {
    struct Wertefall {
        Panel panel;
        std::vector<std::string> aufgabe;
        std::vector<std::string> antwort;
        std::string richtig;
        std::string schueler;
    };
    const std::vector<Wertefall> faelle = {
        {Panel::Addieren, {"1", "2", "1", "3"}, {"2", "5"}, "5/6", "2/5"},
        {Panel::Addieren, {"1", "2", "1", "3"}, {"4", "10"}, "5/6", "4/10"},
        {Panel::Erweitern, {"3", "4", "20"}, {"14"}, "15/20", "14/20"},
        {Panel::Kuerzen, {"6", "-4"}, {"3", "2"}, "-3/2", "3/2"},
        {Panel::BruchZuGemischt, {"-11", "4"}, {"-2", "1", "4"}, "-11/4", "-9/4"},
        {Panel::Subtrahieren, {"1", "4", "3", "4"}, {"1", "-2"}, "-", "-"},
        {Panel::Addieren, {"1", "2", "1", "3"}, {"5", "6"}, "-", "-"},
    };
    for (const Wertefall& fall : faelle) {
        SCOPED_TRACE(fall.richtig + " / " + fall.schueler);
        const Bewertung bewertung = pruefe(fall.panel, fall.aufgabe, fall.antwort);
        EXPECT_EQ(alsText(bewertung.richtigerBruch), fall.richtig) << bewertung.text;
        EXPECT_EQ(alsText(bewertung.schuelerBruch), fall.schueler) << bewertung.text;
    }
}

}  // namespace
