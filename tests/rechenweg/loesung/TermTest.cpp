#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Loesungsfall.h"
#include "rechenweg/loesung/Ergebnis.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

TEST(Term, SchrittfolgeKlammernPunktVorStrichUndFehler) {
    PruefeFaelle({
        {Panel::Term,
         {"(1+2)*3-4/6"},
         "Den Term ausrechnen: (1 + 2) · 3 - 4/6\n"
         "Klammern zuerst (1 + 2 = 3): = 3 · 3 - 4/6\n"
         "Punkt vor Strich (3 · 3 = 9): = 9 - 4/6\n"
         "Ausrechnen (9 - 4/6 = 25/3): = 25/3\n"
         "Ergebnis: 25/3"},
        {Panel::Term,
         {"1/2+1/3*3"},
         "Den Term ausrechnen: 1/2 + 1/3 · 3\n"
         "Punkt vor Strich (1/3 · 3 = 1): = 1/2 + 1\n"
         "Ausrechnen (1/2 + 1 = 3/2): = 3/2\n"
         "Ergebnis: 3/2"},
        {Panel::Term,
         {"-(1+2)*-3"},
         "Den Term ausrechnen: -(1 + 2) · (-3)\n"
         "Klammern zuerst (1 + 2 = 3): = -(3) · (-3)\n"
         "Gegenzahl bilden (-(3) = -3): = -3 · (-3)\n"
         "Ausrechnen (-3 · (-3) = 9): = 9\n"
         "Ergebnis: 9\n"
         "Im Hauptfenster steht 9/1; das ist dieselbe Zahl."},
        {Panel::Term,
         {"2*x+0x10/4"},
         "Den Term ausrechnen, x und y zählen als 0: 2 · 0 + 16/4\n"
         "Punkt vor Strich (2 · 0 = 0): = 0 + 16/4\n"
         "Ausrechnen (0 + 16/4 = 4): = 4\n"
         "Ergebnis: 4\n"
         "Im Hauptfenster steht 4/1; das ist dieselbe Zahl."},
        {Panel::Term,
         {"1/-2"},
         "Den Term ausrechnen: 1/-2\n"
         "Vorzeichen zuerst, Plus durch Minus ergibt Minus: 1/-2 = -1/2\n"
         "Der ggT ist 1, also ist -1/2 schon vollständig gekürzt: ggT(1, 2) = 1\n"
         "Ergebnis: -1/2\n"
         "Im Hauptfenster steht 1/-2; das ist derselbe Bruch."},
        {Panel::Term,
         {"1/2+1/-3"},
         "Den Term ausrechnen: 1/2 + (1/-3)\n"
         "Vorzeichen zuerst, Plus durch Minus ergibt Minus: 1/-3 = -1/3\n"
         "Ausrechnen (1/2 + (-1/3) = 1/6): = 1/6\n"
         "Ergebnis: 1/6\n"
         "Im Hauptfenster steht -1/-6; das ist derselbe Bruch."},
        {Panel::Term,
         {"1/(2-2)"},
         "Den Term ausrechnen: 1/(2 - 2)\n"
         "Zähler und Nenner zuerst (2 - 2 = 0): = 1/0\n"
         "Durch 0 kann man nicht teilen: 1 : 0\n"
         "Kein Ergebnis: Der Term hat keinen Wert (Division durch Null)."},
        {Panel::Term,
         {"65536*65536"},
         "Den Term ausrechnen: 65536 · 65536\n"
         "4294967296 passt nicht in den Zahlenbereich (-2147483648 bis 2147483647): 65536 · 65536 "
         "= 4294967296\n"
         "Kein Ergebnis: Der Term hat keinen Wert (Zahlenbereich überschritten)."},
        {Panel::Term,
         {"1+"},
         "Am Ende fehlt noch eine Zahl: 1+\n"
         "Kein Ergebnis: Am Ende fehlt noch eine Zahl"},
        // School signs, one byte each as the field gives them, shown as typed.
        {Panel::Term,
         {"3:4\xB7"
          "2"},
         "Den Term ausrechnen: 3 : 4 · 2\n"
         "Von links nach rechts (3 : 4 = 3/4): = 3/4 · 2\n"
         "Ausrechnen (3/4 · 2 = 3/2): = 3/2\n"
         "Ergebnis: 3/2"},
        {Panel::Term,
         {"2\xB7\xD7"
          "3"},
         "An Position 3 fehlt eine Zahl vor „×“: 2·×3\n"
         "Kein Ergebnis: An Position 3 fehlt eine Zahl vor „×“"},
        {Panel::Term,
         {""},
         "Das Feld ist leer\n"
         "Kein Ergebnis: Das Feld ist leer"},
    });
}

struct Termfall {
    std::string term;
    std::string schritte;  // every step as written, each with "\n"
    std::string ende;      // the panel's result fields "Z/N", or the no-result line
};

void PruefeTermschritte(const std::vector<Termfall>& faelle) {
    for (const Termfall& fall : faelle) {
        MeinParserXY_Math::TermEngine engine;
        const Loesung loesung = loese({Panel::Term, {fall.term}}, engine);
        std::string schritte;
        for (const Schritt& schritt : loesung.schritte) schritte += schrittAlsText(schritt) + "\n";
        EXPECT_EQ(schritte, fall.schritte) << fall.term;
        const std::string ende =
            loesung.hatErgebnis && loesung.ergebnis.size() == 2
                ? std::to_string(loesung.ergebnis[0]) + "/" + std::to_string(loesung.ergebnis[1])
                : ergebnisAlsText(loesung);
        EXPECT_EQ(ende, fall.ende) << fall.term;
    }
}

// ":" is written as ":", never as a fraction bar, and a fraction after it is
// the whole divisor; dividing by a fraction multiplies by its reciprocal.
TEST(TermDoppelpunkt, WieDieKlasseSchreibt) {
    PruefeTermschritte({
        {"3/4:9/8",
         "Den Term ausrechnen: 3/4 : 9/8\n"
         "Ausrechnen (3/4 : 9/8 = 3/4 · 8/9 = 2/3): = 2/3\n",
         "2/3"},
        // the same code as without the parentheses
        {"3/4:(9/8)",
         "Den Term ausrechnen: 3/4 : 9/8\n"
         "Ausrechnen (3/4 : 9/8 = 3/4 · 8/9 = 2/3): = 2/3\n",
         "2/3"},
        {"1/2:-1/4",
         "Den Term ausrechnen: 1/2 : (-1/4)\n"
         "Ausrechnen (1/2 : (-1/4) = 1/2 · (-4) = -2): = -2\n",
         "2/-1"},
        {"1:2/3/4",
         "Den Term ausrechnen: (1 : 2/3)/4\n"
         "Zähler und Nenner zuerst (1 : 2/3 = 1 · 3/2 = 3/2): = (3/2)/4\n"
         "Ausrechnen (3/2 : 4 = 3/8): = 3/8\n",
         "3/8"},
        {"12:3*2",
         "Den Term ausrechnen: 12 : 3 · 2\n"
         "Von links nach rechts (12 : 3 = 4): = 4 · 2\n"
         "Ausrechnen (4 · 2 = 8): = 8\n",
         "8/1"},
        {"2*(3:4)-1:2",
         "Den Term ausrechnen: 2 · (3 : 4) - 1 : 2\n"
         "Klammern zuerst (3 : 4 = 3/4): = 2 · 3/4 - 1 : 2\n"
         "Punkt vor Strich (2 · 3/4 = 3/2): = 3/2 - 1 : 2\n"
         "Punkt vor Strich (1 : 2 = 1/2): = 3/2 - 1/2\n"
         "Ausrechnen (3/2 - 1/2 = 1): = 1\n",
         "1/1"},
        {"-(6:3)",
         "Den Term ausrechnen: -(6 : 3)\n"
         "Klammern zuerst (6 : 3 = 2): = -(2)\n"
         "Gegenzahl bilden (-(2) = -2): = -2\n",
         "-2/1"},
        {"1:(2-2)",
         "Den Term ausrechnen: 1 : (2 - 2)\n"
         "Klammern zuerst (2 - 2 = 0): = 1 : 0\n"
         "Durch 0 kann man nicht teilen: 1 : 0\n",
         "Kein Ergebnis: Der Term hat keinen Wert (Division durch Null)."},
        // "/" stays the fraction bar, and the reciprocal is shown there too
        {"1/(2/3)",
         "Den Term ausrechnen: 1/(2/3)\n"
         "Ausrechnen (1 : 2/3 = 1 · 3/2 = 3/2): = 3/2\n",
         "3/2"},
    });
}

// A product with a constant over a constant at its end shows the fraction
// as typed wherever that gives the very fraction the panel computes.
TEST(TermBrueche, ProduktMitBruchWieGetippt) {
    PruefeTermschritte({
        {"2/3*3/4",
         "Den Term ausrechnen: 2/3 · 3/4\n"
         "Ausrechnen (2/3 · 3/4 = 1/2): = 1/2\n",
         "1/2"},
        {"1+2/3*3/4*5/6",
         "Den Term ausrechnen: 1 + 2/3 · 3/4 · 5/6\n"
         "Punkt vor Strich (2/3 · 3/4 = 1/2): = 1 + 1/2 · 5/6\n"
         "Punkt vor Strich (1/2 · 5/6 = 5/12): = 1 + 5/12\n"
         "Ausrechnen (1 + 5/12 = 17/12): = 17/12\n",
         "17/12"},
        {"(1+1)*-3/4",
         "Den Term ausrechnen: (1 + 1) · (-3/4)\n"
         "Klammern zuerst (1 + 1 = 2): = 2 · (-3/4)\n"
         "Ausrechnen (2 · (-3/4) = -3/2): = -3/2\n",
         "-3/2"},
        // a · b overflows in the panel, a · (b/c) would not: kept in order
        {"65536*65536/65536",
         "Den Term ausrechnen: (65536 · 65536)/65536\n"
         "4294967296 passt nicht in den Zahlenbereich (-2147483648 bis 2147483647): 65536 · 65536 "
         "= 4294967296\n",
         "Kein Ergebnis: Der Term hat keinen Wert (Zahlenbereich überschritten)."},
        // 0 · 8 / 10 is 0/10 in the panel, 0 · 4/5 would be 0/5: kept in order
        {"0*8/10",
         "Den Term ausrechnen: (0 · 8)/10\n"
         "Zähler und Nenner zuerst (0 · 8 = 0): = 0/10\n"
         "Ausrechnen (0 : 10 = 0): = 0\n",
         "0/10"},
    });
}

TEST(Term, LangeTermeZeigenNurDieRechnung) {
    std::string term = "1";
    for (int i = 0; i < 31; ++i) term += "+1";
    MeinParserXY_Math::TermEngine engine;
    const Loesung loesung = loese({Panel::Term, {term}}, engine);
    ASSERT_EQ(loesung.schritte.size(), 32u);
    EXPECT_EQ(schrittAlsText(loesung.schritte[1]), "Von links nach rechts: 1 + 1 = 2");
    EXPECT_EQ(schrittAlsText(loesung.schritte[31]), "Ausrechnen: 31 + 1 = 32");
    EXPECT_EQ(ergebnisAlsText(loesung), "Ergebnis: 32");
}

}  // namespace
