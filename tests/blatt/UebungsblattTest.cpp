#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "blatt/Uebungsblatt.h"
#include "blatt/Zufall.h"
#include "rechenweg/Klartext.h"
#include "rechenweg/Loeser.h"
#include "rechenweg/Termvarianten.h"
#include "rechenweg/Wert.h"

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

// The sheet that number 4711 has always been: a change of the generator
// that would hand out another sheet under a known number shows here.
TEST(UebungsblattTest, Blatt4711BleibtGleich) {
    const std::vector<Aufgabe> erwartet = {
        {Panel::Term, {"3/7-2/7*(5/8)"}},          {Panel::Multiplizieren, {"1", "6", "3", "4"}},
        {Panel::BruchZuGemischt, {"10", "4"}},     {Panel::Addieren, {"1", "2", "3", "4"}},
        {Panel::GemischtZuBruch, {"1", "7", "9"}},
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

// What a generated task is checked against, computed from its fields.
class Pruefer {
public:
    Pruefer(int stufe, MeinParserXY_Math::TermEngine& engine)
        : stufe_(stufe),
          nenner_(stufe == 1   ? 10
                  : stufe == 2 ? 30
                               : 100),
          faktor_(stufe == 1 ? 5 : 10),
          ganze_(stufe == 1   ? 3
                 : stufe == 2 ? 9
                              : 12),
          engine_(engine) {}

    void pruefe(const Aufgabe& aufgabe) {
        const Rechenweg::Loesung loesung = Rechenweg::loese(aufgabe, engine_);
        ASSERT_TRUE(loesung.hatErgebnis) << loesung.grund;
        if (aufgabe.panel == Panel::Term) return pruefeTerm(aufgabe.felder[0], loesung);
        std::vector<std::int64_t> w;
        for (const std::string& feld : aufgabe.felder) w.push_back(std::stoll(feld));
        for (const std::int64_t wert : w) {
            negativ_ |= wert < 0;
            if (stufe_ < 3) {
                EXPECT_GE(wert, 0) << "no negative numbers below Stufe 3";
            }
        }
        switch (aufgabe.panel) {
            case Panel::Kuerzen: {
                const std::int64_t k = std::gcd(w[0], w[1]);
                EXPECT_GE(k, 2) << "nothing to reduce";
                EXPECT_LE(k, faktor_);
                bruchImRahmen(w[0] / k, w[1] / k);
                break;
            }
            case Panel::Erweitern:
                EXPECT_EQ(w[2] % w[1], 0);
                EXPECT_GE(w[2] / w[1], 2);
                EXPECT_LE(w[2] / w[1], faktor_);
                bruchImRahmen(w[0], w[1]);
                break;
            case Panel::GemischtZuBruch:
                EXPECT_NE(w[0], 0);
                EXPECT_LE(std::abs(w[0]), ganze_);
                EXPECT_GT(w[1], 0);
                EXPECT_LT(w[1], w[2]);
                EXPECT_LE(w[2], nenner_);
                break;
            case Panel::BruchZuGemischt:
                EXPECT_GT(std::abs(w[0]), w[1]);
                EXPECT_NE(w[0] % w[1], 0) << "a whole number";
                EXPECT_LE(std::abs(w[0]) / w[1], ganze_);
                EXPECT_LE(w[1], nenner_);
                break;
            case Panel::Addieren:
            case Panel::Subtrahieren:
                EXPECT_NE(w[1], w[3]);
                EXPECT_LT(std::lcm(w[1], w[3]), w[1] * w[3]) << "the product is the Hauptnenner";
                EXPECT_NE(loesung.ergebnis[0], 0);
                bruchImRahmen(w[0], w[1]);
                bruchImRahmen(w[2], w[3]);
                break;
            case Panel::Multiplizieren:
            case Panel::Dividieren: {
                const bool mal = aufgabe.panel == Panel::Multiplizieren;
                const std::int64_t z2 = mal ? w[2] : w[3];
                const std::int64_t n2 = mal ? w[3] : w[2];
                EXPECT_TRUE(std::gcd(w[0], n2) > 1 || std::gcd(z2, w[1]) > 1)
                    << "nothing to reduce crosswise";
                EXPECT_NE(loesung.ergebnis[1], 1) << "a whole number";
                bruchImRahmen(w[0], w[1]);
                bruchImRahmen(w[2], w[3]);
                break;
            }
            case Panel::Term:
                break;
        }
    }

    bool negativGesehen() const { return negativ_; }
    bool klammerGesehen() const { return klammer_; }

private:
    // A fraction given in lowest terms, within the Stufe's denominators,
    // above 1 only from Stufe 2.
    void bruchImRahmen(std::int64_t z, std::int64_t n) {
        EXPECT_EQ(std::gcd(z, n), 1);
        EXPECT_GE(n, 2);
        EXPECT_LE(n, nenner_);
        if (stufe_ == 1) {
            EXPECT_LT(z, n) << "above 1 at Stufe 1";
        }
    }

    void pruefeTerm(const std::string& term, const Rechenweg::Loesung& loesung) {
        const Rechenweg::Wert wert{loesung.ergebnis[0], loesung.ergebnis[1]};
        EXPECT_FALSE(Rechenweg::istGanz(wert));
        if (stufe_ < 3) {
            EXPECT_GT(wert.z, 0);
            EXPECT_EQ(Rechenweg::aufgabeAlsText(loesung).find('('), std::string::npos);
            EXPECT_NE(Rechenweg::linksNachRechts(term), wert) << "Punkt vor Strich changes nothing";
        } else {
            EXPECT_NE(Rechenweg::ohneKlammern(engine_, term), wert)
                << "the brackets change nothing";
            klammer_ = true;
            negativ_ |= term[0] == '-' || term.starts_with("(-");
        }
    }

    int stufe_;
    std::int64_t nenner_;
    std::int64_t faktor_;
    std::int64_t ganze_;
    MeinParserXY_Math::TermEngine& engine_;
    bool negativ_ = false;
    bool klammer_ = false;
};

// Every kind alone at every Stufe, on a full sheet for a few numbers: each
// task solvable, within its Stufe, with what it was made for, none twice.
TEST(UebungsblattTest, JedeAufgabeIstImRahmenLoesbarUndEinmalig) {
    MeinParserXY_Math::TermEngine engine;
    for (const std::uint32_t nummer : {1u, 2u, 4711u, GroessteBlattnummer}) {
        for (int stufe = 1; stufe <= 3; ++stufe) {
            Pruefer pruefer(stufe, engine);
            for (const Panel panel : AlleArten) {
                SCOPED_TRACE("Blatt " + std::to_string(nummer) + ", Stufe " +
                             std::to_string(stufe) + ", " + Rechenweg::panelTitel(panel));
                const auto blatt =
                    erzeugeUebungsblatt({nummer, {panel}, stufe, GroessteAnzahl}, engine);
                ASSERT_TRUE(blatt);
                ASSERT_EQ(blatt->zeilen().size(), static_cast<std::size_t>(GroessteAnzahl));
                std::set<std::vector<std::string>> gesehen;
                for (const Aufgabe& aufgabe : aufgaben(*blatt)) {
                    SCOPED_TRACE(Rechenweg::aufgabeAlsText(Rechenweg::loese(aufgabe, engine)));
                    EXPECT_EQ(aufgabe.panel, panel);
                    pruefer.pruefe(aufgabe);
                    std::vector<std::string> vertauscht = aufgabe.felder;
                    if (panel == Panel::Addieren || panel == Panel::Multiplizieren)
                        vertauscht = {aufgabe.felder[2], aufgabe.felder[3], aufgabe.felder[0],
                                      aufgabe.felder[1]};
                    EXPECT_FALSE(gesehen.contains(aufgabe.felder)) << "twice on the sheet";
                    EXPECT_FALSE(gesehen.contains(vertauscht)) << "twice on the sheet, swapped";
                    gesehen.insert(aufgabe.felder);
                }
            }
            if (stufe == 3) {
                EXPECT_TRUE(pruefer.negativGesehen());
                EXPECT_TRUE(pruefer.klammerGesehen());
            }
        }
    }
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
        const std::vector<Fehlerart> ohneForm = {Fehlerart::EinzelnGerechnet};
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
