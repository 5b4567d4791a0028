#include <gtest/gtest.h>

#include "BewertungTest.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

TEST_F(BewertungTest, Kuerzen) {
    pruefeTabelle(Panel::Kuerzen,
                  {
                      {{"4", "8"}, {"1", "2"}, R, {}},
                      {{"-4", "8"}, {"1", "-2"}, R, {}},
                      {{"6", "-12"}, {"1", "-2"}, R, {}},
                      {{"6", "12"}, {" +1 ", "2"}, R, {}},
                      {{"0", "5"}, {"0", "1"}, R, {}},
                      {{"0", "5"}, {"0", "", ""}, R, {}},
                      {{"3", "3"}, {"1", "", ""}, R, {}},
                      // Already in lowest terms: given back, it is reduced.
                      {{"3", "-4"}, {"3", "-4"}, R, {}},
                      // A numerator alone is no answer yet.
                      {{"0", "5"}, {"0", ""}, Offen, {}},
                      {{"3", "3"}, {"1", ""}, Offen, {}},
                      {{"4", "8"}, {"2", "4"}, Fast, {NichtGekuerzt}},
                      {{"0", "5"}, {"0", "7"}, Fast, {NichtGekuerzt}},
                      {{"4", "8"}, {"-1", "-2"}, Fast, {MinusDurchMinus}},
                      {{"4", "8"}, {"-2", "-4"}, Fast, {NichtGekuerzt, MinusDurchMinus}},
                      // The right value, but not the form asked for.
                      {{"12", "18"}, {"12", "18"}, F, {Abgeschrieben}},
                      {{"0", "5"}, {"0", "5"}, F, {Abgeschrieben}},
                      {{"12", "18"}, {"24", "36"}, F, {"erweitert statt gekürzt"}},
                      {{"2", "3"}, {"4", "6"}, F, {"erweitert statt gekürzt"}},
                      {{"4", "8"}, {"-1", "2"}, F, {Vorzeichen}},
                      {{"4", "8"}, {"1", "8"}, F, {"nur den Zähler gekürzt"}},
                      {{"4", "8"}, {"4", "2"}, F, {Kehrwert, "nur den Nenner gekürzt"}},
                      {{"12", "18"}, {"5", "3"}, F, {ZaehlerVerrechnet}},
                      // 4/9 is 2/3 with the denominator 9, but 2/3 is written with 3.
                      {{"12", "18"}, {"4", "9"}, F, {}},
                      {{"12", "18"}, {"2", "5"}, F, {NennerVerrechnet}},
                      {{"12", "18"}, {"1", "2", "3"}, F, {}},
                      {{"12", "18"}, {"3", "4"}, F, {}},
                      {{"12", "18"}, {"1", "0"}, F, {}},
                  });
}

TEST_F(BewertungTest, Erweitern) {
    pruefeTabelle(Panel::Erweitern,
                  {
                      {{"3", "4", "8"}, {"6"}, R, {}},
                      {{"3", "-4", "8"}, {"-6"}, R, {}},
                      {{"0", "4", "8"}, {"0"}, R, {}},
                      // Adding 2 to both happens to give the right numerator.
                      {{"2", "2", "4"}, {"4"}, R, {}},
                      {{"3", "4", "8"}, {"-6"}, F, {Vorzeichen}},
                      {{"2", "4", "8"}, {"16"}, F, {Kehrwert}},
                      {{"3", "4", "8"}, {"3"}, F, {"nur den Nenner erweitert"}},
                      {{"3", "4", "8"}, {"7"}, F, {"Erweiterungszahl addiert statt multipliziert"}},
                      {{"3", "-4", "4"}, {"3"}, F, {Vorzeichen, "nur den Nenner erweitert"}},
                      {{"3", "4", "8"}, {"5"}, F, {ZaehlerVerrechnet}},
                  });
}

TEST_F(BewertungTest, GemischtZuBruch) {
    const std::string NichtMalNenner = "ganze Zahl nicht mit dem Nenner multipliziert";
    const std::string MitZaehler = "mit dem Zähler statt dem Nenner multipliziert";
    pruefeTabelle(Panel::GemischtZuBruch,
                  {
                      {{"2", "3", "4"}, {"11", "4"}, R, {}},
                      {{"-1", "1", "2"}, {"-3", "2"}, R, {}},
                      {{"1", "-1", "2"}, {"3", "2"}, R, {}},
                      {{"0", "0", "5"}, {"0", "1"}, R, {}},
                      {{"2", "4", "4"}, {"3", "", ""}, R, {}},
                      // Without the whole part, forgetting to multiply it changes nothing.
                      {{"0", "3", "4"}, {"3", "4"}, R, {}},
                      {{"0", "3", "4"}, {"0", "3", "4"}, R, {}},
                      {{"2", "3", "4"}, {"22", "8"}, Fast, {NichtGekuerzt}},
                      {{"0", "0", "5"}, {"0", "5"}, Fast, {NichtGekuerzt}},
                      {{"-2", "3", "4"}, {"-2", "3", "4"}, F, {Abgeschrieben}},
                      {{"3", "4", "8"}, {"3", "1", "2"}, F, {"gemischte Zahl statt Bruch"}},
                      {{"3", "4", "8"}, {"-3", "-1", "2"}, F, {Vorzeichen}},
                      {{"2", "3", "4"}, {"-11", "4"}, F, {Vorzeichen}},
                      {{"2", "3", "4"}, {"4", "11"}, F, {Kehrwert}},
                      {{"2", "3", "4"}, {"5", "4"}, F, {NichtMalNenner}},
                      {{"2", "3", "4"}, {"10", "4"}, F, {MitZaehler}},
                      {{"-2", "3", "4"}, {"-5", "4"}, F, {NichtMalNenner}},
                      {{"-2", "3", "4"}, {"-10", "4"}, F, {MitZaehler}},
                      {{"2", "3", "4"}, {"12", "4"}, F, {ZaehlerVerrechnet}},
                  });
}

TEST_F(BewertungTest, BruchZuGemischt) {
    const std::string NichtFertig = "als gemischte Zahl noch nicht fertig";
    pruefeTabelle(Panel::BruchZuGemischt,
                  {
                      {{"11", "4"}, {"2", "3", "4"}, R, {}},
                      {{"-11", "4"}, {"-2", "3", "4"}, R, {}},
                      {{"6", "3"}, {"2", "0", "1"}, R, {}},
                      {{"6", "3"}, {"2", "", ""}, R, {}},
                      {{"1", "3"}, {"", "1", "3"}, R, {}},
                      {{"0", "5"}, {"0", "0", "1"}, R, {}},
                      {{"8", "4"}, {"2", "0", "4"}, Fast, {NichtGekuerzt}},
                      {{"11", "4"}, {"1", "7", "4"}, Fast, {NichtFertig}},
                      {{"11", "4"}, {"2", "6", "8"}, Fast, {NichtGekuerzt}},
                      {{"11", "4"}, {"0", "22", "8"}, Fast, {NichtGekuerzt, NichtFertig}},
                      {{"8", "4"}, {"1", "1", "1"}, Fast, {NichtFertig}},
                      {{"8", "4"}, {"1", "4", "4"}, Fast, {NichtGekuerzt, NichtFertig}},
                      {{"-7", "2"}, {"-3", "-1", "2"}, Fast, {MinusImBruch}},
                      {{"-7", "2"}, {"-3", "1", "-2"}, Fast, {MinusImBruch}},
                      {{"11", "4"}, {"2", "-3", "4"}, Fast, {MinusImBruch}},
                      {{"-7", "2"}, {"-3", "-1", "-2"}, Fast, {MinusDurchMinus}},
                      {{"11", "4"}, {"", "11", "4"}, F, {Abgeschrieben}},
                      {{"2", "6"}, {"0", "2", "6"}, F, {Abgeschrieben}},
                      {{"0", "5"}, {"", "0", "5"}, F, {Abgeschrieben}},
                      {{"11", "4"}, {"-2", "-3", "4"}, F, {Vorzeichen}},
                      {{"11", "4"}, {"3", "2", "4"}, F, {"ganze Zahl und Rest vertauscht"}},
                      {{"11", "4"}, {"2", "1", "4"}, F, {}},
                      {{"11", "4"}, {"2", "3", "5"}, F, {}},
                      {{"11", "4"}, {"2", "3", "0"}, F, {}},
                  });
}

TEST_F(BewertungTest, Addieren) {
    const std::string Einzeln = "Zähler und Nenner einzeln gerechnet";
    const std::string NichtErweitert = "Zähler nicht erweitert";
    pruefeTabelle(Panel::Addieren,
                  {
                      {{"1", "2", "1", "3"}, {"5", "6"}, R, {}},
                      {{"1", "-2", "1", "3"}, {"1", "-6"}, R, {}},
                      {{"1", "-2", "1", "3"}, {"-1", "6"}, R, {}},
                      {{"1", "2", "-1", "2"}, {"0", "1"}, R, {}},
                      {{"1", "2", "3", "4"}, {"1", "1", "4"}, R, {}},
                      {{"1", "2", "3", "4"}, {"5", "4"}, R, {}},
                      // Equal denominators: leaving the numerators as they are is right.
                      {{"1", "4", "2", "4"}, {"3", "4"}, R, {}},
                      {{"1", "2", "1", "3"}, {"10", "12"}, Fast, {NichtGekuerzt}},
                      {{"1", "-2", "1", "3"}, {"-1", "-6"}, F, {Vorzeichen}},
                      {{"1", "2", "1", "3"}, {"6", "5"}, F, {Kehrwert}},
                      {{"1", "2", "1", "3"}, {"2", "5"}, F, {Einzeln}},
                      {{"1", "2", "1", "3"}, {"2", "6"}, F, {NichtErweitert}},
                      {{"1", "2", "1", "3"}, {"2", "3"}, F, {NichtErweitert}},
                      {{"1", "2", "1", "2"}, {"2", "4"}, F, {Einzeln, NichtErweitert}},
                      {{"1", "2", "1", "3"}, {"7", "6"}, F, {ZaehlerVerrechnet}},
                      {{"1", "2", "1", "3"}, {"5", "7"}, F, {NennerVerrechnet}},
                      {{"1", "2", "1", "3"}, {"7", "9"}, F, {}},
                      {{"1", "2", "1", "3"}, {"1", "6"}, F, {"multipliziert statt addiert"}},
                      {{"5", "6", "7", "-10"}, {"23", "15"}, F, {MinusNichtBeachtet}},
                      {{"-5", "6", "7", "10"}, {"23", "15"}, F, {MinusNichtBeachtet}},
                      // Both minus signs left out turn the sign of the sum: that is named.
                      {{"-1", "2", "-1", "3"}, {"5", "6"}, F, {MinusNichtBeachtet}},
                  });
}

TEST_F(BewertungTest, Subtrahieren) {
    pruefeTabelle(Panel::Subtrahieren,
                  {
                      {{"1", "2", "1", "3"}, {"1", "6"}, R, {}},
                      {{"1", "2", "1", "2"}, {"0", "5"}, R, {}},
                      {{"3", "4", "1", "4"}, {"2", "4"}, Fast, {NichtGekuerzt}},
                      {{"1", "2", "1", "3"}, {"-1", "6"}, F, {Vorzeichen}},
                      {{"1", "2", "1", "3"},
                       {"0", "-1"},
                       F,
                       {"Zähler und Nenner einzeln gerechnet", "Zähler nicht erweitert"}},
                      {{"1", "2", "1", "3"}, {"2", "6"}, F, {ZaehlerVerrechnet}},
                      {{"1", "2", "1", "3"}, {"1", "1"}, F, {NennerVerrechnet}},
                      {{"1", "2", "1", "3"}, {"3", "2"}, F, {"dividiert statt subtrahiert"}},
                      {{"1", "2", "-1", "3"}, {"1", "6"}, F, {MinusNichtBeachtet}},
                  });
}

TEST_F(BewertungTest, Multiplizieren) {
    const std::string Kreuz = "über Kreuz multipliziert";
    const std::string NennerNicht = "Nenner nicht multipliziert";
    pruefeTabelle(Panel::Multiplizieren,
                  {
                      {{"2", "3", "4", "5"}, {"8", "15"}, R, {}},
                      {{"-2", "3", "4", "5"}, {"8", "-15"}, R, {}},
                      {{"0", "3", "4", "5"}, {"0", "1"}, R, {}},
                      // Multiplying crosswise by 5/5 gives the same value.
                      {{"2", "3", "5", "5"}, {"2", "3"}, R, {}},
                      {{"2", "3", "3", "4"}, {"6", "12"}, Fast, {NichtGekuerzt}},
                      {{"2", "3", "4", "5"}, {"15", "8"}, F, {Kehrwert}},
                      {{"2", "3", "4", "5"}, {"10", "12"}, F, {Kreuz}},
                      {{"2", "3", "4", "5"}, {"8", "3"}, F, {NennerNicht}},
                      {{"2", "3", "4", "5"}, {"8", "5"}, F, {NennerNicht}},
                      {{"2", "2", "3", "5"}, {"5", "3"}, F, {Kehrwert, Kreuz}},
                      {{"2", "3", "4", "5"}, {"22", "15"}, F, {"addiert statt multipliziert"}},
                      // Leaving out a factor's minus only turns the sign: that is named.
                      {{"-2", "3", "4", "5"}, {"8", "15"}, F, {MinusNichtBeachtet}},
                  });
}

TEST_F(BewertungTest, Dividieren) {
    pruefeTabelle(
        Panel::Dividieren,
        {
            {{"2", "3", "4", "5"}, {"5", "6"}, R, {}},
            {{"2", "3", "-4", "5"}, {"-5", "6"}, R, {}},
            // Without the reciprocal of 5/5 the value stays the same.
            {{"2", "3", "5", "5"}, {"2", "3"}, R, {}},
            {{"2", "3", "4", "5"}, {"10", "12"}, Fast, {NichtGekuerzt}},
            {{"2", "3", "-4", "5"}, {"5", "6"}, F, {MinusNichtBeachtet}},
            {{"2", "3", "4", "5"}, {"-2", "15"}, F, {"subtrahiert statt dividiert"}},
            {{"2", "3", "4", "5"}, {"8", "15"}, F, {"ohne Kehrwert gerechnet"}},
            {{"2", "3", "4", "5"}, {"12", "10"}, F, {Kehrwert, "Kehrwert vom falschen Bruch"}},
            {{"2", "3", "4", "5"}, {"5", "7"}, F, {NennerVerrechnet}},
        });
}

TEST_F(BewertungTest, Term) {
    const std::string PunktVorStrich = "Punkt vor Strich nicht beachtet";
    const std::string Klammern = "Klammern nicht beachtet";
    pruefeTabelle(Panel::Term,
                  {
                      {{"1+2*3"}, {"7", "1"}, R, {}},
                      {{"x+1"}, {"1", "1"}, R, {}},
                      {{"1/3+1/6"}, {"-1", "-2"}, Fast, {MinusDurchMinus}},
                      {{"2/4"}, {"2", "4"}, Fast, {NichtGekuerzt}},
                      {{"1-2*3"}, {"5", "1"}, F, {Vorzeichen}},
                      {{"1+2*3"}, {"9", "1"}, F, {PunktVorStrich}},
                      {{"ABS(-3)+2*2"}, {"10", "1"}, F, {PunktVorStrich}},
                      {{"0x10-2*3"}, {"42", "1"}, F, {PunktVorStrich}},
                      {{"(1+2)*3"}, {"7", "1"}, F, {Klammern}},
                      {{"-(1+2)*3"}, {"5", "1"}, F, {Klammern}},
                      {{"1+2*(3-1)"}, {"6", "1"}, F, {PunktVorStrich, Klammern}},
                      {{"1+2*3"}, {"8", "1"}, F, {ZaehlerVerrechnet}},
                      {{"1/2+1/3*3"}, {"5", "2"}, F, {PunktVorStrich}},
                      // Strictly from the left the value leaves every reach: no pattern.
                      {{"1+x*2147483647*2147483647*2147483647*2147483647*2147483647"},
                       {"2", "1"},
                       F,
                       {ZaehlerVerrechnet}},
                  });
}

TEST_F(BewertungTest, WidestValuesStayExact) {
    pruefeTabelle(
        Panel::Multiplizieren,
        {
            {{"-2147483648", "2147483647", "2147483647", "-2147483648"}, {"1", "1"}, R, {}},
            {{"-2147483648", "2147483647", "2147483647", "-2147483648"},
             {"-1", "1"},
             F,
             {MinusNichtBeachtet}},
            {{"2147483647", "1", "1", "2147483647"},
             {"2147483647", "2147483647"},
             Fast,
             {NichtGekuerzt}},
        });
    // With its sign in front, a result reaches 2147483648.
    EXPECT_EQ(pruefe(Panel::Term, {"-2147483648/-1"}, {"2147483648", "", ""}).urteil,
              Urteil::Richtig);
    EXPECT_EQ(pruefe(Panel::Kuerzen, {"1", "-2147483648"}, {"", "-1", "2147483648"}).urteil,
              Urteil::Richtig);
    const std::vector<std::string> summe = {"-2147483648", "2147483647", "2147483647",
                                            "2147483647"};
    pruefeTabelle(Panel::Addieren, {
                                       {summe, {"-1", "2147483647"}, R, {}},
                                       {summe, {"1", "2147483647"}, F, {Vorzeichen}},
                                       {summe, {"-2147483647", "1"}, F, {Kehrwert}},
                                   });
}

}  // namespace
