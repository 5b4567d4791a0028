#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Loesungsfall.h"
#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Vergleichsaufgaben.h"
#include "rechenweg/loesung/Zeilentext.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

Loesung vergleiche(std::vector<std::string> felder) {
    MeinParserXY_Math::TermEngine engine;
    return loese({Panel::Vergleichen, std::move(felder)}, engine);
}

bool hatSatz(const Loesung& loesung, const std::string& satz) {
    return std::any_of(loesung.schritte.begin(), loesung.schritte.end(),
                       [&](const Schritt& s) { return s.satz == satz; });
}

struct Weg {
    std::vector<std::string> felder;
    int ergebnis;
    std::string satz;   // the step that decides
    std::string zeile;  // of that step
    std::string ende;   // the last row
};

TEST(Vergleichen, JederWegEntscheidetMitSeinemSatz) {
    const std::vector<Weg> wege = {
        {{"", "3", "7", "", "2", "7"},
         1,
         "Gleiche Nenner: der Bruch mit dem größeren Zähler ist größer",
         "3/7 > 2/7",
         "3/7 > 2/7"},
        {{"", "1", "3", "", "1", "4"},
         1,
         "Gleiche Zähler: der Bruch mit dem kleineren Nenner ist größer",
         "1/3 > 1/4",
         "1/3 > 1/4"},
        {{"", "1", "3", "", "3", "5"},
         -1,
         "Mit 1/2 vergleichen: ein Bruch ist kleiner als 1/2, der andere größer",
         "1/3 < 1/2 < 3/5",
         "1/3 < 3/5"},
        {{"", "7", "5", "", "3", "4"},
         1,
         "Mit 1 vergleichen: ein Bruch ist kleiner als 1, der andere größer",
         "7/5 > 1 > 3/4",
         "7/5 > 3/4"},
        {{"2", "1", "3", "1", "5", "6"},
         1,
         "Die Zahl mit mehr Ganzen ist größer",
         "2 1/3 > 1 5/6",
         "2 1/3 > 1 5/6"},
        {{"", "7", "8", "1", "1", "5"},
         -1,
         "Die Zahl mit mehr Ganzen ist größer",
         "7/8 < 1 1/5",
         "7/8 < 1 1/5"},
        {{"2", "1", "3", "2", "1", "4"},
         1,
         "Gleiche Zähler: der Bruch mit dem kleineren Nenner ist größer",
         "1/3 > 1/4",
         "2 1/3 > 2 1/4"},
        {{"", "3", "4", "", "5", "6"},
         -1,
         "Gleiche Nenner: der Bruch mit dem größeren Zähler ist größer",
         "9/12 < 10/12",
         "3/4 < 5/6"},
        // The improper fraction hides its whole part: both become fractions.
        {{"", "7", "3", "2", "1", "2"},
         -1,
         "Gleiche Nenner: der Bruch mit dem größeren Zähler ist größer",
         "14/6 < 15/6",
         "7/3 < 2 1/2"},
        {{"-2", "3", "4", "", "1", "4"},
         -1,
         "Eine negative Zahl ist kleiner als eine positive",
         "-2 3/4 < 1/4",
         "-2 3/4 < 1/4"},
        {{"", "0", "3", "", "-1", "2"},
         1,
         "Eine negative Zahl ist kleiner als 0",
         "0/3 > -1/2",
         "0/3 > -1/2"},
        {{"", "0", "5", "", "3", "7"},
         -1,
         "0 ist kleiner als jede positive Zahl",
         "0/5 < 3/7",
         "0/5 < 3/7"},
        {{"", "-3", "4", "", "-1", "2"},
         -1,
         "Bei negativen Zahlen dreht sich das Zeichen um, denn 3/4 > 1/2",
         "-3/4 < -1/2",
         "-3/4 < -1/2"},
        {{"-1", "1", "2", "-2", "1", "3"},
         1,
         "Bei negativen Zahlen dreht sich das Zeichen um, denn 1 1/2 < 2 1/3",
         "-1 1/2 > -2 1/3",
         "-1 1/2 > -2 1/3"},
        {{"", "4", "6", "", "2", "3"},
         0,
         "4/6 und 2/3 sind gleich: beide gekürzt 2/3",
         "4/6 = 2/3",
         "4/6 = 2/3"},
        {{"1", "2", "4", "", "6", "4"},
         0,
         "1 2/4 und 6/4 sind gleich: beide gekürzt 3/2",
         "1 2/4 = 6/4",
         "1 2/4 = 6/4"},
        {{"", "-8", "4", "", "2", "-1"},
         0,
         "-8/4 und -2/1 sind gleich: beide gekürzt -2",
         "-8/4 = -2/1",
         "-8/4 = 2/-1"},
        {{"", "5", "9", "", "5", "9"}, 0, "Beide Zahlen sind gleich", "5/9 = 5/9", "5/9 = 5/9"},
        // The signs come in front first, the row at the end keeps them as typed.
        {{"", "3", "-4", "", "1", "2"},
         -1,
         "Eine negative Zahl ist kleiner als eine positive",
         "-3/4 < 1/2",
         "3/-4 < 1/2"},
        {{"1", "-1", "2", "", "3", "2"},
         0,
         "1 1/2 und 3/2 sind gleich: beide gekürzt 3/2",
         "1 1/2 = 3/2",
         "1 -1/2 = 3/2"},
    };
    for (const Weg& weg : wege) {
        const Loesung loesung = vergleiche(weg.felder);
        const std::string aufgabe = aufgabeAlsText(loesung);
        ASSERT_TRUE(loesung.hatErgebnis) << aufgabe << ": " << loesung.grund;
        EXPECT_EQ(loesung.ergebnis, std::vector<std::int32_t>{weg.ergebnis}) << aufgabe;
        const auto entscheidet = std::find_if(loesung.schritte.begin(), loesung.schritte.end(),
                                              [&](const Schritt& s) { return s.satz == weg.satz; });
        ASSERT_NE(entscheidet, loesung.schritte.end()) << loesungAlsText(loesung);
        EXPECT_EQ(zeileAlsText(entscheidet->zeile), weg.zeile) << aufgabe;
        EXPECT_EQ(loesung.schritte.back().art, Schrittart::Vergleichen) << aufgabe;
        EXPECT_EQ(zeileAlsText(ergebnisZeile(loesung)), weg.ende) << aufgabe;
        EXPECT_EQ(zeileAlsText(loesung.schritte.back().zeile), weg.ende) << aufgabe;
    }
}

TEST(Vergleichen, GleichnamigWieBeimAddieren) {
    PruefeFaelle({
        {Panel::Vergleichen,
         {"", "3", "4", "", "5", "6"},
         "Die Brüche vergleichen: 3/4 und 5/6\n"
         "Vielfache von 6: 6, 12 \xE2\x80\x94 12 ist auch durch 4 teilbar\n"
         "Erweiterungszahl von 3/4, Hauptnenner durch Nenner: 12 : 4 = 3\n"
         "3/4 mit 3 auf den Hauptnenner erweitern: 3/4 = (3 · 3)/(4 · 3) = 9/12\n"
         "Erweiterungszahl von 5/6, Hauptnenner durch Nenner: 12 : 6 = 2\n"
         "5/6 mit 2 auf den Hauptnenner erweitern: 5/6 = (5 · 2)/(6 · 2) = 10/12\n"
         "Gleiche Nenner: der Bruch mit dem größeren Zähler ist größer: 9/12 < 10/12\n"
         "Also gilt: 3/4 < 5/6\n"
         "Ergebnis: 3/4 < 5/6"},
        {Panel::Vergleichen,
         {"", "-5", "7", "", "-2", "3"},
         "Die Brüche vergleichen: -5/7 und -2/3\n"
         "Beide Zahlen sind negativ, zuerst ihre Beträge vergleichen: 5/7 und 2/3\n"
         "Vielfache von 7: 7, 14, 21 \xE2\x80\x94 21 ist auch durch 3 teilbar\n"
         "Erweiterungszahl von 5/7, Hauptnenner durch Nenner: 21 : 7 = 3\n"
         "5/7 mit 3 auf den Hauptnenner erweitern: 5/7 = (5 · 3)/(7 · 3) = 15/21\n"
         "Erweiterungszahl von 2/3, Hauptnenner durch Nenner: 21 : 3 = 7\n"
         "2/3 mit 7 auf den Hauptnenner erweitern: 2/3 = (2 · 7)/(3 · 7) = 14/21\n"
         "Gleiche Nenner: der Bruch mit dem größeren Zähler ist größer: 15/21 > 14/21\n"
         "Bei negativen Zahlen dreht sich das Zeichen um, denn 5/7 > 2/3: -5/7 < -2/3\n"
         "Ergebnis: -5/7 < -2/3"},
    });
}

struct Fehlerfall {
    std::vector<std::string> felder;
    std::string grund;
    std::string satz;  // why there is no result, in the pupil's words
};

TEST(Vergleichen, FelderFehlenWieInDenPanels) {
    const std::vector<Fehlerfall> faelle = {
        {{"", "1", "0", "", "1", "2"},
         "Nenner ist Null!",
         "Ein Nenner ist 0, durch 0 kann man nicht teilen."},
        {{"", "1", "2", "3", "1", "0"},
         "Nenner ist Null!",
         "Ein Nenner ist 0, durch 0 kann man nicht teilen."},
        {{"", "", "2", "", "1", "2"},
         "Konstante, Variable oder Funktion erwartet, Position 1",
         "Das Feld \xE2\x80\x9EZähler des ersten Bruchs\xE2\x80\x9C ist leer"},
        {{"", "1", "2", "", "1", ""},
         "Konstante, Variable oder Funktion erwartet, Position 1",
         "Das Feld \xE2\x80\x9ENenner des zweiten Bruchs\xE2\x80\x9C ist leer"},
        {{"x", "1", "2", "", "1", "2"}, "Fehler!", "Ein Feld enthält keine ganze Zahl."},
        {{"", "1", "2", "2*3", "1", "2"}, "Fehler!", "Ein Feld enthält keine ganze Zahl."},
        {{"", "1", "2", "", "1+", "2"},
         "Konstante, Variable oder Funktion erwartet, Position 3",
         "Am Ende fehlt noch eine Zahl (im Feld \xE2\x80\x9EZähler des zweiten "
         "Bruchs\xE2\x80\x9C)"},
        {{"", "1", "1/0", "", "1", "2"},
         "Division durch Null",
         "Ein Feld lässt sich nicht ausrechnen (Division durch Null)."},
    };
    for (const Fehlerfall& fall : faelle) {
        const Loesung loesung = vergleiche(fall.felder);
        const std::string aufgabe = aufgabeAlsText(loesung);
        EXPECT_FALSE(loesung.hatErgebnis) << aufgabe;
        EXPECT_EQ(loesung.grund, fall.grund) << aufgabe;
        EXPECT_EQ(keinErgebnisSatz(loesung), fall.satz) << aufgabe;
        ASSERT_FALSE(loesung.schritte.empty()) << aufgabe;
        EXPECT_EQ(loesung.schritte.back().art, Schrittart::Fehler) << aufgabe;
        EXPECT_TRUE(ergebnisZeile(loesung).empty()) << aufgabe;
    }
}

TEST(Vergleichen, EinTermImFeldWirdAusgerechnet) {
    const Loesung loesung = vergleiche({"", "2*3", "8", "", "3", "4"});
    ASSERT_TRUE(loesung.hatErgebnis);
    EXPECT_EQ(loesung.ergebnis, std::vector<std::int32_t>{0});
    EXPECT_EQ(schrittAlsText(loesung.schritte.front()),
              "Zähler des ersten Bruchs ausrechnen: 2*3 = 6");
    EXPECT_TRUE(hatSatz(loesung, "6/8 und 3/4 sind gleich: beide gekürzt 3/4"));
}

TEST(Vergleichen, DerKleinsteWertInJedemFeld) {
    const std::string m = "-2147483648";
    // -2147483648 -2147483648/-2147483648 is -(2147483648 + 1).
    const Loesung gleich = vergleiche({m, m, m, m, m, m});
    ASSERT_TRUE(gleich.hatErgebnis);
    EXPECT_EQ(gleich.ergebnis, std::vector<std::int32_t>{0});
    const Loesung kleiner = vergleiche({m, m, m, "", m, "1"});
    ASSERT_TRUE(kleiner.hatErgebnis);
    EXPECT_EQ(kleiner.ergebnis, std::vector<std::int32_t>{-1});
    EXPECT_EQ(zeileAlsText(ergebnisZeile(kleiner)),
              "-2147483648 -2147483648/-2147483648 < -2147483648/1");
    const Loesung nenner = vergleiche({"", "2147483647", m, "", "2147483646", "2147483647"});
    ASSERT_TRUE(nenner.hatErgebnis);
    EXPECT_EQ(nenner.ergebnis, std::vector<std::int32_t>{-1});
}

TEST(Vergleichen, AufgabeAlsText) {
    EXPECT_EQ(aufgabeAlsText(vergleiche({"", "1", "3", "", "1", "4"})), "Vergleiche 1/3 und 1/4");
    EXPECT_EQ(aufgabeAlsText(vergleiche({"-2", "3", "4", "", "", "5"})),
              "Vergleiche -2 3/4 und ?/5");
}

TEST(Vergleichen, BruecheWieGelesen) {
    MeinParserXY_Math::TermEngine engine;
    const auto brueche =
        vergleichsbrueche({Panel::Vergleichen, {"-2", "3", "4", "", "4", "-6"}}, engine);
    ASSERT_EQ(brueche.size(), 2u);
    ASSERT_TRUE(brueche[0] && brueche[1]);
    EXPECT_TRUE(brueche[0]->z == -11 && brueche[0]->n == 4);
    EXPECT_TRUE(brueche[1]->z == -4 && brueche[1]->n == 6);
    EXPECT_TRUE(
        vergleichsbrueche({Panel::Vergleichen, {"", "1", "0", "", "1", "2"}}, engine).empty());
    EXPECT_TRUE(
        vergleichsbrueche({Panel::Vergleichen, {"", "a", "2", "", "1", "2"}}, engine).empty());
}

}  // namespace
