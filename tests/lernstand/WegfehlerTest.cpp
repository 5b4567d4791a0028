#include "lernstand/Wegfehler.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "Eintraege.h"
#include "engine/ByteCode.h"
#include "lernstand/Auswertung.h"
#include "lernstand/Lernkasten.h"
#include "lernstand/LetzteAntworten.h"
#include "lernstand/Uebungsziel.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace Lernstand {

void PrintTo(const Wegfehler& f, std::ostream* os) {
    *os << "Zeile " << f.zeile << ": " << f.fehlerbild;
}

}  // namespace Lernstand

namespace {

using namespace Lernstand;
using Rechenweg::Panel;

const std::string Nenner = "Nenner addiert";
const std::string Einzeln = "Zähler und Nenner einzeln gerechnet";

struct Wegfall {
    std::string name;
    Panel panel;
    std::vector<std::string> aufgabe;
    std::string weg;
    std::vector<Wegfehler> fehler;
};

void PrintTo(const Wegfall& fall, std::ostream* os) { *os << fall.name; }

class WegfehlerAusTest : public testing::TestWithParam<Wegfall> {};

// The named mistakes of a real checked path with the line of the field each
// stands in; the parts after a mistake count from the pupil's value.
TEST_P(WegfehlerAusTest, BenannteSchritteMitIhrerZeile) {
    const Wegfall& f = GetParam();
    MeinParserXY_Math::TermEngine engine;
    const Rechenweg::Loesung loesung = Rechenweg::loese({f.panel, f.aufgabe}, engine);
    const Rechenweg::Wegurteil weg = Rechenweg::pruefeRechenweg(loesung, f.weg, {}, engine);
    EXPECT_EQ(wegfehlerAus(weg), f.fehler);
}

INSTANTIATE_TEST_SUITE_P(
    Wege, WegfehlerAusTest,
    testing::Values(
        Wegfall{
            "richtig", Panel::Addieren, {"1", "2", "1", "3"}, "1/2 + 1/3\n= 3/6 + 2/6\n= 5/6", {}},
        Wegfall{"Folgefehler in Zeile 2",
                Panel::Addieren,
                {"3", "8", "1", "8"},
                "3/8 + 1/8\n= 4/16\n= 1/4",
                {{Nenner, 2}}},
        Wegfall{"mehrere Teile in einer Zeile",
                Panel::Addieren,
                {"1", "2", "1", "3"},
                "1/2 + 1/3 = 2/5",
                {{Einzeln, 1}}},
        Wegfall{"zwei benannte und einer ohne Namen nach einer leeren Zeile",
                Panel::Addieren,
                {"1", "2", "1", "3"},
                "1/2 + 1/3\n= 3/6 + 2/6\n= 5/12\n\n= 5/12 + 1/12\n= 6/24",
                {{Nenner, 3}, {Nenner, 6}}},
        Wegfall{"nicht lesbar", Panel::Addieren, {"1", "2", "1", "3"}, "1/2 + 1/3\n= 3/", {}}),
    [](const testing::TestParamInfo<Wegfall>& info) {
        std::string name;
        for (const char c : info.param.name)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

Eintrag mitWeg(std::int64_t zeit, Panel panel, std::vector<std::string> fehlerbilder,
               std::vector<Wegfehler> wegfehler) {
    Eintrag e = eintrag(zeit, panel, std::move(fehlerbilder));
    e.urteil = Rechenweg::Urteil::Falsch;
    e.wegfehler = std::move(wegfehler);
    return e;
}

// The mistakes view, the boxes and "Das üben" count a step mistake as a
// mistake of its entry, once even when the answer or another line shows it
// too.
TEST(WegfehlerTest, ZaehltWieEinFehlerDerAntwort) {
    const std::vector<Eintrag> eintraege = {
        mitWeg(Jetzt - 2 * Tag, Panel::Addieren, {Einzeln},
               {{Nenner, 2}, {Nenner, 4}, {Einzeln, 5}}),
        mitWeg(Jetzt - Tag, Panel::Term, {}, {{Nenner, 3}}),
    };
    const Auswertung a = werteAus(eintraege, "Lena", Jetzt);
    ASSERT_EQ(a.fehler.size(), 2u);
    EXPECT_EQ(a.fehler[0].fehlerbild, Nenner);
    EXPECT_EQ(a.fehler[0].gesamt, 2);
    EXPECT_EQ(a.fehler[1].fehlerbild, Einzeln);
    EXPECT_EQ(a.fehler[1].gesamt, 1);

    const std::vector<Kasteneintrag> kaesten = lernkaesten(eintraege, "Lena");
    ASSERT_EQ(kaesten.size(), 3u);
    EXPECT_EQ(kaesten[0].panel, Panel::Term);
    EXPECT_EQ(kaesten[0].fehlerbild, Nenner);
    for (const Kasteneintrag& k : kaesten) EXPECT_EQ(k.anzahl, 1) << k.fehlerbild;
}

// A path without the mistake is a chance passed, as an answer without it.
TEST(WegfehlerTest, WegOhneDenFehlerRuecktImKasten) {
    std::vector<Eintrag> eintraege = {mitWeg(Jetzt - 10 * Tag, Panel::Addieren, {}, {{Nenner, 2}})};
    for (int i = 1; i <= 4; ++i)
        eintraege.push_back(eintrag(Jetzt - 10 * Tag + i, Panel::Addieren));
    ASSERT_EQ(lernkaesten(eintraege, "Lena").size(), 1u);
    EXPECT_EQ(lernkaesten(eintraege, "Lena")[0].kasten, 5);
    eintraege.push_back(mitWeg(Jetzt - Tag, Panel::Addieren, {}, {{Nenner, 3}}));
    EXPECT_EQ(lernkaesten(eintraege, "Lena")[0].kasten, 1);
    eintraege.push_back(eintrag(Jetzt - Tag + 1, Panel::Addieren));
    EXPECT_EQ(lernkaesten(eintraege, "Lena")[0].kasten, 2);
}

// "Das üben" for a mistake made only in a term's path practises terms.
TEST(WegfehlerTest, DasUebenImTerm) {
    const std::vector<Eintrag> eintraege = {mitWeg(Jetzt - Tag, Panel::Term, {}, {{Nenner, 2}})};
    const auto vorgabe = uebungsziel(eintraege, "Lena", Jetzt);
    ASSERT_TRUE(vorgabe);
    EXPECT_EQ(vorgabe->arten, std::vector<Panel>{Panel::Term});
    EXPECT_EQ(uebungsschwerpunkte(eintraege, "Lena", Jetzt),
              std::vector<Rechenweg::Fehlerart>{Rechenweg::Fehlerart::NennerAddiert});
}

// The same answer with another path is a new answer; the same path again is not.
TEST(WegfehlerTest, AndererWegIstEineNeueAntwort) {
    LetzteAntworten letzte;
    const Eintrag erster = mitWeg(Jetzt, Panel::Addieren, {}, {{Nenner, 2}});
    letzte.merke(erster);
    EXPECT_FALSE(letzte.istNeu(erster));
    Eintrag andereZeile = erster;
    andereZeile.wegfehler = {{Nenner, 3}};
    EXPECT_TRUE(letzte.istNeu(andereZeile));
    Eintrag ohneWeg = erster;
    ohneWeg.wegfehler.clear();
    EXPECT_TRUE(letzte.istNeu(ohneWeg));
}

}  // namespace
