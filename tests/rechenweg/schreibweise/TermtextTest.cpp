#include <gtest/gtest.h>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/schreibweise/Schulterm.h"
#include "rechenweg/schreibweise/Termtext.h"

namespace {

using Rechenweg::termtextAusSchreibweise;

struct Uebersetzung {
    const char* schulform;
    const char* termtext;
};

// The term as the book writes it goes to the engine's text, and the term
// panel computes the value the reader computes: brackets stand wherever the
// engine would group otherwise (":" before a fraction, a quotient before
// "/", a minus before more than a number).
TEST(Termtext, derTermPanelRechnetDenWertDerSchulform) {
    const Uebersetzung faelle[] = {
        {"1 1/2 + 3/4", "(1+1/2)+3/4"},
        {"−2 3/4", "-(2+3/4)"},
        {"− 0 3/4", "-(0+3/4)"},
        {"3/4 : 9/8", "3/4:9/8"},
        {"3 · 1 1/2", "3*(1+1/2)"},
        {"1 − (2 − 3)", "1-(2-3)"},
        {"(1 + 2) · 3", "(1+2)*3"},
        {"2 · 3/4", "2*3/4"},
        {"1 : 2 · 3", "1:2*3"},
        {"6 : (2 · 3)", "6:(2*3)"},
        {"6 : −3", "6:(-3)"},
        {"6 : −(1+2)", "6:-(1+2)"},
        {"1 : 3 / (4)", "(1:3)/(4)"},
        {"1/2 / (3/4)", "1/2/(3/4)"},
        {"(1+2)/3 · 2", "(1+2)/3*2"},
        {"−3/4 · 2", "-(3/4)*2"},
        {"5 − −2", "5--2"},
        {"1 : 3/4 − 2", "1:3/4-2"},
        {"2147483647 − 1", "2147483647-1"},
    };
    MeinParserXY_Math::TermEngine engine;
    for (const Uebersetzung& fall : faelle) {
        SCOPED_TRACE(fall.schulform);
        const Rechenweg::Termtext termtext = termtextAusSchreibweise(fall.schulform);
        ASSERT_TRUE(termtext.text) << termtext.fehler;
        EXPECT_EQ(*termtext.text, fall.termtext);
        const std::optional<Rechenweg::Wert> wert = Rechenweg::leseSchulterm(fall.schulform).wert;
        ASSERT_TRUE(wert);
        const Rechenweg::Loesung loesung =
            Rechenweg::loese({Rechenweg::Panel::Term, {*termtext.text}}, engine);
        ASSERT_TRUE(loesung.hatErgebnis) << loesung.grund;
        ASSERT_EQ(loesung.ergebnis.size(), 2U);
        // The panel may keep the sign in the denominator.
        EXPECT_EQ(Rechenweg::Gross(loesung.ergebnis[0]) * wert->n,
                  wert->z * Rechenweg::Gross(loesung.ergebnis[1]));
    }
}

// A number beyond the engine's constants, and a field that does not read,
// give a sentence instead of a text; the field's place has no line.
TEST(Termtext, ohneTextEinSatz) {
    const Rechenweg::Termtext gross = termtextAusSchreibweise("1/2147483648 + 1");
    EXPECT_FALSE(gross.text);
    EXPECT_EQ(gross.fehler,
              "Die Zahl 2147483648 ist für eine Aufgabe zu groß: erlaubt sind ganze Zahlen "
              "(-2147483648 bis 2147483647).");
    const Rechenweg::Termtext falsch = termtextAusSchreibweise("1 +");
    EXPECT_FALSE(falsch.text);
    EXPECT_EQ(falsch.fehler, "Stelle 3: Nach „+“ fehlt noch eine Zahl.");
}

}  // namespace
