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

// The places as "G Z N" triples; a missing place is empty.
std::vector<std::string> plaetze(std::vector<std::vector<std::string>> brueche) {
    std::vector<std::string> felder;
    for (auto& b : brueche) felder.insert(felder.end(), b.begin(), b.end());
    felder.resize(feldanzahl(Panel::Ordnen));
    return felder;
}

Loesung ordne(std::vector<std::vector<std::string>> brueche) {
    MeinParserXY_Math::TermEngine engine;
    return loese({Panel::Ordnen, plaetze(std::move(brueche))}, engine);
}

bool hatArt(const Loesung& loesung, Schrittart art) {
    return std::any_of(loesung.schritte.begin(), loesung.schritte.end(),
                       [&](const Schritt& s) { return s.art == art; });
}

TEST(Ordnen, AufDenHauptnennerUndGeordnet) {
    const std::vector<std::string> felder =
        plaetze({{"", "1", "2"}, {"-2", "3", "4"}, {"", "1", "4"}, {"", "2", "8"}});
    PruefeFaelle({
        {Panel::Ordnen, felder,
         "Die Brüche der Größe nach ordnen, den kleinsten zuerst: 1/2; -2 3/4; 1/4; 2/8\n"
         "Die gemischte Zahl als Bruch schreiben: -2 3/4 = -11/4\n"
         "8 ist ein Vielfaches von 4 und 2, also ist 8 der Hauptnenner: Hauptnenner = 8\n"
         "Erweiterungszahl von 1/2, Hauptnenner durch Nenner: 8 : 2 = 4\n"
         "1/2 mit 4 auf den Hauptnenner erweitern: 1/2 = (1 · 4)/(2 · 4) = 4/8\n"
         "Erweiterungszahl von -11/4, Hauptnenner durch Nenner: 8 : 4 = 2\n"
         "-11/4 mit 2 auf den Hauptnenner erweitern: -11/4 = (-11 · 2)/(4 · 2) = -22/8\n"
         "Erweiterungszahl von 1/4, Hauptnenner durch Nenner: 8 : 4 = 2\n"
         "1/4 mit 2 auf den Hauptnenner erweitern: 1/4 = (1 · 2)/(4 · 2) = 2/8\n"
         "Gleiche Nenner: nach den Zählern ordnen: -22/8 < 2/8 = 2/8 < 4/8\n"
         "Der Größe nach geordnet, der kleinste zuerst: -2 3/4 < 1/4 = 2/8 < 1/2\n"
         "Ergebnis: -2 3/4 < 1/4 = 2/8 < 1/2"},
    });
    MeinParserXY_Math::TermEngine engine;
    EXPECT_EQ(loese({Panel::Ordnen, felder}, engine).ergebnis,
              (std::vector<std::int32_t>{1, 2, 3, 0}));
}

struct Reihe {
    std::vector<std::vector<std::string>> brueche;
    std::vector<std::int32_t> ergebnis;
    std::string ende;
};

TEST(Ordnen, GleicheBleibenInIhrerReihenfolgeLeerePlaetzeFehlen) {
    const std::vector<Reihe> reihen = {
        {{{"", "2", "4"}, {"", "1", "2"}, {"", "3", "6"}}, {0, 1, 2}, "2/4 = 1/2 = 3/6"},
        {{{"", "3", "6"}, {"", "1", "3"}, {"", "1", "2"}}, {1, 0, 2}, "1/3 < 3/6 = 1/2"},
        {{{"", "1", "2"}, {"", "", ""}, {"", "", ""}, {"", "1", "3"}}, {3, 0}, "1/3 < 1/2"},
        {{{"", "", ""}, {"", "5", "-6"}, {"1", "0", "3"}, {"", "0", "1"}, {"", "-1", "-2"}},
         {1, 3, 4, 2},
         "5/-6 < 0/1 < -1/-2 < 1 0/3"},
        {{{"", "1", "7"},
          {"", "1", "6"},
          {"", "1", "5"},
          {"", "1", "4"},
          {"", "1", "3"},
          {"", "1", "2"}},
         {0, 1, 2, 3, 4, 5},
         "1/7 < 1/6 < 1/5 < 1/4 < 1/3 < 1/2"},
    };
    for (const Reihe& reihe : reihen) {
        const Loesung loesung = ordne(reihe.brueche);
        const std::string aufgabe = aufgabeAlsText(loesung);
        ASSERT_TRUE(loesung.hatErgebnis) << aufgabe << ": " << loesung.grund;
        EXPECT_EQ(loesung.ergebnis, reihe.ergebnis) << aufgabe;
        EXPECT_EQ(zeileAlsText(ergebnisZeile(loesung)), reihe.ende) << aufgabe;
    }
}

// 5/3 and 1 2/3 = 5/3 are one fraction to expand: 5/3 and 1/2 each once.
TEST(Ordnen, GleicherBruchWirdEinmalErweitert) {
    const Loesung loesung = ordne({{"", "5", "3"}, {"1", "2", "3"}, {"", "1", "2"}});
    std::vector<std::string> erweitert;
    for (const Schritt& s : loesung.schritte)
        if (s.art == Schrittart::Gleichnamig) erweitert.push_back(schrittAlsText(s));
    EXPECT_EQ(erweitert,
              (std::vector<std::string>{
                  "5/3 mit 2 auf den Hauptnenner erweitern: 5/3 = (5 · 2)/(3 · 2) = 10/6",
                  "1/2 mit 3 auf den Hauptnenner erweitern: 1/2 = (1 · 3)/(2 · 3) = 3/6"}))
        << loesungAlsText(loesung);
    EXPECT_EQ(zeileAlsText(ergebnisZeile(loesung)), "1/2 < 5/3 = 1 2/3");
}

std::vector<std::string> hauptnennerSchritte(const Loesung& loesung) {
    std::vector<std::string> schritte;
    for (const Schritt& s : loesung.schritte)
        if (s.art == Schrittart::Hauptnenner) schritte.push_back(schrittAlsText(s));
    return schritte;
}

TEST(Ordnen, HauptnennerVielerNenner) {
    const std::vector<std::pair<std::vector<std::vector<std::string>>, std::vector<std::string>>>
        faelle = {
            {{{"", "1", "3"}, {"", "1", "4"}, {"", "5", "6"}, {"", "1", "2"}},
             {"Vielfache von 6: 6, 12 \xE2\x80\x94 12 ist auch durch 4, 3 und 2 teilbar"}},
            {{{"", "1", "3"}, {"", "2", "3"}, {"", "1", "3"}},
             {"Die Nenner sind schon gleich: Hauptnenner = 3"}},
            {{{"", "1", "7"},
              {"", "1", "9"},
              {"", "1", "11"},
              {"", "1", "13"},
              {"", "1", "63"},
              {"", "1", "143"}},
             {"Den Nenner in Primfaktoren zerlegen: 143 = 11 · 13",
              "Den Nenner in Primfaktoren zerlegen: 63 = 3 · 3 · 7",
              "Jeder Primfaktor so oft, wie er in einem Nenner höchstens vorkommt: kgV = 3 · 3 · 7 "
              "· 11 · 13 = 9009",
              "Der Hauptnenner aller Nenner, 9009 ist durch 63, 13, 11, 9 und 7 teilbar: "
              "Hauptnenner = 9009"}},
        };
    for (const auto& [brueche, schritte] : faelle) {
        const Loesung loesung = ordne(brueche);
        EXPECT_EQ(hauptnennerSchritte(loesung), schritte) << loesungAlsText(loesung);
    }
}

TEST(Ordnen, GrosseNennerUeberKreuz) {
    const Loesung loesung = ordne({{"", "1", "9973"}, {"", "2", "3"}, {"", "1", "9967"}});
    ASSERT_TRUE(loesung.hatErgebnis);
    EXPECT_EQ(loesung.ergebnis, (std::vector<std::int32_t>{0, 2, 1}));
    EXPECT_FALSE(hatArt(loesung, Schrittart::Gleichnamig));
    EXPECT_NE(loesungAlsText(loesung).find(
                  "1/9973 und 1/9967 über Kreuz vergleichen: jeder Zähler mal den anderen "
                  "Nenner: 1 · 9967 < 1 · 9973\n"),
              std::string::npos)
        << loesungAlsText(loesung);
    // Up to 10 000 the fractions are still brought to the Hauptnenner.
    EXPECT_TRUE(hatArt(ordne({{"", "1", "10000"}, {"", "1", "625"}, {"", "1", "16"}}),
                       Schrittart::Gleichnamig));
    EXPECT_FALSE(hatArt(ordne({{"", "1", "10000"}, {"", "1", "3"}, {"", "1", "2"}}),
                        Schrittart::Gleichnamig));
}

TEST(Ordnen, FehlerUndZuWenigeBrueche) {
    struct Fall {
        std::vector<std::vector<std::string>> brueche;
        std::string grund;
        std::string satz;
    };
    const std::vector<Fall> faelle = {
        {{}, "Gib mindestens zwei Brüche ein.", "Gib mindestens zwei Brüche ein."},
        {{{"", "", ""}, {"", "1", "2"}},
         "Gib mindestens zwei Brüche ein.",
         "Gib mindestens zwei Brüche ein."},
        {{{"", "1", "2"}, {"", "1", "0"}, {"", "1", "3"}},
         "Nenner ist Null!",
         "Ein Nenner ist 0, durch 0 kann man nicht teilen."},
        {{{"", "1", "2"}, {"", "", "3"}},
         "Konstante, Variable oder Funktion erwartet, Position 1",
         "Das Feld \xE2\x80\x9EZähler des 2. Bruchs\xE2\x80\x9C ist leer"},
        {{{"", "1", "2"}, {"", "", ""}, {"1", "", ""}},
         "Konstante, Variable oder Funktion erwartet, Position 1",
         "Das Feld \xE2\x80\x9EZähler des 3. Bruchs\xE2\x80\x9C ist leer"},
        {{{"", "1", "2"}, {"", "", ""}, {"", "", ""}, {"", "1", "3)"}},
         "Klammer-Fehler, Position 2",
         "An Position 2 steht eine Klammer \xE2\x80\x9E)\xE2\x80\x9C zu viel (im Feld "
         "\xE2\x80\x9ENenner des 4. Bruchs\xE2\x80\x9C)"},
    };
    for (const Fall& fall : faelle) {
        const Loesung loesung = ordne(fall.brueche);
        const std::string aufgabe = aufgabeAlsText(loesung);
        EXPECT_FALSE(loesung.hatErgebnis) << aufgabe;
        EXPECT_EQ(loesung.grund, fall.grund) << aufgabe;
        EXPECT_EQ(keinErgebnisSatz(loesung), fall.satz) << aufgabe;
        ASSERT_FALSE(loesung.schritte.empty()) << aufgabe;
        EXPECT_EQ(loesung.schritte.back().art, Schrittart::Fehler) << aufgabe;
    }
}

TEST(Ordnen, DerKleinsteWertInJedemFeld) {
    const std::string m = "-2147483648";
    const Loesung alle = ordne({{m, m, m}, {m, m, m}, {m, m, m}, {m, m, m}, {m, m, m}, {m, m, m}});
    ASSERT_TRUE(alle.hatErgebnis);
    EXPECT_EQ(alle.ergebnis, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    const Loesung gemischt =
        ordne({{"", m, "1"}, {m, m, m}, {"", "2147483647", m}, {"2147483647", "1", "2"}});
    ASSERT_TRUE(gemischt.hatErgebnis);
    EXPECT_EQ(gemischt.ergebnis, (std::vector<std::int32_t>{1, 0, 2, 3}));
}

TEST(Ordnen, AufgabeAlsTextUndBrueche) {
    const std::vector<std::string> felder =
        plaetze({{"", "1", "2"}, {"", "", ""}, {"-2", "3", "4"}, {"", "3", "-4"}});
    MeinParserXY_Math::TermEngine engine;
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Ordnen, felder}, engine)), "Ordne 1/2, -2 3/4, 3/-4");
    const auto brueche = vergleichsbrueche({Panel::Ordnen, felder}, engine);
    ASSERT_EQ(brueche.size(), 6u);
    EXPECT_FALSE(brueche[1] || brueche[4] || brueche[5]);
    ASSERT_TRUE(brueche[0] && brueche[2] && brueche[3]);
    EXPECT_TRUE(brueche[2]->z == -11 && brueche[2]->n == 4);
    EXPECT_TRUE(brueche[3]->z == -3 && brueche[3]->n == 4);
}

}  // namespace
