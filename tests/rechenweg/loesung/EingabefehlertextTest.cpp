#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rechenweg/loesung/Eingabefehlertext.h"

namespace {

using namespace Rechenweg;

std::string termfehler(const std::string& term) {
    const auto fehler = ersterEingabefehler({Panel::Term, {term}});
    return fehler ? eingabefehlerText(*fehler) : "kein Fehler";
}

struct Fall {
    std::string term;
    std::string text;
};

// Every compile error said by what stands at its place, one row per kind.
TEST(Eingabefehlertext, TermfehlerInDenWortenDerKlasse) {
    const Fall faelle[] = {
        {"", "Das Feld ist leer"},
        {"1 +2", "An Position 2 steht ein Leerzeichen – schreib den Term ohne Leerzeichen: 1+2"},
        {" 2 * 3", "An Position 1 steht ein Leerzeichen – schreib den Term ohne Leerzeichen: 2*3"},
        {"1 1/2",
         "Eine gemischte Zahl schreibst du im Term als Bruch (3/2) oder in Klammern (1+1/2)"},
        {"2*-3 4/5",
         "Eine gemischte Zahl schreibst du im Term als Bruch (-19/5) oder in Klammern (-(3+4/5))"},
        {"1 1/2x",
         "An Position 2 steht ein Leerzeichen – schreib den Term ohne Leerzeichen: 11/2x"},
        {"1 1/0", "An Position 2 steht ein Leerzeichen – schreib den Term ohne Leerzeichen: 11/0"},
        {"abc",
         "An Position 1 steht „abc“ – das kennt der Term nicht; erlaubt sind Zahlen, x, y "
         "und abs(…)"},
        {"2+Foo(2)",
         "An Position 3 steht „Foo“ – das kennt der Term nicht; erlaubt sind Zahlen, "
         "x, y und abs(…)"},
        {"xy",
         "An Position 1 steht „xy“ – das kennt der Term nicht; erlaubt sind Zahlen, x, y "
         "und abs(…)"},
        {"abs5", "An Position 4 fehlt die Klammer „(“ nach abs"},
        {"1+", "Am Ende fehlt noch eine Zahl"},
        {"(1+2", "Am Ende fehlt eine Klammer „)“"},
        {"2)", "An Position 2 steht eine Klammer „)“ zu viel"},
        {"(2+)", "An Position 4 fehlt eine Zahl vor der Klammer „)“"},
        {"2**3", "An Position 3 fehlt eine Zahl vor „*“"},
        {"2x", "An Position 2 fehlt ein Rechenzeichen vor „x“"},
        {"3(1+2)", "An Position 2 fehlt ein Rechenzeichen vor „(“"},
        {"(1)2", "An Position 4 fehlt ein Rechenzeichen vor „2“"},
        {"0,5",
         "An Position 2 steht ein Komma – eine Kommazahl schreibst du im Term als Bruch, 0,5 "
         "zum Beispiel als 1/2"},
        {"1+2147483648",
         "Die Zahl an Position 3 passt nicht in den Zahlenbereich (-2147483648 "
         "bis 2147483647)"},
        {"3000000000",
         "Die Zahl an Position 1 passt nicht in den Zahlenbereich (-2147483648 bis "
         "2147483647)"},
        {"0xG", "An Position 1 steht keine gültige Zahl"},
        {"2?", "An Position 2 steht „?“ – das gehört nicht in einen Term"},
        {"2\xE4", "An Position 2 steht „ä“ – das gehört nicht in einen Term"},
        {std::string(257, '(') + "1",
         "An Position 257 stehen zu viele Klammern ineinander "
         "(höchstens 256)"},
        {"3/4:9/8", "kein Fehler"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.term);
        EXPECT_EQ(termfehler(fall.term), fall.text);
    }
    std::string lang = "1";
    for (int i = 0; i < 300; ++i) lang += "+1";
    EXPECT_EQ(termfehler(lang),
              "Der Term ist zu lang: so viel kann der Rechner nicht auf einmal ausrechnen");
}

// The fields of the other panels are read in order; a field that does not
// compile is named, a field without value before it is no compile error.
TEST(Eingabefehlertext, FelderDerBruchpanels) {
    const auto text = [](Panel panel, std::vector<std::string> felder) {
        const auto fehler = ersterEingabefehler({panel, std::move(felder)});
        return fehler ? eingabefehlerText(*fehler) : "kein Fehler";
    };
    EXPECT_EQ(text(Panel::Kuerzen, {"3", ""}), "Das Feld „Nenner“ ist leer");
    EXPECT_EQ(text(Panel::Addieren, {"1", "2", "1 1/2", "3"}),
              "Eine gemischte Zahl schreibst du im Term als Bruch (3/2) oder in Klammern (1+1/2) "
              "(im Feld „Zähler des zweiten Bruchs“)");
    EXPECT_EQ(text(Panel::Kuerzen, {"1/0", "x+"}), "kein Fehler");
    EXPECT_EQ(text(Panel::Erweitern, {"", "4", "8"}), "kein Fehler");
    EXPECT_EQ(text(Panel::Kuerzen, {"2", "4"}), "kein Fehler");
}

}  // namespace
