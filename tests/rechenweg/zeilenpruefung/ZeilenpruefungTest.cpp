#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"
#include "tests/rechenweg/zeilenpruefung/Wegtabelle.h"

namespace {

using namespace Rechenweg;
using namespace Wegtabelle;

TEST_F(WegTest, Terms) {
    const Panel T = Panel::Term;
    pruefeTabelle({
        {T,
         {"1/2+1/3*3"},
         "1/2 + 1/3 · 3 = 5/6 · 3",
         {{A, ""},
          {F, "Punkt vor Strich nicht beachtet: erst mal und geteilt, dann plus und minus"}},
         false,
         "Zeile 1 falsch (Punkt vor Strich nicht beachtet). Du bist noch nicht fertig: 5/6 · 3 "
         "kannst du noch ausrechnen."},
        {T,
         {"1/2+1/3*3"},
         "1/2 + 1/3 · 3\n= 5/6 · 3\n= 15/6\n= 5/2",
         {{A, ""},
          {F, "Punkt vor Strich nicht beachtet: erst mal und geteilt, dann plus und minus"},
          {W, "richtig weitergerechnet, Zähler mal Zähler, Nenner mal Nenner"},
          {W, "richtig weitergerechnet, gekürzt durch 3"}},
         true,
         "Zeile 2 falsch (Punkt vor Strich nicht beachtet), ab da richtig weitergerechnet; das "
         "Ergebnis ist deshalb falsch."},
        {T,
         {"1/2+1/3*3"},
         "1/2 + 1/3 · 3 = 1/2 + 1 = 3/2",
         {{A, ""}, {R, "Punkt vor Strich"}, {R, "erweitert und addiert"}},
         true,
         "Alles richtig gerechnet."},
        {T,
         {"-(2+3/4)"},
         "−(2 + 3/4) = −2 + 3/4",
         {{A, ""},
          {F, "Vorzeichen vor der Klammer nicht beachtet: das Minus gilt für die ganze Klammer"}},
         false,
         "Zeile 1 falsch (Vorzeichen vor der Klammer nicht beachtet). Du bist noch nicht fertig: "
         "−2 + 3/4 kannst du noch zusammenfassen."},
        {T,
         {"(1/2+1/3)*6"},
         "(1/2 + 1/3) · 6 = 1/2 + 2",
         {{A, ""}, {F, "Klammern nicht beachtet: zuerst die Klammer ausrechnen"}},
         false,
         "Zeile 1 falsch (Klammern nicht beachtet). Du bist noch nicht fertig: 1/2 + 2 kannst du "
         "noch zusammenfassen."},
        {T,
         {"1/2+1/3+1/6"},
         "1/2 + 1/3 + 1/6 = 5/6 + 1/6",
         {{A, ""}, {R, "erweitert und addiert"}},
         false,
         "Du bist noch nicht fertig: 5/6 + 1/6 kannst du noch zusammenfassen."},
    });
}

TEST_F(WegTest, FirstPartAndUnreadableParts) {
    const Panel P = Panel::Addieren;
    pruefeTabelle({
        {P,
         halbUndDrittel,
         "3/6 + 2/6 = 5/6",
         {{K, "Schreib zuerst die Aufgabe ab: 1/2 + 1/3."}, {R, "Zähler addiert"}},
         true,
         "Zeile 1: Die Aufgabe fehlt. Sonst alles richtig gerechnet."},
        {P,
         halbUndDrittel,
         "1/2 + 1/4 = 3/4",
         {{K, "Das ist nicht die Aufgabe 1/2 + 1/3."},
          {W, "richtig weitergerechnet, erweitert und addiert"}},
         true,
         "Zeile 1 falsch (nicht die Aufgabe), ab da richtig weitergerechnet; das Ergebnis ist "
         "deshalb falsch."},
        // The next readable part is compared with the last readable one.
        {P,
         halbUndDrittel,
         "1/2 + 1/3\n= 3/\n= 5/6",
         {{A, ""}, {U, "Zeile 2…"}, {R, "erweitert und addiert"}},
         true,
         "Zeile 2 ist nicht lesbar. Sonst alles richtig gerechnet."},
        {P,
         halbUndDrittel,
         "1/2 + 1/3\n= 3/6 + 2/6\n= 5/12\n= 0,5",
         {{A, ""},
          {R, "auf den Hauptnenner 6 gebracht"},
          {F, "Nenner addiert: der Nenner bleibt"},
          {U, "Zeile 4…"}},
         true,
         "Zeile 3 falsch (Nenner addiert); das Ergebnis ist deshalb falsch. Zeile 4 ist nicht "
         "lesbar."},
        {P,
         halbUndDrittel,
         "",
         {},
         false,
         "Du bist noch nicht fertig: Schreib die Aufgabe und deine Rechnung auf."},
        // A task without a result: the path is read, the verdict says why.
        {Panel::Kuerzen,
         {"6", "0"},
         "6/0 = 0",
         {{U, "Zeile 1…"}, {A, ""}},
         true,
         "Nicht prüfbar: Die Aufgabe hat kein Ergebnis.…"},
    });
}

// The window marks the worked solution's own step and draws the pupil's
// value against the right one.
TEST_F(WegTest, WrongStepNamesItsMistakeValuesAndTheSolutionsStep) {
    const Wegurteil w = pruefe(Panel::Addieren, halbUndDrittel, "1/2 + 1/3\n= 3/6 + 2/6\n= 5/12");
    ASSERT_EQ(w.urteile.size(), 3u);
    const auto art = [this](int schritt) {
        return schritt < 0 ? Schrittart::Fehler
                           : loesung_.schritte.at(static_cast<std::size_t>(schritt)).art;
    };
    EXPECT_EQ(art(w.urteile[0].schritt), Schrittart::Aufgabe);
    EXPECT_EQ(art(w.urteile[1].schritt), Schrittart::Erweitern);
    const Teilurteil& falsch = w.urteile[2];
    EXPECT_EQ(art(falsch.schritt), Schrittart::Zusammenfassen);
    EXPECT_EQ(falsch.fehler, Fehlerart::NennerAddiert);
    EXPECT_EQ(falsch.richtigWaere, "5/6");
    ASSERT_TRUE(falsch.richtigerBruch && falsch.schuelerBruch);
    EXPECT_EQ(falsch.richtigerBruch->z, 5);
    EXPECT_EQ(falsch.richtigerBruch->n, 6);
    EXPECT_EQ(falsch.schuelerBruch->z, 5);
    EXPECT_EQ(falsch.schuelerBruch->n, 12);
    EXPECT_EQ(falsch.erklaerung,
              "Nenner addiert: 3/6 + 2/6 ist nicht 5/12. Bei gleichen Nennern bleibt der Nenner "
              "stehen: 5/6.");
    EXPECT_EQ(w.ergebnis.urteil, Urteil::Falsch);

    // Where the solution went another way (it reduced crosswise), the
    // pupil's reduction at the end points at the solution's next step.
    const Wegurteil kreuz =
        pruefe(Panel::Dividieren, {"3", "4", "1", "8"}, "3/4 : 1/8 = 3/4 · 8/1 = 24/4 = 6");
    ASSERT_EQ(kreuz.urteile.size(), 4u);
    EXPECT_EQ(art(kreuz.urteile[1].schritt), Schrittart::Kehrwert);
    EXPECT_EQ(art(kreuz.urteile[2].schritt), Schrittart::Multiplizieren);
    EXPECT_EQ(kreuz.urteile[3].schritt, kreuz.urteile[2].schritt);
}

TEST_F(WegTest, WrongExpansionIsDrawnWithThePupilsDenominator) {
    const Wegurteil w = pruefe(Panel::Erweitern, {"3", "4", "20"}, "3/4 = 12/20");
    ASSERT_EQ(w.urteile.size(), 2u);
    const Teilurteil& falsch = w.urteile[1];
    EXPECT_EQ(falsch.fehler, Fehlerart::ZaehlerVerrechnet);
    ASSERT_TRUE(falsch.richtigerBruch && falsch.schuelerBruch);
    EXPECT_EQ(falsch.richtigerBruch->z, 15);
    EXPECT_EQ(falsch.richtigerBruch->n, 20);
    EXPECT_EQ(falsch.schuelerBruch->z, 12);
    EXPECT_EQ(falsch.schuelerBruch->n, 20);
}

// Given answer fields are the result; the path may end before it.
TEST_F(WegTest, AnswerFieldsAreJudgedTogetherWithThePath) {
    const std::string weg = "1/2 + 1/3 = 3/6 + 2/6";
    Wegurteil w = pruefe(Panel::Addieren, halbUndDrittel, weg, {{"", "5", "6"}});
    EXPECT_TRUE(w.fertig);
    EXPECT_EQ(w.ergebnis.urteil, Urteil::Richtig);
    EXPECT_EQ(w.zusammenfassung, "Alles richtig gerechnet.");

    w = pruefe(Panel::Addieren, halbUndDrittel, weg, {{"", "2", "5"}});
    EXPECT_EQ(w.ergebnis.urteil, Urteil::Falsch);
    EXPECT_EQ(w.ergebnis.fehlerbilder,
              std::vector<std::string>{"Zähler und Nenner einzeln gerechnet"});

    // Blank fields count as empty: the last part is the answer.
    w = pruefe(Panel::Addieren, halbUndDrittel, weg + " = 5/6", {{" ", "", ""}});
    EXPECT_EQ(w.ergebnis.urteil, Urteil::Richtig);
}

}  // namespace
