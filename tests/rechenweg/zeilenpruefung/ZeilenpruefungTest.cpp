#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace {

using namespace Rechenweg;

constexpr Marke A = Marke::Aufgabe;
constexpr Marke R = Marke::Richtig;
constexpr Marke W = Marke::Weitergerechnet;
constexpr Marke F = Marke::Falsch;
constexpr Marke U = Marke::Unlesbar;
constexpr Marke K = Marke::KeineAufgabe;

struct Teil {
    Marke marke;
    std::string notiz;  // one ending in "…" is compared up to there
};

struct Weg {
    Panel panel;
    std::vector<std::string> aufgabe;
    std::string weg;
    std::vector<Teil> teile;
    bool fertig;
    std::string zusammenfassung;  // as notiz
};

const char* name(Marke marke) {
    switch (marke) {
        case Marke::Aufgabe:
            return "Aufgabe";
        case Marke::Richtig:
            return "Richtig";
        case Marke::Weitergerechnet:
            return "Weitergerechnet";
        case Marke::Falsch:
            return "Falsch";
        case Marke::Unlesbar:
            return "Unlesbar";
        case Marke::KeineAufgabe:
            return "KeineAufgabe";
    }
    return "";
}

// The text as expected; an expectation ending in "…" is compared up to there.
bool passt(const std::string& text, const std::string& erwartet) {
    const std::string ende = "\xE2\x80\xA6";
    if (!erwartet.ends_with(ende)) return text == erwartet;
    return text.starts_with(erwartet.substr(0, erwartet.size() - ende.size()));
}

class ZeilenpruefungTest : public ::testing::Test {
protected:
    Wegurteil pruefe(Panel panel, const std::vector<std::string>& aufgabe, const std::string& weg,
                     const Antwort& antwort = {}) {
        loesung_ = loese({panel, aufgabe}, engine_);
        return pruefeRechenweg(loesung_, weg, antwort, engine_);
    }

    void pruefeTabelle(const std::vector<Weg>& wege) {
        for (const Weg& weg : wege) {
            SCOPED_TRACE(weg.weg);
            const Wegurteil w = pruefe(weg.panel, weg.aufgabe, weg.weg);
            ASSERT_EQ(w.urteile.size(), weg.teile.size()) << w.zusammenfassung;
            for (std::size_t i = 0; i < weg.teile.size(); ++i) {
                SCOPED_TRACE("Teil " + std::to_string(i + 1) + ": " + w.teile[i].text);
                EXPECT_STREQ(name(w.urteile[i].marke), name(weg.teile[i].marke));
                EXPECT_TRUE(passt(w.urteile[i].notiz, weg.teile[i].notiz)) << w.urteile[i].notiz;
            }
            EXPECT_EQ(w.fertig, weg.fertig);
            EXPECT_TRUE(passt(w.zusammenfassung, weg.zusammenfassung)) << w.zusammenfassung;
        }
    }

    MeinParserXY_Math::TermEngine engine_;
    Loesung loesung_;
};

const std::vector<std::string> halbUndDrittel{"1", "2", "1", "3"};

TEST_F(ZeilenpruefungTest, SumsAndDifferences) {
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
         {{A, ""}, {R, "erweitert mit 2"}, {R, "Zähler addiert"}},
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
         {{A, ""}, {R, "Zähler addiert"}},
         true,
         "Alles richtig gerechnet."},
        {P,
         {"1", "-2", "1", "3"},
         "-1/2 + 1/3 = -1/6",
         {{A, ""}, {R, "…"}},
         true,
         "Alles richtig gerechnet."},
        {Panel::Subtrahieren,
         {"1", "2", "3", "4"},
         "1/2 - 3/4 = 2/4 - 3/4 = 1/4",
         {{A, ""}, {R, "erweitert mit 2"}, {F, "Vorzeichenfehler: achte auf das Vorzeichen"}},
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
         {{A, ""}, {R, "erweitert mit 2"}, {R, "Zähler subtrahiert"}},
         true,
         "Alles richtig gerechnet."},
    });
}

TEST_F(ZeilenpruefungTest, ProductsAndQuotients) {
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

TEST_F(ZeilenpruefungTest, ReducingExpandingAndMixedNumbers) {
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
          {W, "richtig weitergerechnet, …"}},
         true,
         "Zeile 1 falsch (Vorzeichen der gemischten Zahl nicht beachtet), ab da richtig "
         "weitergerechnet; das Ergebnis ist deshalb falsch."},
        {Panel::GemischtZuBruch,
         {"-2", "3", "4"},
         "−2 3/4\n= −2 − 3/4\n= −8/4 − 3/4\n= −11/4",
         {{A, ""}, {R, "…"}, {R, "…"}, {R, "…"}},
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

TEST_F(ZeilenpruefungTest, Terms) {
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
         {{A, ""}, {R, "Punkt vor Strich"}, {R, "…"}},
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
         {{A, ""}, {R, "…"}},
         false,
         "Du bist noch nicht fertig: 5/6 + 1/6 kannst du noch zusammenfassen."},
    });
}

TEST_F(ZeilenpruefungTest, FirstPartAndUnreadableParts) {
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
         {{K, "Das ist nicht die Aufgabe 1/2 + 1/3."}, {W, "richtig weitergerechnet, …"}},
         true,
         "Zeile 1 falsch (nicht die Aufgabe), ab da richtig weitergerechnet; das Ergebnis ist "
         "deshalb falsch."},
        // The next readable part is compared with the last readable one.
        {P,
         halbUndDrittel,
         "1/2 + 1/3\n= 3/\n= 5/6",
         {{A, ""}, {U, "Zeile 2…"}, {R, "…"}},
         true,
         "Alles richtig gerechnet. Zeile 2 ist nicht lesbar."},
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
    });
}

// The window marks the worked solution's own step and draws the pupil's
// value against the right one.
TEST_F(ZeilenpruefungTest, WrongStepNamesItsMistakeValuesAndTheSolutionsStep) {
    const Wegurteil w = pruefe(Panel::Addieren, halbUndDrittel, "1/2 + 1/3\n= 3/6 + 2/6\n= 5/12");
    ASSERT_EQ(w.urteile.size(), 3u);
    const auto art = [this](int schritt) {
        return schritt < 0 ? Schrittart::Fehler
                           : loesung_.schritte.at(static_cast<std::size_t>(schritt)).art;
    };
    EXPECT_EQ(art(w.urteile[0].schritt), Schrittart::Aufgabe);
    EXPECT_TRUE(art(w.urteile[1].schritt) == Schrittart::Hauptnenner ||
                art(w.urteile[1].schritt) == Schrittart::Erweitern);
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
}

TEST_F(ZeilenpruefungTest, WrongExpansionIsDrawnWithThePupilsDenominator) {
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
TEST_F(ZeilenpruefungTest, AnswerFieldsAreJudgedTogetherWithThePath) {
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
