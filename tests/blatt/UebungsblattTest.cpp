#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "blatt/Uebungsblatt.h"
#include "blatt/Zufall.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/bewertung/Termvarianten.h"
#include "rechenweg/loesung/Wert.h"

namespace {

using namespace Blatt;
using Rechenweg::Aufgabe;
using Rechenweg::Panel;

const std::vector<Panel> AlleArten = {
    Panel::Kuerzen,         Panel::Erweitern,  Panel::GemischtZuBruch,
    Panel::BruchZuGemischt, Panel::Addieren,   Panel::Subtrahieren,
    Panel::Multiplizieren,  Panel::Dividieren, Panel::Term};

std::vector<Aufgabe> aufgaben(const Aufgabenblatt& blatt) {
    std::vector<Aufgabe> alle;
    for (const Aufgabenzeile& zeile : blatt.zeilen()) alle.push_back(zeile.aufgabe);
    return alle;
}

bool gleich(const std::vector<Aufgabe>& a, const std::vector<Aufgabe>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.panel == y.panel && x.felder == y.felder;
    });
}

std::vector<Aufgabe> erzeuge(const Uebungsvorgabe& vorgabe) {
    MeinParserXY_Math::TermEngine engine;
    const auto blatt = erzeugeUebungsblatt(vorgabe, engine);
    EXPECT_TRUE(blatt);
    return blatt ? aufgaben(*blatt) : std::vector<Aufgabe>{};
}

// The published first outputs of SplitMix64 from the seed 0: a change of the
// generator would hand out other sheets under the same numbers.
TEST(ZufallTest, IstSplitMix64) {
    Zufall zufall(0);
    EXPECT_EQ(zufall.naechste(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(zufall.naechste(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(zufall.naechste(), 0x06C45D188009454Fu);
}

TEST(UebungsblattTest, DieBlattnummerLegtDasBlattFest) {
    const Uebungsvorgabe vorgabe{4711, AlleArten, 2, 30};
    const std::vector<Aufgabe> blatt = erzeuge(vorgabe);
    ASSERT_EQ(blatt.size(), 30u);
    EXPECT_TRUE(gleich(erzeuge(vorgabe), blatt));

    Uebungsvorgabe umgestellt = vorgabe;
    std::reverse(umgestellt.arten.begin(), umgestellt.arten.end());
    EXPECT_TRUE(gleich(erzeuge(umgestellt), blatt)) << "the order of the kinds chosen counts";

    Uebungsvorgabe kuerzer = vorgabe;
    kuerzer.anzahl = 5;
    EXPECT_TRUE(gleich(erzeuge(kuerzer), {blatt.begin(), blatt.begin() + 5}));

    Uebungsvorgabe andere = vorgabe;
    andere.blattnummer = 4712;
    EXPECT_FALSE(gleich(erzeuge(andere), blatt));
}

// The sheet that number 4711 is: a change of the generator that would hand
// out another sheet under a known number shows here.
TEST(UebungsblattTest, Blatt4711BleibtGleich) {
    const std::vector<Aufgabe> erwartet = {
        {Panel::Term, {"3/4-7/12*(1/2)"}},         {Panel::Multiplizieren, {"9", "10", "5", "6"}},
        {Panel::BruchZuGemischt, {"10", "3"}},     {Panel::Addieren, {"5", "8", "9", "10"}},
        {Panel::GemischtZuBruch, {"3", "1", "9"}},
    };
    EXPECT_TRUE(gleich(erzeuge({4711, AlleArten, 1, 5}), erwartet));
}

TEST(UebungsblattTest, UngueltigeVorgabenGebenKeinBlatt) {
    const Uebungsvorgabe gut{1, {Panel::Kuerzen}, 1, 5};
    std::vector<Uebungsvorgabe> schlecht(8, gut);
    schlecht[0].blattnummer = 0;
    schlecht[1].blattnummer = GroessteBlattnummer + 1;
    schlecht[2].stufe = 0;
    schlecht[3].stufe = 4;
    schlecht[4].anzahl = KleinsteAnzahl - 1;
    schlecht[5].anzahl = GroessteAnzahl + 1;
    schlecht[6].arten.clear();
    schlecht[7].arten = {Panel::Kuerzen, Panel::Kuerzen};
    MeinParserXY_Math::TermEngine engine;
    EXPECT_TRUE(erzeugeUebungsblatt(gut, engine));
    for (const Uebungsvorgabe& vorgabe : schlecht)
        EXPECT_FALSE(erzeugeUebungsblatt(vorgabe, engine));
}

// A mistake of terms gets the shape that shows it at every Stufe, the
// Stufe's own shape staying; a mistake that needs no shape of its own
// leaves the sheet as it is.
TEST(UebungsblattTest, SchwerpunkteGebenDenTermenIhreForm) {
    using Rechenweg::Fehlerart;
    MeinParserXY_Math::TermEngine engine;
    for (int stufe = 1; stufe <= 3; ++stufe) {
        SCOPED_TRACE("Stufe " + std::to_string(stufe));
        const Uebungsvorgabe vorgabe{4711, {Panel::Term, Panel::Addieren}, stufe, GroessteAnzahl};
        const std::vector<Fehlerart> ohneForm = {Fehlerart::ZaehlerVerrechnet};
        EXPECT_TRUE(
            gleich(aufgaben(*erzeugeUebungsblatt(vorgabe, engine, ohneForm)), erzeuge(vorgabe)));

        const std::vector<Fehlerart> formen = {Fehlerart::PunktVorStrich,
                                               Fehlerart::KlammernNichtBeachtet};
        int punktVorStrich = 0;
        int klammern = 0;
        for (const Aufgabe& aufgabe : aufgaben(*erzeugeUebungsblatt(vorgabe, engine, formen))) {
            if (aufgabe.panel != Panel::Term) continue;
            const std::string& term = aufgabe.felder[0];
            const Rechenweg::Loesung loesung = Rechenweg::loese(aufgabe, engine);
            ASSERT_TRUE(loesung.hatErgebnis) << term;
            const Rechenweg::Wert wert{loesung.ergebnis[0], loesung.ergebnis[1]};
            if (stufe < 3) {
                EXPECT_GT(wert.z, 0) << term;
            }
            punktVorStrich += Rechenweg::linksNachRechts(term) != wert;
            klammern += Rechenweg::ohneKlammern(engine, term) != wert;
        }
        EXPECT_GT(punktVorStrich, 0);
        EXPECT_GT(klammern, 0);
        EXPECT_EQ(punktVorStrich + klammern, GroessteAnzahl / 2) << "each term shows one of them";
    }
}

// "Das üben": the heading says what the sheet practises, and the sheet
// made again from its settings is the same.
TEST(UebungsblattTest, DieUeberschriftSagtWasGeuebtWird) {
    using Rechenweg::Fehlerart;
    Uebungsvorgabe vorgabe{4711, {Panel::Addieren}, 2, 10};
    EXPECT_EQ(ueberschrift(vorgabe), "Übungsblatt Nr. 4711 · Stufe 2");
    MeinParserXY_Math::TermEngine engine;
    const std::vector<Fehlerart> schwerpunkte = {Fehlerart::NichtGekuerzt};
    const auto blatt = erzeugeUebungsblatt(vorgabe, engine, schwerpunkte);
    ASSERT_TRUE(blatt);
    EXPECT_EQ(ueberschrift(*blatt->vorgabe()),
              "Übungsblatt: Kürzen nicht vergessen · Nr. 4711 · Stufe 2");
    EXPECT_TRUE(
        gleich(aufgaben(*erzeugeUebungsblatt(*blatt->vorgabe(), engine)), aufgaben(*blatt)));
    EXPECT_FALSE(gleich(erzeuge(vorgabe), aufgaben(*blatt)));

    vorgabe.schwerpunkte = {Fehlerart::Vorzeichenfehler, Fehlerart::VorzeichenNichtBeachtet,
                            Fehlerart::PunktVorStrich};
    EXPECT_EQ(ueberschrift(vorgabe),
              "Übungsblatt: Auf die Vorzeichen achten, Punkt vor Strich · Nr. 4711 · Stufe 2");
}

TEST(UebungsblattTest, DieArtenWechselnSichAb) {
    const std::vector<Aufgabe> blatt =
        erzeuge({99, {Panel::Kuerzen, Panel::Addieren, Panel::Term}, 1, 9});
    for (std::size_t runde = 0; runde < 3; ++runde) {
        std::vector<Panel> arten;
        for (std::size_t i = 0; i < 3; ++i) arten.push_back(blatt.at(3 * runde + i).panel);
        std::sort(arten.begin(), arten.end());
        EXPECT_EQ(arten, (std::vector<Panel>{Panel::Kuerzen, Panel::Addieren, Panel::Term}));
    }
}

}  // namespace
