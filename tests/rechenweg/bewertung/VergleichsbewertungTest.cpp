#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "WeiterebewertungTest.h"
#include "rechenweg/bewertung/Bruchvergleich.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

const std::string GroessererNenner = "größerer Nenner, größerer Bruch";
const std::string NurZaehler = "nur die Zähler verglichen";
const std::string RestBisEins = "nur den Rest bis 1 verglichen";
const std::string NachBetrag = "negative Zahlen nach ihrem Betrag geordnet";

TEST_F(WeiterebewertungTest, Vergleichen) {
    pruefeFaelle(
        Panel::Vergleichen,
        {
            {{"1/3", "1/4"}, ">", R, {}, "Richtig! 1/3 > 1/4."},
            {{"1/3", "1/4"}, " \t> ", R, {}, "Richtig! 1/3 > 1/4."},
            {{"1/2", "2/4"}, "=", R, {}, "Richtig! 1/2 = 2/4."},
            {{"-2 3/4", "1/4"}, "<", R, {}, "Richtig! -2 3/4 < 1/4."},
            {{"3/-4", "1/2"}, "<", R, {}, "Richtig! -3/4 < 1/2."},
            {{"-2147483648", "2147483647"}, "<", R, {}, "Richtig! -2147483648 < 2147483647."},
            {{"1/3", "1/4"},
             "<",
             F,
             {GroessererNenner},
             "Leider falsch. Größerer Nenner heißt kleinere Teile: 1/4 ist kleiner als 1/3, "
             "also 1/3 > 1/4."},
            {{"3/4", "4/7"},
             "<",
             F,
             {NurZaehler},
             "Leider falsch. Bei verschiedenen Nennern sagen die Zähler allein nichts. Bring "
             "beide auf den Hauptnenner 28: 3/4 = 21/28 und 4/7 = 16/28, also 3/4 > 4/7."},
            {{"1/3", "1/4"}, "=", F, {NurZaehler}, ""},
            {{"3/4", "4/5"},
             "=",
             F,
             {RestBisEins},
             "Leider falsch. Bis 1 fehlt bei 3/4 noch 1/4, bei 4/5 noch 1/5; je kleiner das "
             "fehlende Stück, desto größer der Bruch, also 3/4 < 4/5."},
            {{"-1/2", "-3/4"},
             "<",
             F,
             {NachBetrag},
             "Leider falsch. Bei negativen Zahlen ist die mit dem größeren Betrag die kleinere: "
             "-3/4 liegt auf dem Zahlenstrahl links von -1/2, also -1/2 > -3/4."},
            {{"-1/2", "1/4"}, ">", F, {NachBetrag}, "Leider falsch. Eine negative Zahl"},
            // Between a negative number and one that is not only the sign
            // decides, whatever the numerators and denominators.
            {{"-1/4", "1/3"},
             ">",
             F,
             {},
             "Leider falsch. Eine negative Zahl ist kleiner als jede positive Zahl, also -1/4 < "
             "1/3."},
            {{"1/3", "-1/4"}, "<", F, {}, "Leider falsch. Eine negative Zahl ist kleiner als jede"},
            {{"-1/3", "1/4"}, "=", F, {}, "Leider falsch. Eine negative Zahl ist kleiner als jede"},
            {{"0", "-1/2"},
             "=",
             F,
             {},
             "Leider falsch. Eine negative Zahl ist kleiner als 0, also"},
            // Nothing is nothing, whatever the size of the parts.
            {{"0/5", "0/7"},
             "<",
             F,
             {GroessererNenner},
             "Leider falsch. Größerer Nenner heißt kleinere Teile, nicht größerer Bruch. 0/5 und "
             "0/7 sind beide 0, also 0/5 = 0/7."},
            {{"0/5", "0/7"},
             ">",
             F,
             {},
             "Leider falsch. 0/5 und 0/7 sind beide 0, also 0/5 = 0/7."},
            // No pattern explains it: the shortest way is named.
            {{"3/4", "2/3"},
             "<",
             F,
             {},
             "Leider falsch. Bring beide auf den Hauptnenner 12: 3/4 = 9/12 und 2/3 = 8/12, "
             "also 3/4 > 2/3."},
            {{"3/7", "5/7"}, ">", F, {}, "Leider falsch. Bei gleichen Nennern"},
            {{"1/3", "1/4"}, "≥", Offen, {}, "„≥“ heißt „größer oder gleich“"},
            {{"1/3", "1/4"}, ">=", Offen, {}, "„≥“ heißt"},
            {{"1/3", "1/4"}, "> <", Offen, {}, "Im Feld Zeichen steht mehr als ein Zeichen"},
            {{"1/3", "1/4"}, "größer", Offen, {}, "Im Feld Zeichen steht „g“"},
            {{"1/3", "1/4"}, "  ", Offen, {}, "Trag ein Zeichen ein"},
            {{"1/0", "1/4"}, "<", Unpruefbar, {}, "Nicht prüfbar: Die Aufgabe hat kein Ergebnis."},
        });
}

TEST_F(WeiterebewertungTest, EingabefehlerZeigenAufDasZeichen) {
    struct Fall {
        Panel panel;
        std::string antwort;
        std::int32_t position;
    };
    const std::vector<std::string> vergleich = felderVon({"1/3", "1/4"}, 2);
    const std::vector<std::string> ordnen = felderVon({"1/2", "1/4", "3/4"}, 6);
    for (const Fall& fall : std::vector<Fall>{
             {Panel::Vergleichen, "  ≤", 3},
             {Panel::Vergleichen, "<>", 2},
             {Panel::Vergleichen, "", 0},
             {Panel::Ordnen, "", 0},
             {Panel::Ordnen, "1/4 < < 1/2 < 3/4", 7},
             {Panel::Ordnen, "< 1/4 < 1/2 < 3/4", 1},
             {Panel::Ordnen, "1/4 < 1/2 < 3/4 <", 17},
             {Panel::Ordnen, "1/4 < 1/2 ≤ 3/4", 11},
             {Panel::Ordnen, "1/4 < 1/2 < 3/", 13},
             {Panel::Ordnen, "1/4 < −1/2 + 1 < 3/4", 7},
             {Panel::Ordnen, "1/4 < 1/2 < 3/0", 13},
             {Panel::Ordnen, "1/4 < 1/2 < 3/4x", 16},
             {Panel::Ordnen, "1/4, 1/2, 3/4", 4},
             {Panel::Ordnen, "1/4 < 1/2 < 0,75", 13},
         }) {
        SCOPED_TRACE(fall.antwort);
        const Bewertung b =
            pruefe(fall.panel, fall.panel == Panel::Ordnen ? ordnen : vergleich, {fall.antwort});
        EXPECT_EQ(b.urteil, Offen) << b.text;
        EXPECT_EQ(b.feld, 0);
        EXPECT_EQ(b.position, fall.position) << b.meldung;
        EXPECT_FALSE(b.meldung.empty());
        EXPECT_EQ(b.meldung.find("Zeile"), std::string::npos) << b.meldung;
    }
    // Two fractions side by side lack a sign of the order, not of a calculation.
    EXPECT_EQ(pruefe(Panel::Ordnen, ordnen, {"1/4 1/2 < 3/4"}).meldung,
              "Zwischen „4“ und „1“ fehlt <, = oder >.");
}

TEST_F(WeiterebewertungTest, Ordnen) {
    const std::vector<std::string> vier{"1/2", "-2 3/4", "1/4", "2/8"};
    pruefeFaelle(
        Panel::Ordnen,
        {
            {vier, "-2 3/4 < 1/4 = 2/8 < 1/2", R, {}, "Richtig! -2 3/4 < 1/4 = 2/8 < 1/2."},
            {vier, "−2 3/4<2/8=1/4<1/2", R, {}, "Richtig! −2 3/4 < 2/8 = 1/4 < 1/2."},
            // In lowest terms: -11/4 for -2 3/4, 1/4 for 2/8 beside the 1/4 given.
            {vier, "-11/4 < 1/4 = 1/4 < 1/2", R, {}, ""},
            {vier, "(-2 3/4) < 1/4 = 2/8 < 1/2", R, {}, ""},
            {{"4/2", "3", "1/2"}, "1/2 < 2 < 3", R, {}, ""},
            {{"-2147483648", "2147483647"}, "-2147483648 < 2147483647", R, {}, ""},
            {vier,
             "-2 3/4 < 1/4 < 2/8 < 1/2",
             F,
             {NurZaehler},
             "Leider falsch. „1/4 < 2/8“ stimmt nicht. Bei verschiedenen Nennern sagen die Zähler "
             "allein nichts. Bring beide auf den Hauptnenner 8: 1/4 = 2/8 und 2/8 bleibt so, also "
             "1/4 = 2/8."},
            {vier, "-2 3/4 < 1/4 = 2/8 = 1/2", F, {}, "Leider falsch. „2/8 = 1/2“ stimmt nicht."},
            {vier,
             "1/2 > 1/4 = 2/8 > -2 3/4",
             F,
             {},
             "Leider falsch. Ordne vom kleinsten zum größten Bruch."},
            {vier, "-2 3/4 < 1/4 = 2/8 < 1/2 < 1/5", F, {}, "Leider falsch. 1/5 steht nicht in"},
            {vier, "-2 3/4 < 1/4 = 4/16 < 1/2", F, {}, "Leider falsch. 4/16 steht nicht in"},
            {vier, "-2 3/4 < 1/4 = 2/8 = 2/8 < 1/2", F, {}, "Leider falsch. 2/8 steht öfter da"},
            {vier, "-2 3/4 < 2/8", F, {}, "Leider falsch. 1/2 und 1/4 fehlen."},
            {{"1/2", "1/3", "1/4"},
             "1/2 < 1/3 < 1/4",
             F,
             {GroessererNenner},
             "Leider falsch. „1/2 < 1/3“ stimmt nicht. Größerer Nenner heißt kleinere Teile: 1/3 "
             "ist kleiner als 1/2, also 1/2 > 1/3."},
            {{"2/3", "3/5", "1/4"}, "1/4 < 2/3 < 3/5", F, {NurZaehler}, ""},
            {{"-1/2", "-3/4", "1/4"}, "-1/2 < -3/4 < 1/4", F, {NachBetrag}, ""},
            {{"-1/2", "-3/4", "1/4"}, "1/4 < -1/2 < -3/4", F, {NachBetrag}, ""},
            {{"-1/4", "1/3", "1/2"},
             "1/3 < -1/4 < 1/2",
             F,
             {},
             "Leider falsch. „1/3 < -1/4“ stimmt nicht. Eine negative Zahl ist kleiner als jede "
             "positive Zahl, also 1/3 > -1/4."},
            {{"1/2", "1/0"}, "1/2", Unpruefbar, {}, ""},
        });
}

// A pair in the wrong order points at the step where the worked solution
// orders the values side by side, not at a step that expands one of them.
TEST_F(WeiterebewertungTest, EinFalschesPaarZeigtAufDasOrdnen) {
    for (const std::string& antwort :
         {std::string("1/2 < 3/4 < 2/3"), std::string("3/4 < 1/2 < 2/3")}) {
        SCOPED_TRACE(antwort);
        const Rechenweg::Bewertung b =
            pruefe(Panel::Ordnen, felderVon({"1/2", "3/4", "2/3"}, 6), {antwort});
        ASSERT_EQ(b.urteil, F) << b.text;
        ASSERT_GE(b.schritt, 0);
        EXPECT_EQ(loesung_.schritte[static_cast<std::size_t>(b.schritt)].art,
                  Rechenweg::Schrittart::Ordnen);
    }
}

// A random fraction or mixed number as typed, with its value z/n.
struct Zufallsbruch {
    std::string text;
    Gross z = 0;
    Gross n = 1;
};

Zufallsbruch zufallsbruch(std::mt19937& zufall) {
    auto wuerfel = [&zufall](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    const int n = wuerfel(1, 12);
    const int z = wuerfel(-15, 15);
    if (wuerfel(0, 4) > 0) return {std::to_string(z) + "/" + std::to_string(n), z, n};
    const int ganz = wuerfel(1, 3) * (wuerfel(0, 1) ? 1 : -1);
    const int teil = wuerfel(0, n - 1);
    const Gross betrag = Gross{ganz < 0 ? -ganz : ganz} * n + teil;
    return {std::to_string(ganz) + " " + std::to_string(teil) + "/" + std::to_string(n),
            ganz < 0 ? -betrag : betrag, n};
}

int vergleich(const Zufallsbruch& a, const Zufallsbruch& b) {
    const Gross d = a.z * b.n - b.z * a.n;
    return (d > 0) - (d < 0);
}

TEST_F(WeiterebewertungTest, ZufaelligeVergleicheUndOrdnungen) {
    std::mt19937 zufall(20270102);
    for (int runde = 0; runde < 300; ++runde) {
        const std::size_t anzahl = 2 + runde % 5;
        std::vector<Zufallsbruch> brueche;
        std::vector<std::string> texte;
        for (std::size_t i = 0; i < anzahl; ++i) {
            brueche.push_back(zufallsbruch(zufall));
            texte.push_back(brueche.back().text);
        }
        std::string aufgabe;
        for (const std::string& text : texte) aufgabe += text + "; ";
        SCOPED_TRACE(aufgabe);

        if (anzahl == 2) {
            const Bewertung leer = pruefe(Panel::Vergleichen, felderVon(texte, 2), {""});
            ASSERT_TRUE(loesung_.hatErgebnis) << loesung_.grund;
            const int richtig = loesung_.ergebnis[0];
            EXPECT_EQ(richtig, vergleich(brueche[0], brueche[1]));
            EXPECT_EQ(leer.urteil, Offen);
            for (const char* zeichen : {"<", "=", ">"}) {
                const Bewertung b = pruefe(Panel::Vergleichen, felderVon(texte, 2), {zeichen});
                EXPECT_EQ(b.urteil == R, zeichen == std::string(zeichenVon(richtig))) << b.text;
                EXPECT_NE(b.urteil, Offen) << b.text;
            }
        }

        pruefe(Panel::Ordnen, felderVon(texte, 6), {""});
        ASSERT_TRUE(loesung_.hatErgebnis) << loesung_.grund;
        const std::vector<std::int32_t> reihe = loesung_.ergebnis;
        auto zeileNach = [&](const std::vector<std::size_t>& folge, bool abwaerts) {
            std::string zeile = brueche[folge[0]].text;
            for (std::size_t i = 1; i < folge.size(); ++i) {
                const int v = vergleich(brueche[folge[i - 1]], brueche[folge[i]]);
                zeile += std::string(" ") +
                         (v == 0     ? "="
                          : abwaerts ? ">"
                                     : "<") +
                         " " + brueche[folge[i]].text;
            }
            return zeile;
        };
        std::vector<std::size_t> richtig(reihe.begin(), reihe.end());
        const Bewertung b = pruefe(Panel::Ordnen, felderVon(texte, 6), {zeileNach(richtig, false)});
        EXPECT_EQ(b.urteil, R) << b.text;

        // The same numbers by their denominators, by their numerators, or
        // from the largest: never right unless the order happens to be.
        std::vector<std::string> falsche{
            zeileNach(std::vector<std::size_t>(richtig.rbegin(), richtig.rend()), true)};
        for (const bool nachNenner : {true, false}) {
            std::vector<std::size_t> folge = richtig;
            std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t c) {
                return nachNenner ? brueche[a].n < brueche[c].n : brueche[a].z < brueche[c].z;
            });
            if (folge == richtig) continue;
            std::string zeile = brueche[folge[0]].text;
            for (std::size_t i = 1; i < folge.size(); ++i) zeile += " < " + brueche[folge[i]].text;
            falsche.push_back(zeile);
        }
        for (const std::string& zeile : falsche) {
            if (zeile == zeileNach(richtig, false)) continue;
            const Bewertung f = pruefe(Panel::Ordnen, felderVon(texte, 6), {zeile});
            EXPECT_NE(f.urteil, R) << zeile << ": " << f.text;
            EXPECT_NE(f.urteil, Offen) << zeile << ": " << f.text;
        }
    }
}

}  // namespace
