#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "blatt/Aufgabenmasse.h"
#include "blatt/Uebungsblatt.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/bewertung/Termvarianten.h"
#include "rechenweg/loesung/Wert.h"

namespace {

using namespace Blatt;
using Rechenweg::Aufgabe;
using Rechenweg::Panel;

// Full sheets per Stufe and kind: enough for the shares below to be
// steady, few enough for the suite.
constexpr std::uint32_t Blaetter = 200;

struct Grenzen {
    std::int64_t nenner;  // of a fraction given, or of its lowest terms
    std::int64_t faktor;
    std::int64_t ganze;
    std::int64_t hauptnenner;
    std::int64_t ergebnisNenner;
    std::int64_t zwischenNenner;
};

Grenzen grenzen(int stufe) {
    switch (stufe) {
        case 1:
            return {12, 6, 3, 40, 50, 60};
        case 2:
            return {30, 10, 9, 60, 100, 100};
        default:
            return {100, 10, 12, 100, 100, 144};
    }
}

// The fractions "z/n" of a term as written, with the minus before one
// that opens the term or a bracket.
std::vector<std::pair<std::int64_t, std::int64_t>> brueche(const std::string& term) {
    std::vector<std::pair<std::int64_t, std::int64_t>> alle;
    std::size_t i = 0;
    while (i < term.size()) {
        if (!std::isdigit(static_cast<unsigned char>(term[i]))) {
            ++i;
            continue;
        }
        const bool minus = i > 0 && term[i - 1] == '-' && (i == 1 || term[i - 2] == '(');
        std::size_t ende = 0;
        const std::int64_t z = std::stoll(term.substr(i), &ende);
        i += ende + 1;
        const std::int64_t n = std::stoll(term.substr(i), &ende);
        i += ende;
        alle.emplace_back(minus ? -z : z, n);
    }
    return alle;
}

// What a sheet's task is checked against, computed from its fields and its
// worked solution; the shares over all tasks seen at the end.
class Pruefer {
public:
    Pruefer(int stufe, MeinParserXY_Math::TermEngine& engine)
        : stufe_(stufe), g_(grenzen(stufe)), engine_(engine) {}

    void pruefe(const Aufgabe& aufgabe) {
        const Rechenweg::Loesung loesung = Rechenweg::loese(aufgabe, engine_);
        ASSERT_TRUE(loesung.hatErgebnis) << loesung.grund;
        const Rechenweg::Wert wert = ergebnis(aufgabe.panel, loesung);
        EXPECT_NE(wert.z, 0) << "the result is 0";
        EXPECT_LE(wert.n, g_.ergebnisNenner) << "the result's denominator";
        if (stufe_ < 3) {
            EXPECT_GT(wert.z, 0) << "a negative result below Stufe 3";
        }
        if (aufgabe.panel == Panel::Term) return pruefeTerm(aufgabe.felder[0], loesung, wert);
        std::vector<std::int64_t> w;
        for (const std::string& feld : aufgabe.felder) w.push_back(std::stoll(feld));
        for (const std::int64_t zahl : w) {
            negativ_ |= zahl < 0;
            if (stufe_ < 3) {
                EXPECT_GE(zahl, 0) << "a negative number below Stufe 3";
            }
        }
        switch (aufgabe.panel) {
            case Panel::Kuerzen: {
                const std::int64_t k = std::gcd(w[0], w[1]);
                EXPECT_GE(k, 2) << "nothing to reduce";
                EXPECT_LE(k, g_.faktor);
                bruchImRahmen(w[0] / k, w[1] / k);
                zaehle(Blatt::zusammengesetzt(k));
                break;
            }
            case Panel::Erweitern:
                EXPECT_EQ(w[2] % w[1], 0);
                EXPECT_GE(w[2] / w[1], 2);
                EXPECT_LE(w[2] / w[1], g_.faktor);
                bruchImRahmen(w[0], w[1]);
                break;
            case Panel::GemischtZuBruch:
                EXPECT_NE(w[0], 0);
                EXPECT_LE(std::abs(w[0]), g_.ganze);
                EXPECT_GT(w[1], 0);
                EXPECT_LT(w[1], w[2]);
                bruchImRahmen(w[1], w[2]);
                break;
            case Panel::BruchZuGemischt:
                EXPECT_GT(std::abs(w[0]), w[1]);
                EXPECT_LE(std::abs(w[0]) / w[1], g_.ganze);
                EXPECT_EQ(std::gcd(w[0], w[1]), 1) << "not in lowest terms";
                EXPECT_LE(w[1], g_.nenner);
                break;
            case Panel::Addieren:
            case Panel::Subtrahieren: {
                const std::int64_t h = std::lcm(w[1], w[3]);
                EXPECT_NE(w[1], w[3]);
                EXPECT_LT(h, w[1] * w[3]) << "the product is the Hauptnenner";
                EXPECT_LE(h, g_.hauptnenner) << "the Hauptnenner";
                bruchImRahmen(w[0], w[1]);
                bruchImRahmen(w[2], w[3]);
                const std::int64_t a = w[0] * (h / w[1]);
                const std::int64_t b = w[2] * (h / w[3]);
                const std::int64_t z = aufgabe.panel == Panel::Addieren ? a + b : a - b;
                zaehle(std::gcd(z, h) > 1);
                break;
            }
            case Panel::Multiplizieren:
            case Panel::Dividieren: {
                const bool mal = aufgabe.panel == Panel::Multiplizieren;
                const std::int64_t z2 = mal ? w[2] : w[3];
                const std::int64_t n2 = mal ? w[3] : w[2];
                EXPECT_TRUE(std::gcd(w[0], n2) > 1 || std::gcd(z2, w[1]) > 1)
                    << "nothing to reduce crosswise";
                EXPECT_FALSE(w[0] == w[2] && w[1] == w[3]) << "equal operands";
                EXPECT_NE(wert.n, 1) << "a whole number";
                bruchImRahmen(w[0], w[1]);
                bruchImRahmen(w[2], w[3]);
                break;
            }
            case Panel::Term:
                break;
            case Panel::Vergleichen:
            case Panel::Ordnen:
            case Panel::TeilVonGroesse:
            case Panel::GanzesAusTeil:
            case Panel::AnteilVonGroesse:
                ADD_FAILURE() << "the sizes of the main window's panels checked for another kind";
                break;
        }
    }

    // Of the tasks counted: sums to reduce after adding, Kürzen tasks with
    // a composite ggT.
    double anteil() const { return gezaehlt_ ? static_cast<double>(treffer_) / gezaehlt_ : 0; }
    bool negativGesehen() const { return negativ_; }
    bool klammerGesehen() const { return klammer_; }

private:
    static Rechenweg::Wert ergebnis(Panel panel, const Rechenweg::Loesung& loesung) {
        const auto& e = loesung.ergebnis;
        if (panel == Panel::Erweitern) return *Rechenweg::wertVon(e[0], e[1]);
        if (panel == Panel::BruchZuGemischt) {
            const Rechenweg::Gross betrag = std::abs(e[0]) * e[2] + e[1];
            return *Rechenweg::wertVon(e[0] < 0 ? -betrag : betrag, e[2]);
        }
        return *Rechenweg::wertVon(e[0], e[1]);
    }

    void zaehle(bool treffer) {
        ++gezaehlt_;
        treffer_ += treffer;
    }

    // A fraction given in lowest terms, within the Stufe's denominators,
    // above 1 only from Stufe 2.
    void bruchImRahmen(std::int64_t z, std::int64_t n) {
        EXPECT_EQ(std::gcd(z, n), 1) << "not in lowest terms";
        EXPECT_GE(n, 2);
        EXPECT_LE(n, g_.nenner);
        if (stufe_ == 1) {
            EXPECT_LT(z, n) << "above 1 at Stufe 1";
        }
    }

    void pruefeTerm(const std::string& term, const Rechenweg::Loesung& loesung,
                    const Rechenweg::Wert& wert) {
        EXPECT_FALSE(Rechenweg::istGanz(wert));
        for (const Rechenweg::Schritt& schritt : loesung.schritte)
            EXPECT_LE(Blatt::groessterNenner(schritt.zeile), g_.zwischenNenner)
                << "within the solution";
        std::set<std::pair<std::int64_t, std::int64_t>> operanden;
        for (const auto& [z, n] : brueche(term)) {
            operanden.insert({z, n});
            bruchImRahmen(std::abs(z), n);
        }
        EXPECT_EQ(operanden.size(), 3u) << "equal operands";
        if (stufe_ < 3) {
            EXPECT_EQ(term.find("(-"), std::string::npos);
            EXPECT_NE(term[0], '-');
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
    Grenzen g_;
    MeinParserXY_Math::TermEngine& engine_;
    int gezaehlt_ = 0;
    int treffer_ = 0;
    bool negativ_ = false;
    bool klammer_ = false;
};

class UebungsblattRahmenTest : public testing::TestWithParam<std::tuple<int, Panel>> {};

// Every kind alone at every Stufe on many full sheets: each task solvable,
// within its Stufe, with what it was made for, none twice on its sheet.
TEST_P(UebungsblattRahmenTest, JedeAufgabeIstImRahmenLoesbarUndEinmalig) {
    const auto [stufe, panel] = GetParam();
    MeinParserXY_Math::TermEngine engine;
    Pruefer pruefer(stufe, engine);
    for (std::uint32_t nummer = 1; nummer <= Blaetter; ++nummer) {
        const std::uint32_t blattnummer = nummer == Blaetter ? GroessteBlattnummer : nummer * 4099;
        const auto blatt =
            erzeugeUebungsblatt({blattnummer, {panel}, stufe, GroessteAnzahl}, engine);
        ASSERT_TRUE(blatt);
        ASSERT_EQ(blatt->zeilen().size(), static_cast<std::size_t>(GroessteAnzahl));
        std::set<std::vector<std::string>> gesehen;
        for (const Aufgabenzeile& zeile : blatt->zeilen()) {
            const Aufgabe& aufgabe = zeile.aufgabe;
            SCOPED_TRACE("Blatt " + std::to_string(blattnummer) + ": " +
                         Rechenweg::aufgabeAlsText(Rechenweg::loese(aufgabe, engine)));
            EXPECT_EQ(aufgabe.panel, panel);
            pruefer.pruefe(aufgabe);
            std::vector<std::string> vertauscht = aufgabe.felder;
            if (panel == Panel::Addieren || panel == Panel::Multiplizieren)
                vertauscht = {aufgabe.felder[2], aufgabe.felder[3], aufgabe.felder[0],
                              aufgabe.felder[1]};
            EXPECT_FALSE(gesehen.contains(aufgabe.felder)) << "twice on the sheet";
            EXPECT_FALSE(gesehen.contains(vertauscht)) << "twice on the sheet, swapped";
            gesehen.insert(aufgabe.felder);
            if (HasFailure()) return;
        }
    }
    if (panel == Panel::Kuerzen || panel == Panel::Addieren || panel == Panel::Subtrahieren) {
        EXPECT_GE(pruefer.anteil(), 0.6) << "to reduce after adding, or by a composite ggT";
    }
    if (stufe == 3 && panel != Panel::Erweitern) {
        EXPECT_TRUE(pruefer.negativGesehen());
    }
    if (stufe == 3 && panel == Panel::Term) {
        EXPECT_TRUE(pruefer.klammerGesehen());
    }
}

INSTANTIATE_TEST_SUITE_P(
    , UebungsblattRahmenTest,
    testing::Combine(testing::Values(1, 2, 3),
                     testing::Values(Panel::Kuerzen, Panel::Erweitern, Panel::GemischtZuBruch,
                                     Panel::BruchZuGemischt, Panel::Addieren, Panel::Subtrahieren,
                                     Panel::Multiplizieren, Panel::Dividieren, Panel::Term)),
    [](const testing::TestParamInfo<std::tuple<int, Panel>>& info) {
        return "Stufe" + std::to_string(std::get<0>(info.param)) + "_" +
               std::to_string(static_cast<int>(std::get<1>(info.param)));
    });

}  // namespace
