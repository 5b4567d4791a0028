#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rechenweg/zeilenpruefung/Wegtabelle.h"

namespace {

using namespace Rechenweg;
using namespace Wegtabelle;

TEST_F(WegTest, SumsAndDifferences) {
    const Panel P = Panel::Addieren;
    pruefeTabelle({
        {P,
         halbUndDrittel,
         "1/2 + 1/3\n= 3/6 + 2/6\n= 5/6",
         {{A, ""}, {R, "auf den Hauptnenner 6 gebracht"}, {R, "Zähler addiert"}},
         true,
         "Alles richtig gerechnet."},
        // Several parts on one line, and a line that does not begin with "=".
        {P,
         halbUndDrittel,
         "1/2 + 1/3 = 3/6 + 2/6\n5/6",
         {{A, ""}, {R, "auf den Hauptnenner 6 gebracht"}, {R, "Zähler addiert"}},
         true,
         "Alles richtig gerechnet."},
        {P,
         halbUndDrittel,
         "1/2 + 1/3 = 2/5",
         {{A, ""}, {F, "Zähler und Nenner einzeln gerechnet: erst auf den Hauptnenner 6 bringen"}},
         true,
         "Zeile 1 falsch (Zähler und Nenner einzeln gerechnet); das Ergebnis ist deshalb falsch."},
        {P,
         halbUndDrittel,
         "1/2 + 1/3 = 1/6",
         {{A, ""}, {F, "multipliziert statt addiert: erst auf den Hauptnenner 6 bringen"}},
         true,
         "Zeile 1 falsch (multipliziert statt addiert); das Ergebnis ist deshalb falsch."},
        // Like denominators added, then computed on correctly from the wrong value.
        {P,
         {"1", "4", "1", "4"},
         "1/4 + 1/4\n= 2/8\n= 1/4",
         {{A, ""},
          {F, "Nenner addiert: der Nenner bleibt"},
          {W, "richtig weitergerechnet, gekürzt durch 2"}},
         true,
         "Zeile 2 falsch (Nenner addiert), ab da richtig weitergerechnet; das Ergebnis ist deshalb "
         "falsch."},
        {P,
         {"3", "6", "2", "6"},
         "3/6 + 2/6 = 5/12",
         {{A, ""}, {F, "Nenner addiert: der Nenner bleibt"}},
         true,
         "Zeile 1 falsch (Nenner addiert); das Ergebnis ist deshalb falsch."},
        // The numerators not expanded with their denominators.
        {P,
         halbUndDrittel,
         "1/2 + 1/3 = 1/6 + 1/6 = 2/6 = 1/3",
         {{A, ""},
          {F, "Zähler nicht erweitert: den Zähler mit erweitern"},
          {W, "richtig weitergerechnet, Zähler addiert"},
          {W, "richtig weitergerechnet, gekürzt durch 2"}},
         true,
         "Zeile 1 falsch (Zähler nicht erweitert), ab da richtig weitergerechnet; das Ergebnis ist "
         "deshalb falsch."},
        // One numerator of two not expanded.
        {P,
         halbUndDrittel,
         "1/2 + 1/3 = 3/6 + 1/6 = 4/6 = 2/3",
         {{A, ""},
          {F, "Zähler nicht erweitert: den Zähler mit erweitern"},
          {W, "richtig weitergerechnet, Zähler addiert"},
          {W, "richtig weitergerechnet, gekürzt durch 2"}},
         true,
         "Zeile 1 falsch (Zähler nicht erweitert), ab da richtig weitergerechnet; das Ergebnis ist "
         "deshalb falsch."},
        // One fraction of two expanded wrongly: that fraction's mistake.
        {P,
         halbUndDrittel,
         "1/2 + 1/3 = 3/6 + 3/6",
         {{A, ""}, {F, "Zähler verrechnet: richtig wäre 2/6"}},
         false,
         "Zeile 1 falsch (Zähler verrechnet). Du bist noch nicht fertig: 3/6 + 3/6 kannst du noch "
         "zusammenfassen."},
        // Two wrong steps, each named on its own.
        {P,
         halbUndDrittel,
         "1/2 + 1/3\n= 2/5\n= 1/5",
         {{A, ""},
          {F, "Zähler und Nenner einzeln gerechnet: erst auf den Hauptnenner 6 bringen"},
          {F, "Zähler verrechnet: richtig wäre 2/5"}},
         true,
         "Zeile 2 falsch (Zähler und Nenner einzeln gerechnet), Zeile 3 falsch (Zähler "
         "verrechnet); das Ergebnis ist deshalb falsch."},
        {P,
         halbUndDrittel,
         "1/2 + 1/3 = 3/6 + 2/6",
         {{A, ""}, {R, "auf den Hauptnenner 6 gebracht"}},
         false,
         "Du bist noch nicht fertig: 3/6 + 2/6 kannst du noch zusammenfassen."},
        {P,
         {"1", "6", "1", "3"},
         "1/6 + 1/3 = 1/6 + 2/6 = 3/6",
         {{A, ""}, {R, "auf den Hauptnenner 6 gebracht"}, {R, "Zähler addiert"}},
         true,
         "Richtig gerechnet, aber noch nicht fertig: nicht vollständig gekürzt. Du kannst 3/6 "
         "noch durch 3 kürzen: 1/2.…"},
        // A minus left out of a negative operand.
        {P,
         {"-1", "2", "1", "3"},
         "−1/2 + 1/3 = −3/6 + 2/6 = 5/6",
         {{A, ""},
          {R, "auf den Hauptnenner 6 gebracht"},
          {F, "Vorzeichen nicht beachtet: rechne mit dem Minus"}},
         true,
         "Zeile 1 falsch (Vorzeichen nicht beachtet); das Ergebnis ist deshalb falsch."},
        // The task in another form: the operands swapped, the minus in front.
        {P,
         halbUndDrittel,
         "1/3 + 1/2 = 5/6",
         {{A, ""}, {R, "erweitert und addiert"}},
         true,
         "Alles richtig gerechnet."},
        {P,
         {"1", "-2", "1", "3"},
         "-1/2 + 1/3 = -1/6",
         {{A, ""}, {R, "erweitert und addiert"}},
         true,
         "Alles richtig gerechnet."},
        {Panel::Subtrahieren,
         {"1", "2", "3", "4"},
         "1/2 - 3/4 = 2/4 - 3/4 = 1/4",
         {{A, ""},
          {R, "auf den Hauptnenner 4 gebracht"},
          {F, "Vorzeichenfehler: achte auf das Vorzeichen"}},
         true,
         "Zeile 1 falsch (Vorzeichenfehler); das Ergebnis ist deshalb falsch."},
        {Panel::Subtrahieren,
         {"3", "4", "1", "2"},
         "3/4 - 1/2 = 2/2",
         {{A, ""}, {F, "Zähler und Nenner einzeln gerechnet: erst auf den Hauptnenner 4 bringen"}},
         true,
         "Zeile 1 falsch (Zähler und Nenner einzeln gerechnet); das Ergebnis ist deshalb falsch."},
        {Panel::Subtrahieren,
         {"3", "4", "1", "2"},
         "3/4 − 1/2\n= 3/4 − 2/4\n= 1/4",
         {{A, ""}, {R, "auf den Hauptnenner 4 gebracht"}, {R, "Zähler subtrahiert"}},
         true,
         "Alles richtig gerechnet."},
    });
}

TEST_F(WegTest, ProductsAndQuotients) {
    const Panel M = Panel::Multiplizieren;
    const Panel D = Panel::Dividieren;
    const std::vector<std::string> produkt{"2", "3", "3", "4"};
    const std::vector<std::string> quotient{"3", "4", "1", "8"};
    pruefeTabelle({
        {M,
         produkt,
         "2/3 · 3/4 = 6/12 = 1/2",
         {{A, ""}, {R, "Zähler mal Zähler, Nenner mal Nenner"}, {R, "gekürzt durch 6"}},
         true,
         "Alles richtig gerechnet."},
        {M,
         produkt,
         "2/3 * 3/4 = 1/1 · 1/2 = 1/2",
         {{A, ""}, {R, "über Kreuz gekürzt"}, {R, "Zähler mal Zähler, Nenner mal Nenner"}},
         true,
         "Alles richtig gerechnet."},
        {M,
         produkt,
         "2/3 · 3/4 = 8/9",
         {{A, ""}, {F, "über Kreuz multipliziert: Zähler mal Zähler, Nenner mal Nenner"}},
         true,
         "Zeile 1 falsch (über Kreuz multipliziert); das Ergebnis ist deshalb falsch."},
        {M,
         produkt,
         "2/3 × 3/4\n= 6/4\n= 3/2",
         {{A, ""},
          {F, "Nenner nicht multipliziert: auch die Nenner multiplizieren"},
          {W, "richtig weitergerechnet, gekürzt durch 2"}},
         true,
         "Zeile 2 falsch (Nenner nicht multipliziert), ab da richtig weitergerechnet; das "
         "Ergebnis ist deshalb falsch."},
        {M,
         produkt,
         "2/3 · 3/4 = 17/12",
         {{A, ""}, {F, "addiert statt multipliziert: Zähler mal Zähler, Nenner mal Nenner"}},
         true,
         "Zeile 1 falsch (addiert statt multipliziert); das Ergebnis ist deshalb falsch."},
        {D,
         quotient,
         "3/4 : 1/8 = 3/4 · 8/1 = 24/4 = 6",
         {{A, ""},
          {R, "Kehrwert des zweiten Bruchs"},
          {R, "Zähler mal Zähler, Nenner mal Nenner"},
          {R, "gekürzt durch 4"}},
         true,
         "Alles richtig gerechnet."},
        {D,
         quotient,
         "3/4 : 1/8 = 4/3 · 1/8",
         {{A, ""}, {F, "Kehrwert vom falschen Bruch: nur der zweite Bruch wird umgedreht"}},
         false,
         "Zeile 1 falsch (Kehrwert vom falschen Bruch). Du bist noch nicht fertig: 4/3 · 1/8 "
         "kannst du noch ausrechnen."},
        {D,
         quotient,
         "3/4 : 1/8\n= 4/3 · 1/8\n= 4/24\n= 1/6",
         {{A, ""},
          {F, "Kehrwert vom falschen Bruch: nur der zweite Bruch wird umgedreht"},
          {W, "richtig weitergerechnet, Zähler mal Zähler, Nenner mal Nenner"},
          {W, "richtig weitergerechnet, gekürzt durch 4"}},
         true,
         "Zeile 2 falsch (Kehrwert vom falschen Bruch), ab da richtig weitergerechnet; das "
         "Ergebnis ist deshalb falsch."},
        {D,
         quotient,
         "3/4 : 1/8 = 3/32",
         {{A, ""}, {F, "ohne Kehrwert gerechnet: mit dem Kehrwert des zweiten Bruchs malnehmen"}},
         true,
         "Zeile 1 falsch (ohne Kehrwert gerechnet); das Ergebnis ist deshalb falsch."},
    });
}

}  // namespace
