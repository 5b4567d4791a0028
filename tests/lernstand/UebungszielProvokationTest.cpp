#include "lernstand/Uebungsziel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "Eintraege.h"
#include "blatt/Aufgabenmasse.h"
#include "blatt/Uebungsblatt.h"
#include "lernstand/Fehlerbild.h"
#include "rechenweg/loesung/Groesse.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/bewertung/Termvarianten.h"
#include "rechenweg/loesung/Wert.h"

namespace {

using namespace Lernstand;
using Rechenweg::Panel;

struct Fall {
    const Rechenweg::Aufgabe& aufgabe;
    const Rechenweg::Loesung& loesung;
    MeinParserXY_Math::TermEngine& engine;

    Rechenweg::Wert wert() const {
        const auto& e = loesung.ergebnis;
        if (aufgabe.panel != Panel::BruchZuGemischt) return *Rechenweg::wertVon(e[0], e[1]);
        const std::int64_t betrag = std::abs(e[0]) * e[2] + e[1];
        return *Rechenweg::wertVon(e[0] < 0 ? -betrag : betrag, e[2]);
    }
};

struct Provokation {
    std::string fehlerbild;
    std::vector<int> stufen;
    std::vector<Panel> arten;  // empty: every kind where the label can happen
    bool (*zeigt)(const Fall&);
};

bool ueberEins(const Fall& f) {
    const Rechenweg::Wert w = f.wert();
    return (w.z < 0 ? -w.z : w.z) > w.n;
}

bool mitMinus(const Fall& f) {
    return std::any_of(f.aufgabe.felder.begin(), f.aufgabe.felder.end(), [](const std::string& s) {
        return s.starts_with('-') || s.find("(-") != std::string::npos;
    });
}

// The fractions given to compare or order: the numerator as written, the
// value's numerator with its sign, the denominator.
struct Gegeben {
    std::int64_t geschrieben, zaehler, nenner;
};

std::vector<Gegeben> gegeben(const Rechenweg::Aufgabe& aufgabe) {
    std::vector<Gegeben> alle;
    const auto& f = aufgabe.felder;
    for (std::size_t i = 0; i + 2 < f.size(); i += 3) {
        if (f[i + 1].empty()) continue;
        const std::int64_t ganze = f[i].empty() ? 0 : std::stoll(f[i]);
        const std::int64_t z = std::stoll(f[i + 1]);
        const std::int64_t n = std::stoll(f[i + 2]);
        alle.push_back({z, ganze < 0 ? ganze * n - z : ganze * n + z, n});
    }
    return alle;
}

template <typename Bedingung>
bool einPaar(const Fall& f, Bedingung bedingung) {
    const std::vector<Gegeben> b = gegeben(f.aufgabe);
    for (std::size_t i = 0; i < b.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (i != j && bedingung(b[i], b[j])) return true;
    return false;
}

bool kleiner(const Gegeben& a, const Gegeben& b) {
    return a.zaehler * b.nenner < b.zaehler * a.nenner;
}

// The quantity the task gives in the unit it is given in, and whether the
// result ends in another one.
bool umgerechnet(const Fall& f) {
    const std::size_t feld = f.aufgabe.panel == Panel::TeilVonGroesse ? 2 : 0;
    const auto gelesen = Rechenweg::liesGroesse(f.aufgabe.felder[feld]);
    return gelesen.groesse &&
           static_cast<Rechenweg::Einheit>(f.loesung.ergebnis[2]) != gelesen.groesse->einheit;
}

// What makes a task provoke the mistake. Negative numbers belong to Stufe 3;
// a result above 1 needs operands above 1 in some kinds at Stufe 1.
const std::vector<Provokation> Provokationen = {
    {"nicht vollständig gekürzt",
     {1, 2, 3},
     {Panel::Kuerzen, Panel::Addieren, Panel::Subtrahieren, Panel::Multiplizieren,
      Panel::Dividieren},
     [](const Fall& f) {
         const auto [z, n] = Blatt::ungekuerzt(f.aufgabe);
         return Blatt::zusammengesetzt(std::gcd(z, n));
     }},
    {"Zähler und Nenner einzeln gerechnet",
     {1, 2, 3},
     {},
     [](const Fall& f) {
         const auto w = Blatt::feldzahlen(f.aufgabe);
         return w[1] != w[3] && std::lcm(w[1], w[3]) <= 24;
     }},
    {"Zähler nicht erweitert",
     {1, 2, 3},
     {},
     [](const Fall& f) {
         const auto w = Blatt::feldzahlen(f.aufgabe);
         const std::int64_t h = std::lcm(w[1], w[3]);
         return h != w[1] && h != w[3];
     }},
    {"Kehrwert vom falschen Bruch",
     {1, 2, 3},
     {},
     [](const Fall& f) {
         const auto w = Blatt::feldzahlen(f.aufgabe);
         return Rechenweg::mal(*Rechenweg::wertVon(w[1], w[0]), *Rechenweg::wertVon(w[2], w[3])) !=
                f.wert();
     }},
    {"ganze Zahl und Rest vertauscht",
     {1, 2, 3},
     {},
     [](const Fall& f) { return f.loesung.ergebnis[0] != f.loesung.ergebnis[1]; }},
    {"Punkt vor Strich nicht beachtet",
     {1, 2, 3},
     {},
     [](const Fall& f) { return Rechenweg::linksNachRechts(f.aufgabe.felder[0]) != f.wert(); }},
    {"Klammern nicht beachtet",
     {1, 2, 3},
     {},
     [](const Fall& f) {
         return Rechenweg::ohneKlammern(f.engine, f.aufgabe.felder[0]) != f.wert();
     }},
    {"als gemischte Zahl noch nicht fertig",
     {1},
     {Panel::GemischtZuBruch, Panel::BruchZuGemischt, Panel::Addieren, Panel::Dividieren,
      Panel::Term},
     ueberEins},
    {"als gemischte Zahl noch nicht fertig", {2, 3}, {}, ueberEins},
    {"Vorzeichenfehler", {3}, {}, mitMinus},
    {"Vorzeichen nicht beachtet", {3}, {}, mitMinus},
    {"Minus in Zähler und Nenner", {3}, {}, mitMinus},
    {"Minus im Bruch der gemischten Zahl", {3}, {}, mitMinus},
    // The mistakes of comparing, ordering and quantities at every Stufe:
    // negatives and changes of unit come with them.
    {"größerer Nenner, größerer Bruch",
     {1, 2, 3},
     {},
     [](const Fall& f) {
         return einPaar(f, [](const Gegeben& a, const Gegeben& b) {
             return a.zaehler == b.zaehler && a.geschrieben == a.zaehler && a.nenner != b.nenner;
         });
     }},
    {"nur die Zähler verglichen",
     {1, 2, 3},
     {},
     [](const Fall& f) {
         return einPaar(f, [](const Gegeben& a, const Gegeben& b) {
             return a.zaehler > b.zaehler && b.zaehler > 0 && kleiner(a, b);
         });
     }},
    {"nur den Rest bis 1 verglichen",
     {1, 2, 3},
     {},
     [](const Fall& f) {
         return einPaar(f, [](const Gegeben& a, const Gegeben& b) {
             return a.zaehler + 1 == a.nenner && b.zaehler + 1 == b.nenner && a.nenner != b.nenner;
         });
     }},
    {"negative Zahlen nach ihrem Betrag geordnet",
     {1, 2, 3},
     {},
     [](const Fall& f) {
         const std::vector<Gegeben> b = gegeben(f.aufgabe);
         return std::count_if(b.begin(), b.end(), [](const Gegeben& g) { return g.zaehler < 0; }) >=
                2;
     }},
    {"Zähler und Nenner vertauscht",
     {1, 2, 3},
     {},
     [](const Fall& f) {
         return f.aufgabe.felder[f.aufgabe.panel == Panel::TeilVonGroesse ? 0 : 1] != "1";
     }},
    {"Einheit nicht umgerechnet", {1, 2, 3}, {}, umgerechnet},
    {"Einheit vergessen", {1, 2, 3}, {}, umgerechnet},
};

std::vector<std::string> felderFuer(Panel panel) {
    switch (panel) {
        case Panel::Kuerzen:
            return {"2", "4"};
        case Panel::Erweitern:
            return {"1", "2", "4"};
        case Panel::GemischtZuBruch:
            return {"1", "1", "2"};
        case Panel::BruchZuGemischt:
            return {"3", "2"};
        case Panel::Term:
            return {"1/2+1/3*(1/5)"};
        case Panel::Vergleichen:
            return {"", "1", "3", "", "1", "4"};
        case Panel::Ordnen:
            return {"", "1", "3", "", "1", "4", "", "1", "2", "", "", "", "", "", "", "", "", ""};
        case Panel::TeilVonGroesse:
            return {"3", "4", "1 h"};
        case Panel::GanzesAusTeil:
            return {"15 €", "3", "4"};
        case Panel::AnteilVonGroesse:
            return {"45 min", "1 h"};
        default:
            return {"1", "2", "1", "3"};
    }
}

// "Das üben" for a mistake made in one kind: at least four in five of the
// sheet's tasks provoke it, over many sheets.
class ProvokationTest : public testing::TestWithParam<std::size_t> {};

TEST_P(ProvokationTest, DasBlattProvoziertDenFehlerMeistens) {
    MeinParserXY_Math::TermEngine engine;
    const Provokation& p = Provokationen[GetParam()];
    const std::vector<Panel> arten = p.arten.empty() ? aufgabenartenFuer(p.fehlerbild) : p.arten;
    ASSERT_FALSE(arten.empty()) << p.fehlerbild;
    for (const Panel panel : arten)
        for (const int stufe : p.stufen) {
            SCOPED_TRACE(p.fehlerbild + ", " + Rechenweg::panelTitel(panel) + ", Stufe " +
                         std::to_string(stufe));
            const std::vector<Eintrag> eintraege = {
                eintrag(Jetzt - Tag, panel, {p.fehlerbild}, felderFuer(panel), stufe)};
            int aufgaben = 0;
            int provoziert = 0;
            for (std::int64_t tag = 0; tag < 20; ++tag) {
                const auto vorgabe = uebungsziel(eintraege, "Lena", Jetzt + tag * Tag);
                ASSERT_TRUE(vorgabe);
                const auto blatt = Blatt::erzeugeUebungsblatt(
                    *vorgabe, engine, uebungsschwerpunkte(eintraege, "Lena", Jetzt + tag * Tag));
                ASSERT_TRUE(blatt);
                ASSERT_EQ(blatt->zeilen().size(), 10u);
                for (const Blatt::Aufgabenzeile& zeile : blatt->zeilen()) {
                    const Rechenweg::Loesung loesung = Rechenweg::loese(zeile.aufgabe, engine);
                    ASSERT_TRUE(loesung.hatErgebnis);
                    ++aufgaben;
                    provoziert += p.zeigt({zeile.aufgabe, loesung, engine});
                }
            }
            EXPECT_GE(provoziert * 5, aufgaben * 4) << provoziert << " of " << aufgaben;
        }
}

INSTANTIATE_TEST_SUITE_P(, ProvokationTest, testing::Range(std::size_t{0}, Provokationen.size()));

// No shape of a task provokes these more than another: their sheet is the
// Stufe's.
TEST(UebungszielTest, OhneEigeneFormDasBlattDerStufe) {
    MeinParserXY_Math::TermEngine engine;
    for (const char* fehlerbild : {"Kehrwert statt des Ergebnisses",
                                   "über Kreuz multipliziert",
                                   "Nenner nicht multipliziert",
                                   "ohne Kehrwert gerechnet",
                                   "addiert statt multipliziert",
                                   "multipliziert statt addiert",
                                   "subtrahiert statt dividiert",
                                   "dividiert statt subtrahiert",
                                   "nur den Zähler gekürzt",
                                   "nur den Nenner gekürzt",
                                   "erweitert statt gekürzt",
                                   "nur den Nenner erweitert",
                                   "Erweiterungszahl addiert statt multipliziert",
                                   "ganze Zahl nicht mit dem Nenner multipliziert",
                                   "mit dem Zähler statt dem Nenner multipliziert",
                                   "gemischte Zahl statt Bruch",
                                   "Zähler verrechnet",
                                   "Nenner verrechnet",
                                   "Aufgabe abgeschrieben",
                                   "Teil und Ganzes verwechselt"}) {
        const Panel panel = aufgabenartenFuer(fehlerbild).at(0);
        const std::vector<Eintrag> eintraege = {
            eintrag(Jetzt - Tag, panel, {fehlerbild}, felderFuer(panel), 2)};
        const auto vorgabe = uebungsziel(eintraege, "Lena", Jetzt);
        ASSERT_TRUE(vorgabe) << fehlerbild;
        const auto mit = Blatt::erzeugeUebungsblatt(*vorgabe, engine,
                                                    uebungsschwerpunkte(eintraege, "Lena", Jetzt));
        const auto ohne = Blatt::erzeugeUebungsblatt(*vorgabe, engine);
        ASSERT_TRUE(mit && ohne);
        ASSERT_EQ(mit->zeilen().size(), ohne->zeilen().size());
        for (std::size_t i = 0; i < mit->zeilen().size(); ++i)
            EXPECT_EQ(mit->zeilen()[i].aufgabe.felder, ohne->zeilen()[i].aufgabe.felder)
                << fehlerbild;
    }
}

}  // namespace
