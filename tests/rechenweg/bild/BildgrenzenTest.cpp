#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "Bilddaten.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

TEST(Bild, GrenzenUndFormen) {
    pruefeSchritte({
        {Panel::Kuerzen,
         {"1", "100"},
         Schrittart::Aufgabe,
         "Anteile Balken -0..1 | 1/100: 1/100 x1 t100 g1 [0+1E]"},
        {Panel::Kuerzen,
         {"631", "840"},
         Schrittart::Aufgabe,
         "Anteile Balken -0..1 | 631/840: 631/840 x1 t0 g1 [0+631E] ! zu viele Teile zum Zeichnen: "
         "1 "
         "Teil = 1/840"},
        // Beyond the limit the groups are not drawn either.
        {Panel::Kuerzen,
         {"2018", "3027"},
         Schrittart::Kuerzen,
         "Anteile Balken -0..1 | 2018/3027 = 2/3: 2018/3027 x1 t0 g1 [0+2018R] ! zu viele Teile "
         "zum "
         "Zeichnen: 1 Teil = 1/3027"},
        {Panel::Kuerzen,
         {"19", "2"},
         Schrittart::Aufgabe,
         "Anteile Balken -0..10 | 19/2: 19/2 x10 t2 g1 [0+19E]"},
        {Panel::Kuerzen,
         {"21", "2"},
         Schrittart::Aufgabe,
         "Anteile Balken -0..11 | 21/2: 21/2 x11 t0 g1 [0+21E] ! zu viele Ganze zum Zeichnen: 11 "
         "Ganze ohne Teilstriche"},
        // Ten wholes each side of 0 are 20 on one scale.
        {Panel::Subtrahieren,
         {"-10", "1", "10", "1"},
         Schrittart::Aufgabe,
         "Anteile Zahlenstrahl -10..10 | -10/1: -10/1 x10 t0 g1 [0+10E] | 10/1: 10/1 x10 t0 g1 "
         "[0+10Z] "
         "! zu viele Ganze zum Zeichnen: 20 Ganze ohne Teilstriche"},
        {Panel::Kuerzen,
         {"199", "2"},
         Schrittart::Aufgabe,
         "Anteile Balken -0..100 | 199/2: 199/2 x100 t0 g1 [0+199E] ! zu viele Ganze zum Zeichnen: "
         "100 Ganze ohne Teilstriche"},
        {Panel::Kuerzen,
         {"201", "2"},
         Schrittart::Aufgabe,
         "Keins ! 201/2 ist zu groß für ein Bild: mehr als 100 Ganze"},
        {Panel::Kuerzen,
         {"2147483647", "2"},
         Schrittart::Aufgabe,
         "Keins ! 2147483647/2 ist zu groß für ein Bild: mehr als 100 Ganze"},
        {Panel::Term,
         {"2147483647-2147483646"},
         Schrittart::Aufgabe,
         "Keins ! 2147483647 ist zu groß für ein Bild: mehr als 100 Ganze"},
        // The circle up to 60 sectors and 10 wholes, else the bar.
        {Panel::Kuerzen,
         {"1", "60"},
         Schrittart::Aufgabe,
         "Anteile Kreis -0..1 | 1/60: 1/60 x1 t60 g1 [0+1E]",
         Bildform::Kreis},
        {Panel::Kuerzen,
         {"1", "61"},
         Schrittart::Aufgabe,
         "Anteile Balken -0..1 | 1/61: 1/61 x1 t61 g1 [0+1E]",
         Bildform::Kreis},
        {Panel::Kuerzen,
         {"21", "2"},
         Schrittart::Aufgabe,
         "Anteile Balken -0..11 | 21/2: 21/2 x11 t0 g1 [0+21E] ! zu viele Ganze zum Zeichnen: 11 "
         "Ganze ohne Teilstriche",
         Bildform::Kreis},
        {Panel::Kuerzen,
         {"3", "4"},
         Schrittart::Aufgabe,
         "Anteile Zahlenstrahl -0..1 | 3/4: 3/4 x1 t4 g1 [0+3E]",
         Bildform::Zahlenstrahl},
        // The area model and the jumps keep their own shape.
        {Panel::Multiplizieren,
         {"2", "3", "4", "5"},
         Schrittart::Multiplizieren,
         "Flaeche Balken -0..1 | 2 von 3 mal 4 von 5",
         Bildform::Kreis},
    });
}

// 1/2 + 1/3 + … + 1/(k+1): k different values in the task's row.
TEST(Bild, ZahlenstrahlMarktHoechstensMaxMarkenWerte) {
    for (const std::size_t anzahl : {maxMarken, maxMarken + 1}) {
        std::string term = "1/2";
        for (std::size_t k = 3; k <= anzahl + 1; ++k) term += "+1/" + std::to_string(k);
        const Loesung loesung = geloest(Panel::Term, {term});
        const Bild bild = bildDesSchritts(loesung, 0, Bildform::Balken);
        ASSERT_EQ(bild.art, Bildart::Zahlenstrahl) << bild.hinweis;
        const bool zuViele = anzahl > maxMarken;
        EXPECT_EQ(bild.marken.size(), zuViele ? 1 : anzahl + 1) << term;
        EXPECT_TRUE(bild.marken.back().betont);
        EXPECT_EQ(bild.hinweis,
                  zuViele ? "zu viele Zahlen zum Zeichnen: mehr als 20 verschiedene" : "");
    }
}

}  // namespace
