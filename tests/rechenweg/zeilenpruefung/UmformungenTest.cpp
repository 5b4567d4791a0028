#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rechenweg/zeilenpruefung/Wegtabelle.h"

namespace {

using namespace Rechenweg;
using namespace Wegtabelle;

TEST_F(WegTest, ReducingExpandingAndMixedNumbers) {
    const Panel K_ = Panel::Kuerzen;
    const Panel E = Panel::Erweitern;
    const std::vector<std::string> erweitern{"3", "4", "20"};
    pruefeTabelle({
        {K_,
         {"6", "8"},
         "6/8 = 3/4",
         {{A, ""}, {R, "gekürzt durch 2"}},
         true,
         "Alles richtig gerechnet."},
        {K_,
         {"6", "8"},
         "6/8 = 3/8",
         {{A, ""}, {F, "nur den Zähler gekürzt: Zähler und Nenner durch dieselbe Zahl teilen"}},
         true,
         "Zeile 1 falsch (nur den Zähler gekürzt); das Ergebnis ist deshalb falsch."},
        {K_,
         {"12", "18"},
         "12/18 = 6/9",
         {{A, ""}, {R, "gekürzt durch 2"}},
         true,
         "Richtig gerechnet, aber noch nicht fertig: nicht vollständig gekürzt.…"},
        {K_,
         {"12", "18"},
         "12/18\n= 6/9\n= 2/3",
         {{A, ""}, {R, "gekürzt durch 2"}, {R, "gekürzt durch 3"}},
         true,
         "Alles richtig gerechnet."},
        // The task alone is where the path starts.
        {K_,
         {"6", "8"},
         "6/8",
         {{A, ""}},
         false,
         "Du bist noch nicht fertig: 6/8 kannst du noch kürzen."},
        {K_,
         {"6", "8"},
         "6/8 = 12/16",
         {{A, ""}, {R, "erweitert mit 2"}},
         true,
         "Jede Zeile stimmt, aber das Ergebnis ist so nicht fertig: Du hast erweitert statt "
         "gekürzt…"},
        {E,
         erweitern,
         "3/4 = 15/20",
         {{A, ""}, {R, "erweitert mit 5"}},
         true,
         "Alles richtig gerechnet."},
        {E,
         erweitern,
         "3/4 = 3/20",
         {{A, ""}, {F, "nur den Nenner erweitert: den Zähler mit erweitern"}},
         true,
         "Zeile 1 falsch (nur den Nenner erweitert); das Ergebnis ist deshalb falsch."},
        {E,
         erweitern,
         "3/4 = 19/20",
         {{A, ""},
          {F, "Erweiterungszahl addiert statt multipliziert: mit der Erweiterungszahl malnehmen"}},
         true,
         "Zeile 1 falsch (Erweiterungszahl addiert statt multipliziert); das Ergebnis ist "
         "deshalb falsch."},
        {E,
         erweitern,
         "3/4 = 12/20",
         {{A, ""}, {F, "Zähler verrechnet: richtig wäre 15/20"}},
         true,
         "Zeile 1 falsch (Zähler verrechnet); das Ergebnis ist deshalb falsch."},
        {E,
         erweitern,
         "3/4 = 6/8",
         {{A, ""}, {R, "erweitert mit 2"}},
         false,
         "Du bist noch nicht fertig: 6/8 kannst du noch auf den Nenner 20 erweitern."},
        {Panel::GemischtZuBruch,
         {"2", "3", "4"},
         "2 3/4 = 11/4",
         {{A, ""}, {R, "in einen Bruch umgewandelt"}},
         true,
         "Alles richtig gerechnet."},
        {Panel::GemischtZuBruch,
         {"2", "3", "4"},
         "2 3/4 = 5/4",
         {{A, ""},
          {F, "ganze Zahl nicht mit dem Nenner multipliziert: ganze Zahl mal Nenner plus Zähler"}},
         true,
         "Zeile 1 falsch (ganze Zahl nicht mit dem Nenner multipliziert); das Ergebnis ist "
         "deshalb falsch."},
        // The minus of a mixed number given to the whole number alone.
        {Panel::GemischtZuBruch,
         {"-2", "3", "4"},
         "−2 3/4 = −2 + 3/4 = −5/4",
         {{A, ""},
          {F,
           "Vorzeichen der gemischten Zahl nicht beachtet: das Minus gilt für die ganze Zahl "
           "und den Bruch"},
          {W, "richtig weitergerechnet, erweitert und addiert"}},
         true,
         "Zeile 1 falsch (Vorzeichen der gemischten Zahl nicht beachtet), ab da richtig "
         "weitergerechnet; das Ergebnis ist deshalb falsch."},
        {Panel::GemischtZuBruch,
         {"-2", "3", "4"},
         "−2 3/4\n= −2 − 3/4\n= −8/4 − 3/4\n= −11/4",
         {{A, ""}, {R, ""}, {R, "auf den Hauptnenner 4 gebracht"}, {R, "Zähler subtrahiert"}},
         true,
         "Alles richtig gerechnet."},
        {Panel::BruchZuGemischt,
         {"11", "4"},
         "11/4 = 2 3/4",
         {{A, ""}, {R, "in eine gemischte Zahl umgewandelt"}},
         true,
         "Alles richtig gerechnet."},
        {Panel::BruchZuGemischt,
         {"11", "4"},
         "11/4 = 3 2/4",
         {{A, ""},
          {F,
           "ganze Zahl und Rest vertauscht: das Ergebnis der Division ist die ganze Zahl, der "
           "Rest der Zähler"}},
         true,
         "Zeile 1 falsch (ganze Zahl und Rest vertauscht); das Ergebnis ist deshalb falsch."},
    });
}

}  // namespace
