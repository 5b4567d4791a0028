#include "lernstand/Uebungsziel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "Eintraege.h"
#include "blatt/Uebungsblatt.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/bewertung/Termvarianten.h"
#include "rechenweg/loesung/Wert.h"

namespace {

using namespace Lernstand;
using Rechenweg::Panel;

const std::string Einzeln = "Zähler und Nenner einzeln gerechnet";
const std::string Kehrwert = "Kehrwert vom falschen Bruch";
const std::string Klammern = "Klammern nicht beachtet";

TEST(UebungszielTest, OhneAktivenFehlerNichts) {
    EXPECT_FALSE(uebungsziel({}, "Lena", Jetzt));
    EXPECT_TRUE(uebungsschwerpunkte({}, "Lena", Jetzt).empty());
    std::vector<Eintrag> gelernt = {eintrag(Jetzt - 10 * Tag, Panel::Addieren, {Einzeln})};
    // Five right answers, one second apart after the mistake, take it out of the boxes, so it is
    // no longer active.
    for (int i = 1; i <= 5; ++i) gelernt.push_back(eintrag(Jetzt - 10 * Tag + i, Panel::Addieren));
    EXPECT_FALSE(uebungsziel(gelernt, "Lena", Jetzt));
    EXPECT_FALSE(uebungsziel(gelernt, "Tim", Jetzt));
}

TEST(UebungszielTest, ArtenDerFehlerDieHaeufigstenJuengstenZuerst) {
    // Neither count nor age decides the order alone: Term leads with two mistakes from 2 days ago,
    // Addieren with one from yesterday comes before Dividieren with one from 3 days ago, and
    // Subtrahieren has two, but 60 days old, and comes last.
    const std::vector<Eintrag> eintraege = {
        eintrag(Jetzt - 60 * Tag, Panel::Subtrahieren, {Einzeln}, {"1", "2", "1", "3"}, 3),
        eintrag(Jetzt - 60 * Tag, Panel::Subtrahieren, {Einzeln}, {"1", "2", "1", "3"}, 3),
        eintrag(Jetzt - 3 * Tag, Panel::Dividieren, {Kehrwert}, {"1", "2", "1", "3"}, 1),
        eintrag(Jetzt - 2 * Tag, Panel::Term, {Klammern}, {"(1/2+1/3)*(1/5)"}, 2),
        eintrag(Jetzt - 2 * Tag, Panel::Term, {Klammern}, {"(1/2+1/3)*(1/5)"}, 2),
        eintrag(Jetzt - 1 * Tag, Panel::Addieren, {Einzeln}),
        // A label that cannot happen in the kind is no reason to practise it.
        eintrag(Jetzt - 1 * Tag, Panel::Kuerzen, {Kehrwert}, {"2", "4"}),
        // Later than jetzt.
        eintrag(Jetzt + Tag, Panel::Multiplizieren, {"über Kreuz multipliziert"},
                {"1", "2", "1", "3"}, 3),
    };
    const auto vorgabe = uebungsziel(eintraege, "Lena", Jetzt);
    ASSERT_TRUE(vorgabe);
    EXPECT_EQ(vorgabe->arten,
              (std::vector{Panel::Term, Panel::Addieren, Panel::Dividieren, Panel::Subtrahieren}));
    using Rechenweg::Fehlerart;
    // Einzeln was made in both Subtrahieren and Addieren but is listed once.
    EXPECT_EQ(uebungsschwerpunkte(eintraege, "Lena", Jetzt),
              (std::vector{Fehlerart::KlammernNichtBeachtet, Fehlerart::EinzelnGerechnet,
                           Fehlerart::KehrwertVomFalschenBruch}));
    // Comes from the Term entries: the newer ones up to Jetzt have level 0, the one after Jetzt
    // does not count, and those with level 3 are 60 days old.
    EXPECT_EQ(vorgabe->stufe, 2);
    EXPECT_EQ(vorgabe->anzahl, 10);
    EXPECT_TRUE(Blatt::istGueltig(*vorgabe));
}

TEST(UebungszielTest, StufeEinsOhneJuengstesBlatt) {
    const std::vector<Eintrag> eintraege = {
        eintrag(Jetzt - 40 * Tag, Panel::Addieren, {}, {"1", "4", "1", "6"}, 3),
        eintrag(Jetzt - 1 * Tag, Panel::Addieren, {Einzeln}),
    };
    // The entry with level 3 is 40 days old and does not set the level, and the newer one carries
    // 0; the target then starts at 1.
    EXPECT_EQ(uebungsziel(eintraege, "Lena", Jetzt)->stufe, 1);
}

TEST(UebungszielTest, BlattnummerAusZeitUndProfil) {
    std::vector<Eintrag> eintraege = {eintrag(Jetzt - Tag, Panel::Addieren, {Einzeln})};
    eintraege.push_back(eintraege[0]);
    eintraege.back().profil = "Tim";
    std::vector<std::uint32_t> nummern;
    for (const std::int64_t jetzt : {Jetzt, Jetzt + 1, Jetzt + Tag})
        for (const char* profil : {"Lena", "Tim"}) {
            // Both profiles hold the same mistake at the same time, so different numbers can come
            // only from the profile and jetzt.
            const std::uint32_t nummer = uebungsziel(eintraege, profil, jetzt)->blattnummer;
            EXPECT_EQ(uebungsziel(eintraege, profil, jetzt)->blattnummer, nummer);
            EXPECT_GE(nummer, Blatt::KleinsteBlattnummer);
            EXPECT_LE(nummer, Blatt::GroessteBlattnummer);
            nummern.push_back(nummer);
        }
    // unique finds only equal neighbours, so the numbers are sorted first; three times and two
    // profiles must give six different numbers.
    std::sort(nummern.begin(), nummern.end());
    EXPECT_EQ(std::unique(nummern.begin(), nummern.end()), nummern.end());
}

// The sheet practises the mistake: only its kinds, and for adding and
// subtracting different denominators whose Hauptnenner is smaller than
// their product, so that working numerators and denominators alone shows.
TEST(UebungszielTest, DasBlattProvoziertDenFehler) {
    MeinParserXY_Math::TermEngine engine;
    for (int stufe = 1; stufe <= 3; ++stufe)
        for (std::int64_t tag = 0; tag < 5; ++tag) {
            const std::vector<Eintrag> eintraege = {
                eintrag(Jetzt - 2 * Tag, Panel::Subtrahieren, {Einzeln}, {"1", "2", "1", "3"},
                        stufe),
                eintrag(Jetzt - Tag, Panel::Addieren, {Einzeln}, {"1", "2", "1", "3"}, stufe),
            };
            const auto vorgabe = uebungsziel(eintraege, "Lena", Jetzt + tag * Tag);
            ASSERT_TRUE(vorgabe);
            const auto blatt = Blatt::erzeugeUebungsblatt(*vorgabe, engine);
            ASSERT_TRUE(blatt);
            ASSERT_EQ(blatt->zeilen().size(), 10u);
            for (const Blatt::Aufgabenzeile& zeile : blatt->zeilen()) {
                const Rechenweg::Aufgabe& a = zeile.aufgabe;
                ASSERT_TRUE(a.panel == Panel::Addieren || a.panel == Panel::Subtrahieren);
                const std::int64_t n1 = std::stoll(a.felder[1]);
                const std::int64_t n2 = std::stoll(a.felder[3]);
                // Needed besides the next check: 4 and 4 have the lcm 4, which is less than 16,
                // and would pass it.
                EXPECT_NE(n1, n2);
                // Holds only for denominators with a common factor: 4 and 6 give 12 < 24, while 2
                // and 3 give 6 and fail.
                EXPECT_LT(std::lcm(n1, n2), n1 * n2) << n1 << " " << n2;
            }
        }
}

// Brackets belong to Stufe 3; a sheet for ignoring them has them at Stufe 1.
TEST(UebungszielTest, KlammernAuchAufStufeEins) {
    const std::vector<Eintrag> eintraege = {
        eintrag(Jetzt - Tag, Panel::Term, {Klammern}, {"(1/2+1/3)*(1/5)"}, 1)};
    const auto vorgabe = uebungsziel(eintraege, "Lena", Jetzt);
    ASSERT_TRUE(vorgabe);
    EXPECT_EQ(vorgabe->stufe, 1);
    MeinParserXY_Math::TermEngine engine;
    const auto blatt =
        Blatt::erzeugeUebungsblatt(*vorgabe, engine, uebungsschwerpunkte(eintraege, "Lena", Jetzt));
    ASSERT_TRUE(blatt);
    int mitKlammern = 0;
    for (const Blatt::Aufgabenzeile& zeile : blatt->zeilen()) {
        const std::string& term = zeile.aufgabe.felder.at(0);
        const Rechenweg::Loesung loesung = Rechenweg::loese(zeile.aufgabe, engine);
        ASSERT_TRUE(loesung.hatErgebnis) << term;
        // Counts a term only if dropping its brackets changes the value: (1/2+1/3)*(1/5) is 1/6,
        // but 1/2+1/3*1/5 is 17/30.
        mitKlammern += Rechenweg::ohneKlammern(engine, term) !=
                       Rechenweg::Wert{loesung.ergebnis[0], loesung.ergebnis[1]};
    }
    EXPECT_GT(mitKlammern, 0);
}

}  // namespace
