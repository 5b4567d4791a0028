#include <gtest/gtest.h>

#include "Bilddaten.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

TEST(Bild, AufgabeUndVergleich) {
    EXPECT_EQ(
        daten(bildDerAufgabe(geloest(Panel::Addieren, {"1", "2", "1", "3"}), Bildform::Balken)),
        "Anteile Balken -0..1 | 1/2: 1/2 x1 t2 g1 [0+1E] | 1/3: 1/3 x1 t3 g1 [0+1Z] | 5/6: 5/6 "
        "x1 t6 g1 [0+5R]");
    EXPECT_EQ(daten(bildDerAufgabe(geloest(Panel::BruchZuGemischt, {"11", "4"}), Bildform::Kreis)),
              "Anteile Kreis -0..3 | 11/4: 11/4 x3 t4 g1 [0+11E] | 2 3/4: 11/4 x3 t4 g1 [0+11R]");
    EXPECT_EQ(daten(bildDerAufgabe(geloest(Panel::Term, {"1/2+1/3*3"}), Bildform::Balken)),
              "Zahlenstrahl Zahlenstrahl -0..2 | 3/2 '3/2'*");
    // The result as the school writes it, not as the main window's fields hold it.
    EXPECT_EQ(
        daten(bildDerAufgabe(geloest(Panel::Subtrahieren, {"3", "4", "3", "4"}), Bildform::Balken)),
        "Anteile Balken -0..1 | 3/4: 3/4 x1 t4 g1 [0+3E] | 3/4: 3/4 x1 t4 g1 [0+3Z] | 0: 0/1 x1 t1 "
        "g1 []");
    EXPECT_EQ(
        daten(bildDerAufgabe(geloest(Panel::Addieren, {"5", "6", "7", "-10"}), Bildform::Balken)),
        "Anteile Zahlenstrahl -1..1 | 5/6: 5/6 x1 t6 g1 [0+5E] | -7/10: -7/10 x1 t10 g1 [0+7Z] | "
        "2/15: 2/15 x1 t15 g1 [0+2R]");
    // Without a result: the operands with the reason, or no picture at all.
    EXPECT_EQ(
        daten(bildDerAufgabe(geloest(Panel::Dividieren, {"1", "2", "0", "3"}), Bildform::Balken)),
        "Anteile Balken -0..1 | 1/2: 1/2 x1 t2 g1 [0+1E] | 0/3: 0/3 x1 t3 g1 [] ! Division durch "
        "Null!");
    EXPECT_EQ(
        daten(bildDerAufgabe(geloest(Panel::Addieren, {"1", "0", "1", "3"}), Bildform::Balken)),
        "Keins ! Nenner ist Null!");
    EXPECT_EQ(daten(bildDerAufgabe(geloest(Panel::Term, {"1/0"}), Bildform::Balken)),
              "Keins ! Fehler im Term! Art: Division durch Null");
    // Strips beyond the limit share one note.
    EXPECT_EQ(bildDerAufgabe(geloest(Panel::Addieren, {"1", "420", "1", "840"}), Bildform::Balken)
                  .hinweis,
              "zu viele Teile zum Zeichnen: 1 Teil = 1/420, 1/840 bzw. 1/280");
    const Loesung loesung = geloest(Panel::Kuerzen, {"3", "4"});
    EXPECT_EQ(daten(bildDesSchritts(loesung, loesung.schritte.size(), Bildform::Balken)),
              daten(bildDerAufgabe(loesung, Bildform::Balken)));

    EXPECT_EQ(
        daten(bildDesVergleichs({5, 6}, {2, 5}, Bildform::Balken)),
        "Anteile Balken -0..1 | Richtig: 5/6 x1 t6 g1 [0+5R] | Dein Ergebnis: 2/5 x1 t5 g1 [0+2S]");
    EXPECT_EQ(
        daten(bildDesVergleichs({1, 2}, {1, -2}, Bildform::Kreis)),
        "Anteile Zahlenstrahl -1..1 | Richtig: 1/2 x1 t2 g1 [0+1R] | Dein Ergebnis: -1/2 x1 t2 g1 "
        "[0+1S]");
    EXPECT_EQ(bildDesVergleichs({1, 2}, {1, 0}, Bildform::Balken).art, Bildart::Keins);
}

// The minus stands in front, never in a denominator; a mixed number
// without a fraction is its whole number.
TEST(Bild, BeschriftungenSchreibenDasMinusVorn) {
    pruefeSchritte({
        {Panel::Addieren,
         {"5", "6", "7", "-10"},
         Schrittart::Aufgabe,
         "Anteile Zahlenstrahl -1..1 | 5/6: 5/6 x1 t6 g1 [0+5E] | -7/10: -7/10 x1 t10 g1 [0+7Z]"},
        {Panel::Kuerzen,
         {"-2", "-15"},
         Schrittart::Aufgabe,
         "Anteile Balken -0..1 | 2/15: 2/15 x1 t15 g1 [0+2E]"},
        {Panel::Term,
         {"5/6+7/(-10)"},
         Schrittart::Aufgabe,
         "Zahlenstrahl Zahlenstrahl -1..1 | 5/6 '5/6' | -7/10 '-7/10' | 2/15 '2/15'*"},
        {Panel::GemischtZuBruch,
         {"1", "0", "1"},
         Schrittart::Aufgabe,
         "Anteile Balken -0..1 | 1: 1/1 x1 t1 g1 [0+1E]"},
    });
    EXPECT_EQ(daten(bildDerAufgabe(geloest(Panel::BruchZuGemischt, {"3", "1"}), Bildform::Balken)),
              "Anteile Balken -0..3 | 3/1: 3/1 x3 t1 g1 [0+3E] | 3: 3/1 x3 t1 g1 [0+3R]");
}

}  // namespace
