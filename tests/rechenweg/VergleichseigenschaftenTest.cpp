// Random comparing and ordering tasks, 32-bit extremes included: every "<",
// "=" and ">" in every row holds, the result is the exact order, and the
// last row shows the fractions as typed, smallest first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/rechenweg/loesung/Vergleichszeilen.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"

namespace {

using namespace Rechenweg;

class Zufall {
public:
    explicit Zufall(unsigned seed) : gen_(seed) {}

    int bis(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

    std::int64_t zahl() {
        static const std::int64_t besondere[] = {
            -2147483648LL, 2147483647, -2147483647, 2147483646, 46341, 65536, 1, -1, 0};
        switch (bis(6)) {
            case 0:
                return besondere[bis(std::size(besondere))];
            case 1:
                return static_cast<std::int32_t>(gen_());
            case 2:
                return bis(200) - 100;
            default:
                return bis(25) - 12;
        }
    }

    // Mostly no whole number, a denominator 0 now and then.
    std::vector<std::string> platz() {
        const std::string ganz = bis(3) == 0 ? std::to_string(zahl()) : "";
        std::int64_t n = zahl();
        if (n == 0 && bis(4) != 0) n = 1 + bis(12);
        return {ganz, std::to_string(zahl()), std::to_string(n)};
    }

private:
    std::mt19937 gen_;
};

struct Wert {
    Gross z;
    Gross n;  // > 0
};

// The exact value read straight from the fields: -2 3/4 is -11/4.
Wert wertVon(const std::string& g, const std::string& z, const std::string& n) {
    const Gross ganz = g.empty() ? 0 : std::stoll(g);
    Gross zaehler = std::stoll(z);
    Gross nenner = std::stoll(n);
    if (ganz != 0) {
        const Gross b = nenner < 0 ? -nenner : nenner;
        const Gross teil = (ganz < 0 ? -ganz : ganz) * b + (zaehler < 0 ? -zaehler : zaehler);
        return {ganz < 0 ? -teil : teil, b};
    }
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    return {zaehler, nenner};
}

int vergleich(Wert a, Wert b) {
    const Gross l = a.z * b.n;
    const Gross r = b.z * a.n;
    return l < r ? -1 : (l > r ? 1 : 0);
}

std::string geschrieben(const std::vector<std::string>& f, std::size_t platz) {
    const std::string& g = f[platz * 3];
    return (g.empty() ? "" : g + " ") + f[platz * 3 + 1] + "/" + f[platz * 3 + 2];
}

const char* zeichenText(int v) { return v < 0 ? "<" : (v > 0 ? ">" : "="); }

TEST(Vergleichseigenschaften, VergleichenIstExakt) {
    Zufall zufall(20270102);
    MeinParserXY_Math::TermEngine engine;
    for (int runde = 0; runde < 4000; ++runde) {
        std::vector<std::string> felder = zufall.platz();
        const std::vector<std::string> zweiter = zufall.platz();
        felder.insert(felder.end(), zweiter.begin(), zweiter.end());
        const Loesung loesung = loese({Panel::Vergleichen, felder}, engine);
        const std::string aufgabe = aufgabeAlsText(loesung);
        EXPECT_EQ(Pruefhilfe::falscherVergleich(loesung), "") << aufgabe;
        if (felder[2] == "0" || felder[5] == "0") {
            EXPECT_FALSE(loesung.hatErgebnis) << aufgabe;
            EXPECT_EQ(loesung.grund, "Nenner ist Null!") << aufgabe;
            continue;
        }
        ASSERT_TRUE(loesung.hatErgebnis) << aufgabe << ": " << loesung.grund;
        const int v = vergleich(wertVon(felder[0], felder[1], felder[2]),
                                wertVon(felder[3], felder[4], felder[5]));
        EXPECT_EQ(loesung.ergebnis, std::vector<std::int32_t>{v}) << aufgabe;
        EXPECT_EQ(zeileAlsText(ergebnisZeile(loesung)),
                  geschrieben(felder, 0) + " " + zeichenText(v) + " " + geschrieben(felder, 1))
            << aufgabe;
    }
}

TEST(Vergleichseigenschaften, OrdnenIstSortiertUndNimmtJedenPlatz) {
    Zufall zufall(6);
    MeinParserXY_Math::TermEngine engine;
    for (int runde = 0; runde < 3000; ++runde) {
        std::vector<std::string> felder;
        std::vector<std::size_t> gegeben;
        bool nennerNull = false;
        for (std::size_t platz = 0; platz < 6; ++platz) {
            std::vector<std::string> f = {"", "", ""};
            if (zufall.bis(5) != 0) {
                f = zufall.platz();
                gegeben.push_back(platz);
                nennerNull = nennerNull || f[2] == "0";
            }
            felder.insert(felder.end(), f.begin(), f.end());
        }
        const Loesung loesung = loese({Panel::Ordnen, felder}, engine);
        const std::string aufgabe = aufgabeAlsText(loesung);
        EXPECT_EQ(Pruefhilfe::falscherVergleich(loesung), "") << aufgabe;
        if (gegeben.size() < 2 || nennerNull) {
            EXPECT_FALSE(loesung.hatErgebnis) << aufgabe;
            continue;
        }
        ASSERT_TRUE(loesung.hatErgebnis) << aufgabe << ": " << loesung.grund;
        std::vector<std::size_t> folge(loesung.ergebnis.begin(), loesung.ergebnis.end());
        std::vector<std::size_t> sortiert = folge;
        std::sort(sortiert.begin(), sortiert.end());
        ASSERT_EQ(sortiert, gegeben) << aufgabe;
        const auto wert = [&](std::size_t p) {
            return wertVon(felder[p * 3], felder[p * 3 + 1], felder[p * 3 + 2]);
        };
        std::string zeile = geschrieben(felder, folge[0]);
        for (std::size_t i = 1; i < folge.size(); ++i) {
            const int v = vergleich(wert(folge[i - 1]), wert(folge[i]));
            EXPECT_TRUE(v < 0 || (v == 0 && folge[i - 1] < folge[i])) << aufgabe;
            zeile += std::string(" ") + zeichenText(v) + " " + geschrieben(felder, folge[i]);
        }
        EXPECT_EQ(zeileAlsText(ergebnisZeile(loesung)), zeile) << aufgabe;
    }
}

}  // namespace
