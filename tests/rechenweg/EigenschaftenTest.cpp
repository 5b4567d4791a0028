// Random tasks of every panel and random terms: the solution ends at what
// the panel computes with the engine, and every row with "=" holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Zeilenwert.h"
#include "engine/Compiler.h"
#include "engine/Evaluators.h"
#include "engine/Fraction.h"
#include "engine/IntegerText.h"
#include "engine/MixedNumber.h"
#include "rechenweg/Ergebnis.h"
#include "rechenweg/Klartext.h"
#include "rechenweg/Loeser.h"

namespace {

namespace mp = MeinParserXY_Math;
using namespace Rechenweg;

// What the panel shows: its result fields, or the reason it gives.
struct Panelwert {
    bool ok = false;
    std::vector<std::int32_t> werte;
    std::string grund;
};

Panelwert fehler(std::string grund) { return {false, {}, std::move(grund)}; }

std::string rechenfehler(mp::Outcome outcome) {
    return outcome == mp::Outcome::DivisionByZero ? "Division durch Null"
                                                  : "Zahlenbereich überschritten";
}

// Reads fields as the panel does; the reason of the first failure, if any.
class Feldleser {
public:
    explicit Feldleser(mp::TermEngine& engine) : engine_(engine) {}

    std::optional<std::string> term(const std::string& text, std::int32_t& wert) {
        bool usesVar2 = false;
        const std::int32_t nr = mp::Compile(engine_, text, "X", "Y", usesVar2);
        if (engine_.ErrPos != 0)
            return std::string(mp::FehlerText[static_cast<std::size_t>(nr)]) + ", Position " +
                   std::to_string(engine_.ErrPos);
        const mp::Outcome outcome = mp::RechneInt(engine_.CodeBuf, 0, 0, wert);
        if (outcome != mp::Outcome::Ok) return rechenfehler(outcome);
        return std::nullopt;
    }

    static std::optional<std::string> zahl(const std::string& text, std::int32_t& wert) {
        if (mp::LiesZahl(text, wert)) return "Fehler!";
        return std::nullopt;
    }

private:
    mp::TermEngine& engine_;
};

Panelwert zweiBrueche(Panel panel, const std::vector<std::string>& f, mp::TermEngine& engine) {
    Feldleser lies(engine);
    std::int32_t z1 = 0, n1 = 0, z2 = 0, n2 = 0;
    for (const auto& [text, wert] :
         {std::pair{f[0], &z1}, std::pair{f[1], &n1}, std::pair{f[2], &z2}, std::pair{f[3], &n2}})
        if (auto grund = lies.term(text, *wert)) return fehler(*grund);
    if (n1 == 0 || n2 == 0) return fehler("Nenner ist Null!");
    if (panel == Panel::Dividieren && z2 == 0) return fehler("Division durch Null!");
    const auto operation = panel == Panel::Addieren         ? &mp::BruchAdd
                           : panel == Panel::Subtrahieren   ? &mp::BruchSub
                           : panel == Panel::Multiplizieren ? &mp::BruchMult
                                                            : &mp::BruchDivi;
    mp::TBruch r{};
    if (operation({z1, n1}, {z2, n2}, r) != mp::Outcome::Ok) return fehler("Überlauf!");
    return {true, {r.Z, r.N}, {}};
}

Panelwert panelwert(const Aufgabe& aufgabe, mp::TermEngine& engine) {
    const auto& f = aufgabe.felder;
    Feldleser lies(engine);
    std::int32_t a = 0, b = 0, c = 0;
    mp::TBruch r{};
    switch (aufgabe.panel) {
        case Panel::Kuerzen:
            if (auto g = lies.term(f[0], a)) return fehler(*g);
            if (auto g = lies.term(f[1], b)) return fehler(*g);
            if (b == 0) return fehler("Nenner ist Null!");
            if (mp::Kuerze({a, b}, r) != mp::Outcome::Ok) return fehler("Überlauf!");
            return {true, {r.Z, r.N}, {}};
        case Panel::Erweitern: {
            for (const auto& [text, wert] :
                 {std::pair{f[0], &a}, std::pair{f[1], &b}, std::pair{f[2], &c}})
                if (auto g = Feldleser::zahl(text, *wert)) return fehler(*g);
            if (b == 0 || c == 0) return fehler("Nenner ist Null!");
            if (std::int64_t{c} % b != 0) return fehler("Vielfaches!");
            const std::int64_t z = std::int64_t{c} / b * a;
            if (!std::in_range<std::int32_t>(z)) return fehler("Überlauf!");
            return {true, {static_cast<std::int32_t>(z), c}, {}};
        }
        case Panel::GemischtZuBruch:
            if (auto g = Feldleser::zahl(f[0], a)) return fehler(*g);
            if (auto g = lies.term(f[1], b)) return fehler(*g);
            if (auto g = lies.term(f[2], c)) return fehler(*g);
            if (c == 0) return fehler("Nenner ist Null!");
            if (mp::GemischtZuBruch(a, {b, c}, r) != mp::Outcome::Ok) return fehler("Überlauf!");
            return {true, {r.Z, r.N}, {}};
        case Panel::BruchZuGemischt: {
            if (auto g = lies.term(f[0], a)) return fehler(*g);
            if (auto g = lies.term(f[1], b)) return fehler(*g);
            if (b == 0) return fehler("Nenner ist Null!");
            std::int32_t ganz = 0;
            if (mp::BruchZuGemischt({a, b}, ganz, r) != mp::Outcome::Ok) return fehler("Überlauf!");
            return {true, {ganz, r.Z, r.N}, {}};
        }
        case Panel::Term: {
            if (f[0].empty()) return fehler("Funktionsterm leer!");
            engine.TermText = f[0];
            bool usesVar2 = false;
            const std::int32_t nr = mp::Compile(engine, engine.TermText, "x", "y", usesVar2);
            if (engine.ErrPos != 0)
                return fehler("Fehler im Term! Position: " + std::to_string(engine.ErrPos) +
                              "  Art: " + mp::FehlerText[static_cast<std::size_t>(nr)]);
            const mp::Outcome outcome = mp::RechneBruch(engine.CodeBuf, 0, 0, r);
            if (outcome != mp::Outcome::Ok)
                return fehler("Fehler im Term! Art: " + rechenfehler(outcome));
            return {true, {r.Z, r.N}, {}};
        }
        default:
            return zweiBrueche(aufgabe.panel, f, engine);
    }
}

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
                static const char ops[] = {'+', '-', '*', '/'};
                return term(tiefe - 1) + ops[bis(4)] + term(tiefe - 1);
            }
        }
    }

    // A term with more operations than are shown as whole rows.
    std::string langerTerm() {
        std::string text = blatt();
        const int anzahl = 31 + bis(40);
        for (int i = 0; i < anzahl; ++i) text += std::string(1, "+-*/"[bis(4)]) + blatt();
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

std::size_t feldanzahl(Panel panel) {
    switch (panel) {
        case Panel::Kuerzen:
        case Panel::BruchZuGemischt:
            return 2;
        case Panel::Erweitern:
        case Panel::GemischtZuBruch:
            return 3;
        case Panel::Term:
            return 1;
        default:
            return 4;
    }
}

// The result line begins with the panel's fields, a school form may follow.
std::string ergebnisAnfang(const Panelwert& erwartet) {
    if (!erwartet.ok) return "Kein Ergebnis: ";
    const auto& w = erwartet.werte;
    if (w.size() == 3)
        return "Ergebnis: " + std::to_string(w[0]) + " " + std::to_string(w[1]) + "/" +
               std::to_string(w[2]);
    return "Ergebnis: " + std::to_string(w[0]) + "/" + std::to_string(w[1]);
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
    EXPECT_TRUE(letzteZeile.starts_with(ergebnisAnfang(erwartet))) << letzteZeile;
    EXPECT_EQ(negativerNennerNachVorzeichen(loesung), "");
    Loesung nurErgebnis;
    nurErgebnis.schritte.push_back({Schrittart::Aufgabe, ergebnisZeile(loesung), {}});
    EXPECT_EQ(Pruefhilfe::falscheGleichung(nurErgebnis), "");
    ASSERT_FALSE(loesung.schritte.empty());
    EXPECT_EQ(loesung.schritte.back().art == Schrittart::Fehler, !erwartet.ok);
    EXPECT_EQ(Pruefhilfe::falscheGleichung(loesung), "");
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

}  // namespace
