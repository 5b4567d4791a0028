// Random tasks of every panel and random terms: the solution ends at what
// the panel computes with the engine, every row with "=" holds, and the
// picture of every step and of the task keeps its rules in every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/rechenweg/bild/Bildpruefung.h"
#include "tests/rechenweg/loesung/Panelwert.h"
#include "tests/rechenweg/loesung/Zeilenwert.h"
#include "rechenweg/bild/Bild.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace {

namespace mp = MeinParserXY_Math;
using namespace Rechenweg;
using Pruefhilfe::Panelwert;
using Pruefhilfe::panelwert;

class Zufall {
public:
    explicit Zufall(unsigned seed) : gen_(seed) {}

    int bis(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

    std::string feld() {
        static const std::vector<std::string> besondere = {"2147483647",
                                                           "-2147483648",
                                                           "-2147483647",
                                                           "65536",
                                                           "46341",
                                                           "1073741824",
                                                           "2*3",
                                                           "1/0",
                                                           "x+1",
                                                           "2147483647+1",
                                                           "-7/2",
                                                           "1+",
                                                           "",
                                                           "abs(-4)",
                                                           "$1F",
                                                           "0x10",
                                                           " 5",
                                                           "12a",
                                                           "-2147483648/-1",
                                                           "(2-2)"};
        switch (bis(10)) {
            case 0:
                return "0";
            case 1:
                return besondere[static_cast<std::size_t>(bis(static_cast<int>(besondere.size())))];
            case 2:
                return std::to_string(static_cast<std::int32_t>(gen_()));
            case 3:
                return std::to_string(bis(2000) - 1000);
            default:
                return std::to_string(bis(61) - 30);
        }
    }

    std::string term(int tiefe) {
        if (tiefe == 0 || bis(10) < 3) return blatt();
        switch (bis(8)) {
            case 0:
                return "(" + term(tiefe - 1) + ")";
            case 1:
                return "abs(" + term(tiefe - 1) + ")";
            case 2:
                return "-(" + term(tiefe - 1) + ")";
            default: {
                static const char ops[] = {'+', '-', '*', '/', ':'};
                return term(tiefe - 1) + ops[bis(5)] + term(tiefe - 1);
            }
        }
    }

    // A term with more operations than are shown as whole rows.
    std::string langerTerm() {
        std::string text = blatt();
        const int anzahl = 31 + bis(40);
        for (int i = 0; i < anzahl; ++i) text += std::string(1, "+-*/:"[bis(5)]) + blatt();
        return text;
    }

private:
    std::string blatt() {
        switch (bis(12)) {
            case 0:
                return "x";
            case 1:
                return "y";
            case 2:
                return "0x" + std::to_string(bis(100));
            case 3:
                return std::to_string(static_cast<std::uint32_t>(gen_()) % 2147483648u);
            case 4:
                return "-" + std::to_string(bis(50));
            case 5:
                return "0";
            default:
                return std::to_string(bis(20) + 1);
        }
    }

    std::mt19937 gen_;
};

// The panel's fields stand in the last line: in the result line, or, where
// the school writes the result otherwise, in the line below it.
bool nenntPanelfelder(const std::string& zeile, const Panelwert& erwartet) {
    if (!erwartet.ok) return zeile.starts_with("Kein Ergebnis: ");
    const auto& w = erwartet.werte;
    const std::string felder = w.size() == 3 ? std::to_string(w[0]) + " " + std::to_string(w[1]) +
                                                   "/" + std::to_string(w[2])
                                             : std::to_string(w[0]) + "/" + std::to_string(w[1]);
    return zeile == "Ergebnis: " + felder ||
           zeile.starts_with("Im Hauptfenster steht " + felder + ";");
}

// The school's result: a whole number, or a fraction with a positive
// denominator above 1 in lowest terms (an expanded one keeps its
// denominator), or for "<-" a mixed number with a proper fraction.
bool schulform(const Zeile& zeile, Panel panel) {
    if (zeile.size() != 1) return false;
    const Element& e = zeile.front();
    if (std::holds_alternative<Zahl>(e.inhalt)) return panel != Panel::Erweitern;
    if (const auto* b = std::get_if<Bruch>(&e.inhalt))
        return b->n > 1 && (panel == Panel::Erweitern || ggt(b->z, b->n) == 1);
    if (const auto* g = std::get_if<GemischteZahl>(&e.inhalt))
        return panel == Panel::BruchZuGemischt && g->ganz != 0 && g->z > 0 && g->z < g->n &&
               ggt(g->z, g->n) == 1;
    return false;
}

bool negativerNenner(const Zeile& zeile) {
    for (const Element& e : zeile) {
        if (const auto* b = std::get_if<Bruch>(&e.inhalt); b != nullptr && b->n < 0) return true;
        if (const auto* g = std::get_if<GemischteZahl>(&e.inhalt); g != nullptr && g->n < 0)
            return true;
        if (const auto* t = std::get_if<Bruchterm>(&e.inhalt))
            if (negativerNenner(t->zaehler) || negativerNenner(t->nenner)) return true;
    }
    return false;
}

// After the task and its sign steps every row writes the minus in front.
std::string negativerNennerNachVorzeichen(const Loesung& loesung) {
    bool vorzeichenGeklaert = false;
    for (const Schritt& schritt : loesung.schritte) {
        const bool vorab = schritt.art == Schrittart::Feldwert ||
                           schritt.art == Schrittart::Aufgabe ||
                           schritt.art == Schrittart::Vorzeichen;
        if (!vorab) vorzeichenGeklaert = true;
        if (vorzeichenGeklaert && schritt.art != Schrittart::Fehler &&
            negativerNenner(schritt.zeile))
            return schrittAlsText(schritt);
    }
    return {};
}

void pruefe(const Aufgabe& aufgabe, mp::TermEngine& engine) {
    const Panelwert erwartet = panelwert(aufgabe, engine);
    const Loesung loesung = loese(aufgabe, engine);
    const std::string text = loesungAlsText(loesung);
    SCOPED_TRACE(panelTitel(aufgabe.panel) + ": " + aufgabeAlsText(loesung) + "\n" + text);
    ASSERT_EQ(loesung.hatErgebnis, erwartet.ok);
    if (erwartet.ok)
        EXPECT_EQ(loesung.ergebnis, erwartet.werte);
    else
        EXPECT_EQ(loesung.grund, erwartet.grund);
    const std::string letzteZeile = text.substr(text.rfind('\n') + 1);
    EXPECT_TRUE(nenntPanelfelder(letzteZeile, erwartet)) << letzteZeile;
    EXPECT_EQ(negativerNennerNachVorzeichen(loesung), "");
    // The school's result is the value of the main window's fields.
    Zeile ergebnis = ergebnisZeile(loesung);
    EXPECT_TRUE(!erwartet.ok || schulform(ergebnis, aufgabe.panel)) << letzteZeile;
    if (const Zeile hauptfenster = hauptfensterZeile(loesung); !hauptfenster.empty()) {
        ergebnis.push_back({Zeichen::Gleich});
        anhaengen(ergebnis, hauptfenster);
    }
    Loesung nurErgebnis;
    nurErgebnis.schritte.push_back({Schrittart::Aufgabe, ergebnis, {}});
    EXPECT_EQ(Pruefhilfe::falscheGleichung(nurErgebnis), "");
    ASSERT_FALSE(loesung.schritte.empty());
    EXPECT_EQ(loesung.schritte.back().art == Schrittart::Fehler, !erwartet.ok);
    EXPECT_EQ(Pruefhilfe::falscheGleichung(loesung), "");
    for (const Bildform form : {Bildform::Balken, Bildform::Kreis, Bildform::Zahlenstrahl}) {
        EXPECT_EQ(Pruefhilfe::bildfehler(bildDerAufgabe(loesung, form)), "") << "Aufgabe";
        for (std::size_t i = 0; i < loesung.schritte.size(); ++i)
            EXPECT_EQ(Pruefhilfe::bildfehler(bildDesSchritts(loesung, i, form)), "")
                << schrittAlsText(loesung.schritte[i]);
    }
}

TEST(Eigenschaften, JedesPanelEndetBeimPanelergebnis) {
    Zufall zufall(20240611);
    mp::TermEngine engine;
    const Panel panels[] = {Panel::Kuerzen,         Panel::Erweitern, Panel::GemischtZuBruch,
                            Panel::BruchZuGemischt, Panel::Addieren,  Panel::Subtrahieren,
                            Panel::Multiplizieren,  Panel::Dividieren};
    for (int i = 0; i < 4000; ++i) {
        const Panel panel = panels[i % 8];
        Aufgabe aufgabe{panel, {}};
        for (std::size_t k = 0; k < feldanzahl(panel); ++k) aufgabe.felder.push_back(zufall.feld());
        pruefe(aufgabe, engine);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

TEST(Eigenschaften, JederTermEndetBeimWertDesRechners) {
    Zufall zufall(77);
    mp::TermEngine engine;
    for (int i = 0; i < 3000; ++i) {
        const std::string term = i % 20 == 0 ? zufall.langerTerm() : zufall.term(4);
        pruefe({Panel::Term, {term}}, engine);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

std::size_t geteiltZeichen(const Zeile& zeile) {
    std::size_t anzahl = 0;
    for (const Element& e : zeile) {
        if (const auto* z = std::get_if<Zeichen>(&e.inhalt); z != nullptr && *z == Zeichen::Geteilt)
            ++anzahl;
        if (const auto* t = std::get_if<Bruchterm>(&e.inhalt))
            anzahl += geteiltZeichen(t->zaehler) + geteiltZeichen(t->nenner);
    }
    return anzahl;
}

// Every ":" typed is a ":" in the task row, never a fraction bar.
TEST(Eigenschaften, JederDoppelpunktBleibtEinDoppelpunkt) {
    Zufall zufall(31);
    mp::TermEngine engine;
    std::size_t mitDoppelpunkt = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string term = zufall.term(4);
        const Loesung loesung = loese({Panel::Term, {term}}, engine);
        if (loesung.schritte.front().art != Schrittart::Aufgabe) continue;
        const auto typed = static_cast<std::size_t>(std::ranges::count(term, ':'));
        if (typed > 0) ++mitDoppelpunkt;
        EXPECT_EQ(geteiltZeichen(loesung.schritte.front().zeile), typed) << term;
    }
    EXPECT_GT(mitDoppelpunkt, 500u);
}

}  // namespace
