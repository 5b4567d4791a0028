#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "blatt/Blattdatei.h"
#include "blatt/Feldpruefung.h"
#include "blatt/Uebungsblatt.h"
#include "blatt/WeitereUebungsaufgaben.h"
#include "blatt/Zufall.h"
#include "rechenweg/loesung/Groesse.h"
#include "rechenweg/loesung/Loeser.h"

namespace {

using namespace Blatt;
using Rechenweg::Aufgabe;
using Rechenweg::Fehlerart;
using Rechenweg::Panel;

// A fraction of a task to compare or order: its value and how it is written.
struct Gegeben {
    std::int64_t ganze = 0;  // 0 for none
    std::int64_t z = 0;
    std::int64_t n = 1;
    // The numerator of the value as one fraction, with its sign.
    std::int64_t zaehler() const { return ganze < 0 ? ganze * n - z : ganze * n + z; }
    double wert() const {
        const double teil = static_cast<double>(z) / static_cast<double>(n);
        return ganze < 0 ? ganze - teil : ganze + teil;
    }
};

std::vector<Gegeben> brueche(const Aufgabe& aufgabe) {
    std::vector<Gegeben> alle;
    for (std::size_t i = 0; i + 2 < aufgabe.felder.size(); i += 3) {
        const auto& f = aufgabe.felder;
        if (f[i].empty() && f[i + 1].empty() && f[i + 2].empty()) continue;
        alle.push_back(
            {f[i].empty() ? 0 : std::stoll(f[i]), std::stoll(f[i + 1]), std::stoll(f[i + 2])});
    }
    return alle;
}

Rechenweg::Einheit einheitVon(const std::string& feld) {
    const Rechenweg::Groessenlesung gelesen = Rechenweg::liesGroesse(feld);
    EXPECT_TRUE(gelesen.groesse) << feld;
    return gelesen.groesse ? gelesen.groesse->einheit : Rechenweg::Einheit::Euro;
}

// Draws of one kind at one Stufe, each a task or none, as a sheet draws.
std::vector<Aufgabe> ziehe(Panel panel, int stufe, std::vector<Fehlerart> schwerpunkte = {},
                           int anzahl = 150) {
    MeinParserXY_Math::TermEngine engine;
    Zufall zufall(static_cast<std::uint64_t>(stufe) * 1000 + static_cast<std::uint64_t>(panel));
    std::vector<Aufgabe> gezogen;
    for (int versuch = 0; versuch < 200 * anzahl && std::ssize(gezogen) < anzahl; ++versuch)
        if (auto aufgabe = entwerfeWeitereAufgabe(panel, stufe, schwerpunkte, zufall, engine))
            gezogen.push_back(std::move(*aufgabe));
    EXPECT_EQ(std::ssize(gezogen), anzahl) << "draws of kind " << static_cast<int>(panel);
    return gezogen;
}

std::string alsText(const Aufgabe& aufgabe) {
    std::string text = std::to_string(static_cast<int>(aufgabe.panel)) + ":";
    for (const std::string& feld : aufgabe.felder) text += " [" + feld + "]";
    return text;
}

// Every task drawn reads as the sheet reads a file's task and has a result.
TEST(WeitereUebungsaufgabenTest, JedeAufgabeLiestUndHatEinErgebnis) {
    MeinParserXY_Math::TermEngine engine;
    for (int stufe = 1; stufe <= 3; ++stufe)
        for (const Panel panel : Rechenweg::WeiterePanels)
            for (const Aufgabe& aufgabe : ziehe(panel, stufe, {}, 60)) {
                SCOPED_TRACE(alsText(aufgabe));
                ASSERT_EQ(aufgabe.felder.size(), Rechenweg::feldanzahl(panel));
                EXPECT_EQ(feldfehler(aufgabe, engine), std::nullopt);
                EXPECT_TRUE(Rechenweg::loese(aufgabe, engine).hatErgebnis);
            }
}

struct Stufenregel {
    int stufe;
    std::int64_t groessterNenner;
    int wenigste, meiste;  // fractions to order
    bool negativ, gemischt;
};

void PrintTo(const Stufenregel& r, std::ostream* os) { *os << "Stufe " << r.stufe; }

class Vergleichsstufe : public ::testing::TestWithParam<Stufenregel> {};

// Denominators, whole parts, signs and the count to order, per Stufe.
TEST_P(Vergleichsstufe, HaeltDieRegelnDerStufe) {
    const Stufenregel r = GetParam();
    for (const Panel panel : {Panel::Vergleichen, Panel::Ordnen}) {
        bool negativGesehen = false;
        bool gemischtGesehen = false;
        std::set<std::size_t> anzahlen;
        for (const Aufgabe& aufgabe : ziehe(panel, r.stufe)) {
            SCOPED_TRACE(alsText(aufgabe));
            const std::vector<Gegeben> b = brueche(aufgabe);
            anzahlen.insert(b.size());
            for (const Gegeben& g : b) {
                EXPECT_LE(g.n, r.groessterNenner);
                EXPECT_GE(g.n, 2);
                negativGesehen |= g.z < 0 || g.ganze < 0;
                gemischtGesehen |= g.ganze != 0 || g.z > g.n;
            }
            if (panel == Panel::Ordnen) {
                EXPECT_FALSE(std::is_sorted(b.begin(), b.end(), [](const auto& x, const auto& y) {
                    return x.wert() < y.wert();
                })) << "already in order";
                EXPECT_TRUE(std::any_of(b.begin(), b.end(), [&](const Gegeben& g) {
                    return g.n != b.front().n;
                })) << "one denominator only";
            }
        }
        EXPECT_EQ(negativGesehen, r.negativ);
        EXPECT_EQ(gemischtGesehen, r.gemischt);
        if (panel == Panel::Vergleichen)
            EXPECT_EQ(anzahlen, std::set<std::size_t>{2});
        else
            EXPECT_EQ(anzahlen, (std::set<std::size_t>{static_cast<std::size_t>(r.wenigste),
                                                       static_cast<std::size_t>(r.meiste)}));
    }
}

INSTANTIATE_TEST_SUITE_P(Stufen, Vergleichsstufe,
                         ::testing::Values(Stufenregel{1, 10, 3, 4, false, false},
                                           Stufenregel{2, 12, 4, 5, false, true},
                                           Stufenregel{3, 20, 5, 6, true, true}));

// The ways a class decides between two fractions all come up, and none
// takes most of the tasks.
TEST(WeitereUebungsaufgabenTest, VergleicheMischenDieWegeDesEntscheidens) {
    for (int stufe = 1; stufe <= 3; ++stufe) {
        std::map<std::string, int> wege;
        const std::vector<Aufgabe> alle = ziehe(Panel::Vergleichen, stufe);
        for (const Aufgabe& aufgabe : alle) {
            const std::vector<Gegeben> b = brueche(aufgabe);
            const bool gleich = b[0].wert() == b[1].wert();
            ++wege[gleich                                         ? "gleicher Wert"
                   : b[0].n == b[1].n                             ? "gleicher Nenner"
                   : b[0].z == b[1].z                             ? "gleicher Zähler"
                   : b[0].z + 1 == b[0].n && b[1].z + 1 == b[1].n ? "je ein Teil bis 1"
                                                                  : "Hauptnenner"];
        }
        SCOPED_TRACE(stufe);
        EXPECT_EQ(wege.size(), 5u);
        for (const auto& [weg, anzahl] : wege) EXPECT_LT(anzahl, std::ssize(alle) / 2) << weg;
    }
}

// Stufe 1: a whole number in the unit given; above it, a change to the
// smaller unit in some tasks, and a mixed quantity in some.
TEST(WeitereUebungsaufgabenTest, GroessenNachStufe) {
    MeinParserXY_Math::TermEngine engine;
    for (int stufe = 1; stufe <= 3; ++stufe) {
        for (const Panel panel : {Panel::TeilVonGroesse, Panel::GanzesAusTeil}) {
            const std::size_t groesse = panel == Panel::TeilVonGroesse ? 2 : 0;
            const std::size_t nenner = panel == Panel::TeilVonGroesse ? 1 : 2;
            int umgerechnet = 0;
            int gemischt = 0;
            for (const Aufgabe& aufgabe : ziehe(panel, stufe)) {
                SCOPED_TRACE(alsText(aufgabe));
                const Rechenweg::Loesung loesung = Rechenweg::loese(aufgabe, engine);
                ASSERT_EQ(loesung.ergebnis.size(), 3u);
                EXPECT_LE(std::stoll(aufgabe.felder[nenner]), stufe == 1   ? 10
                                                              : stufe == 2 ? 12
                                                                           : 20);
                EXPECT_EQ(loesung.ergebnis[1], 1) << "a whole number in the unit it ends with";
                const auto einheit = static_cast<Rechenweg::Einheit>(loesung.ergebnis[2]);
                umgerechnet += einheit != einheitVon(aufgabe.felder[groesse]);
                gemischt += aufgabe.felder[groesse].find('/') != std::string::npos;
            }
            SCOPED_TRACE(static_cast<int>(panel));
            SCOPED_TRACE(stufe);
            if (stufe == 1) {
                EXPECT_EQ(umgerechnet, 0);
                EXPECT_EQ(gemischt, 0);
            } else {
                EXPECT_GT(umgerechnet, 20);
                EXPECT_GT(gemischt, 5);
            }
        }
        int verschieden = 0;
        for (const Aufgabe& aufgabe : ziehe(Panel::AnteilVonGroesse, stufe))
            verschieden += einheitVon(aufgabe.felder[0]) != einheitVon(aufgabe.felder[1]);
        EXPECT_EQ(verschieden > 20, stufe > 1) << stufe;
        EXPECT_EQ(verschieden == 0, stufe == 1) << stufe;
    }
}

struct Schwerpunktfall {
    Fehlerart art;
    Panel panel;
    int stufe;
};

void PrintTo(const Schwerpunktfall& f, std::ostream* os) {
    *os << Rechenweg::bezeichnung(f.art) << ", Art " << static_cast<int>(f.panel) << ", Stufe "
        << f.stufe;
}

class Schwerpunkt : public ::testing::TestWithParam<Schwerpunktfall> {};

// Every task drawn for a mistake has the shape that provokes it.
TEST_P(Schwerpunkt, JedeAufgabeProvoziertIhn) {
    const Schwerpunktfall fall = GetParam();
    const auto paare = [](const std::vector<Gegeben>& b, auto&& bedingung) {
        for (const Gegeben& x : b)
            for (const Gegeben& y : b)
                if (&x != &y && bedingung(x, y)) return true;
        return false;
    };
    MeinParserXY_Math::TermEngine engine;
    for (const Aufgabe& aufgabe : ziehe(fall.panel, fall.stufe, {fall.art}, 40)) {
        SCOPED_TRACE(alsText(aufgabe));
        const std::vector<Gegeben> b = brueche(aufgabe);
        switch (fall.art) {
            case Fehlerart::GroessererNennerGroesser:
                EXPECT_TRUE(paare(b, [](const Gegeben& x, const Gegeben& y) {
                    return x.ganze == 0 && y.ganze == 0 && x.z == y.z && x.n != y.n;
                }));
                break;
            case Fehlerart::ZaehlerVerglichen:
                EXPECT_TRUE(paare(b, [](const Gegeben& x, const Gegeben& y) {
                    return x.zaehler() > y.zaehler() && y.zaehler() > 0 && x.wert() < y.wert();
                }));
                break;
            case Fehlerart::RestBisEinsVerglichen:
                EXPECT_TRUE(paare(b, [](const Gegeben& x, const Gegeben& y) {
                    return x.z + 1 == x.n && y.z + 1 == y.n && x.n != y.n;
                }));
                break;
            case Fehlerart::NegativeNachBetrag:
                EXPECT_GE(std::count_if(b.begin(), b.end(),
                                        [](const Gegeben& g) { return g.wert() < 0; }),
                          2);
                break;
            case Fehlerart::ZaehlerUndNennerVertauscht:
                EXPECT_NE(aufgabe.felder[fall.panel == Panel::TeilVonGroesse ? 0 : 1], "1");
                break;
            default: {
                const Rechenweg::Loesung loesung = Rechenweg::loese(aufgabe, engine);
                if (fall.panel == Panel::AnteilVonGroesse)
                    EXPECT_NE(einheitVon(aufgabe.felder[0]), einheitVon(aufgabe.felder[1]));
                else
                    EXPECT_NE(
                        static_cast<Rechenweg::Einheit>(loesung.ergebnis[2]),
                        einheitVon(aufgabe.felder[fall.panel == Panel::TeilVonGroesse ? 2 : 0]))
                        << "a change of unit";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fehlerarten, Schwerpunkt,
    ::testing::Values(
        Schwerpunktfall{Fehlerart::GroessererNennerGroesser, Panel::Vergleichen, 2},
        Schwerpunktfall{Fehlerart::GroessererNennerGroesser, Panel::Ordnen, 1},
        Schwerpunktfall{Fehlerart::ZaehlerVerglichen, Panel::Vergleichen, 1},
        Schwerpunktfall{Fehlerart::ZaehlerVerglichen, Panel::Ordnen, 3},
        Schwerpunktfall{Fehlerart::RestBisEinsVerglichen, Panel::Vergleichen, 3},
        Schwerpunktfall{Fehlerart::RestBisEinsVerglichen, Panel::Ordnen, 2},
        Schwerpunktfall{Fehlerart::NegativeNachBetrag, Panel::Vergleichen, 1},
        Schwerpunktfall{Fehlerart::NegativeNachBetrag, Panel::Ordnen, 2},
        Schwerpunktfall{Fehlerart::ZaehlerUndNennerVertauscht, Panel::TeilVonGroesse, 1},
        Schwerpunktfall{Fehlerart::ZaehlerUndNennerVertauscht, Panel::GanzesAusTeil, 3},
        Schwerpunktfall{Fehlerart::EinheitNichtUmgerechnet, Panel::TeilVonGroesse, 1},
        Schwerpunktfall{Fehlerart::EinheitVergessen, Panel::GanzesAusTeil, 2},
        Schwerpunktfall{Fehlerart::EinheitNichtUmgerechnet, Panel::AnteilVonGroesse, 1}));

// The tasks of the sheet, one a line: the panel's number and its fields.
std::string blattText(const Aufgabenblatt& blatt) {
    std::string text;
    for (const Aufgabenzeile& zeile : blatt.zeilen()) text += alsText(zeile.aufgabe) + "\n";
    return text;
}

// The sheets of the main window's kinds stay what they were before the
// further kinds came (the file was written by that version): the same
// number gives the same sheet at every Stufe, with and without mistakes
// to practise.
TEST(WeitereUebungsaufgabenTest, DieBlaetterDerAnderenArtenBleibenGleich) {
    const std::vector<Panel> alte(Rechenweg::AllePanels.begin(), Rechenweg::AllePanels.end());
    MeinParserXY_Math::TermEngine engine;
    std::string blaetter;
    for (int stufe = 1; stufe <= 3; ++stufe) {
        const auto ohne = erzeugeUebungsblatt({815, alte, stufe, 30}, engine);
        const auto mit = erzeugeUebungsblatt(
            {816, alte, stufe, 30}, engine,
            std::vector{Fehlerart::NichtGekuerzt, Fehlerart::KlammernNichtBeachtet});
        ASSERT_TRUE(ohne && mit);
        blaetter += blattText(*ohne) + blattText(*mit);
    }
    std::ifstream datei(QUOTANO_ALTE_BLAETTER);
    ASSERT_TRUE(datei) << QUOTANO_ALTE_BLAETTER;
    std::stringstream erwartet;
    erwartet << datei.rdbuf();
    EXPECT_EQ(blaetter, erwartet.str());
}

// The sheets of the further kinds stay what they were when these kinds came
// (the file was written by that version), so that a sheet number a teacher
// hands out keeps its tasks.
TEST(WeitereUebungsaufgabenTest, DieBlaetterDerWeiterenArtenBleibenGleich) {
    const std::vector<Panel> weitere(Rechenweg::WeiterePanels.begin(),
                                     Rechenweg::WeiterePanels.end());
    MeinParserXY_Math::TermEngine engine;
    std::string blaetter;
    for (int stufe = 1; stufe <= 3; ++stufe) {
        const auto ohne = erzeugeUebungsblatt({815, weitere, stufe, 30}, engine);
        const auto mit = erzeugeUebungsblatt(
            {816, weitere, stufe, 30}, engine,
            std::vector{Fehlerart::GroessererNennerGroesser, Fehlerart::EinheitNichtUmgerechnet});
        ASSERT_TRUE(ohne && mit);
        blaetter += blattText(*ohne) + blattText(*mit);
    }
    std::ifstream datei(QUOTANO_WEITERE_BLAETTER);
    ASSERT_TRUE(datei) << QUOTANO_WEITERE_BLAETTER;
    std::stringstream erwartet;
    erwartet << datei.rdbuf();
    EXPECT_EQ(blaetter, erwartet.str());
}

// A sheet of the further kinds is fixed by its number, as every sheet.
TEST(WeitereUebungsaufgabenTest, DieBlattnummerLegtAuchDieseBlaetterFest) {
    MeinParserXY_Math::TermEngine engine;
    const std::vector<Panel> weitere(Rechenweg::WeiterePanels.begin(),
                                     Rechenweg::WeiterePanels.end());
    const auto blatt = erzeugeUebungsblatt({4711, weitere, 2, 30}, engine);
    const auto wieder = erzeugeUebungsblatt({4711, weitere, 2, 30}, engine);
    const auto anders = erzeugeUebungsblatt({4712, weitere, 2, 30}, engine);
    ASSERT_TRUE(blatt && wieder && anders);
    EXPECT_EQ(blatt->zeilen().size(), 30u);
    EXPECT_EQ(alsJson(*blatt), alsJson(*wieder));
    EXPECT_NE(alsJson(*blatt), alsJson(*anders));
}

}  // namespace
