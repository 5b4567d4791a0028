#include <gtest/gtest.h>

#include "Bilddaten.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

TEST(Bild, EinBruchKuerzenUndErweitern) {
    pruefeSchritte({
        {Panel::Kuerzen,
         {"3", "4"},
         Schrittart::Aufgabe,
         "Anteile Balken -0..1 | 3/4: 3/4 x1 t4 g1 [0+3E]"},
        // 18 fine parts, a strong line every 6 of them.
        {Panel::Kuerzen,
         {"12", "18"},
         Schrittart::Kuerzen,
         "Anteile Balken -0..1 | 12/18 = 2/3: 12/18 x1 t18 g6 [0+12R]"},
        // The ggT steps show the fraction they are about to reduce.
        {Panel::Kuerzen,
         {"12", "18"},
         Schrittart::Ggt,
         "Anteile Balken -0..1 | 12/18: 12/18 x1 t18 g1 [0+12R]"},
        {Panel::Kuerzen,
         {"0", "6"},
         Schrittart::Kuerzen,
         "Anteile Balken -0..1 | 0/6 = 0: 0/6 x1 t6 g6 []"},
        // Negative: to the left of 0 on the number line, whatever was chosen.
        {Panel::Kuerzen,
         {"6", "-4"},
         Schrittart::Kuerzen,
         "Anteile Zahlenstrahl -2..0 | -6/4 = -3/2: -6/4 x2 t4 g2 [0+6R]",
         Bildform::Kreis},
        {Panel::Kuerzen,
         {"6", "-4"},
         Schrittart::Vorzeichen,
         "Anteile Zahlenstrahl -2..0 | -6/4: -6/4 x2 t4 g1 [0+6R]"},
        // Every quarter cut into 5.
        {Panel::Erweitern,
         {"3", "4", "20"},
         Schrittart::Erweitern,
         "Anteile Balken -0..1 | 3/4 = 15/20: 15/20 x1 t20 g5 [0+15R]"},
        {Panel::Erweitern,
         {"3", "4", "20"},
         Schrittart::Erweiterungszahl,
         "Anteile Balken -0..1 | 3/4 = 15/20: 15/20 x1 t20 g5 [0+15R]"},
        // The sign step of a negative new denominator has an empty row.
        {Panel::Erweitern,
         {"3", "4", "-20"},
         Schrittart::Vorzeichen,
         "Anteile Balken -0..1 | 3/4: 3/4 x1 t4 g1 [0+3R]"},
        {Panel::Kuerzen,
         {"3", "0"},
         Schrittart::Fehler,
         "Keins ! Der Nenner ist 0, durch 0 kann man nicht teilen"},
        {Panel::Kuerzen,
         {"2*3", "4"},
         Schrittart::Feldwert,
         "Zahlenstrahl Zahlenstrahl -0..6 | 6/1 '6'*"},
    });
}

TEST(Bild, SummenAufDemHauptnenner) {
    pruefeSchritte({
        // Both fractions on the common refinement before they are expanded.
        {Panel::Addieren,
         {"1", "2", "1", "3"},
         Schrittart::Hauptnenner,
         "Anteile Balken -0..1 | 1/2 = 3/6: 3/6 x1 t6 g3 [0+3E] | 1/3 = 2/6: 2/6 x1 t6 g2 [0+2Z]"},
        {Panel::Addieren,
         {"1", "2", "1", "3"},
         Schrittart::Erweitern,
         "Anteile Balken -0..1 | 1/2 = 3/6: 3/6 x1 t6 g3 [0+3E] | 1/3 = 2/6: 2/6 x1 t6 g2 [0+2Z]"},
        // The sum as one strip, the first fraction's parts, then the second's.
        {Panel::Addieren,
         {"1", "2", "1", "3"},
         Schrittart::Zusammenfassen,
         "Anteile Balken -0..1 | 3/6 + 2/6 = 5/6: 5/6 x1 t6 g1 [0+3E3+2Z]"},
        {Panel::Addieren,
         {"3", "4", "3", "4"},
         Schrittart::Hauptnenner,
         "Anteile Balken -0..1 | 3/4: 3/4 x1 t4 g1 [0+3E] | 3/4: 3/4 x1 t4 g1 [0+3Z]"},
        {Panel::Addieren,
         {"3", "4", "3", "4"},
         Schrittart::Zusammenfassen,
         "Anteile Balken -0..2 | 3/4 + 3/4 = 6/4: 6/4 x2 t4 g1 [0+3E3+3Z]"},
        // A difference: both parts and the result, here to the left of 0.
        {Panel::Subtrahieren,
         {"1", "2", "2", "3"},
         Schrittart::Zusammenfassen,
         "Anteile Zahlenstrahl -1..1 | 3/6: 3/6 x1 t6 g1 [0+3E] | 4/6: 4/6 x1 t6 g1 [0+4Z] | "
         "-1/6: -1/6 x1 t6 g1 [0+1R]"},
        {Panel::Addieren,
         {"-1", "2", "1", "3"},
         Schrittart::Zusammenfassen,
         "Anteile Zahlenstrahl -1..1 | -3/6: -3/6 x1 t6 g1 [0+3E] | 2/6: 2/6 x1 t6 g1 [0+2Z] | "
         "-1/6: -1/6 x1 t6 g1 [0+1R]"},
        {Panel::Addieren,
         {"7", "4", "1", "1"},
         Schrittart::Umwandeln,
         "Anteile Balken -0..3 | 2 3/4: 11/4 x3 t4 g1 [0+11R]"},
    });
}

TEST(Bild, ProduktUndQuotient) {
    pruefeSchritte({
        {Panel::Multiplizieren,
         {"2", "3", "4", "5"},
         Schrittart::Multiplizieren,
         "Flaeche Balken -0..1 | 2 von 3 mal 4 von 5"},
        // An improper factor or a denominator above 12: strips.
        {Panel::Multiplizieren,
         {"3", "2", "5", "7"},
         Schrittart::Multiplizieren,
         "Anteile Balken -0..2 | 3/2: 3/2 x2 t2 g1 [0+3E] | 5/7: 5/7 x1 t7 g1 [0+5Z] | 15/14: "
         "15/14 x2 t14 g1 [0+15R]"},
        {Panel::Multiplizieren,
         {"1", "13", "1", "2"},
         Schrittart::Multiplizieren,
         "Anteile Balken -0..1 | 1/13: 1/13 x1 t13 g1 [0+1E] | 1/2: 1/2 x1 t2 g1 [0+1Z] | 1/26: "
         "1/26 x1 t26 g1 [0+1R]"},
        {Panel::Multiplizieren,
         {"4", "9", "3", "8"},
         Schrittart::Kreuzkuerzen,
         "Anteile Balken -0..1 | 4/9: 4/9 x1 t9 g1 [0+4E] | 3/8: 3/8 x1 t8 g1 [0+3Z]"},
        // 3/4 measured in eighths: the strip on their common denominator.
        {Panel::Dividieren,
         {"3", "4", "1", "8"},
         Schrittart::Kehrwert,
         "Messen Zahlenstrahl -0..1 | 3/4: 6/8 x1 t8 g2 [0+6E] | 6 mal 1/8 Rest 0/1"},
        {Panel::Dividieren,
         {"3", "4", "1", "3"},
         Schrittart::Kehrwert,
         "Messen Zahlenstrahl -0..1 | 3/4: 9/12 x1 t12 g3 [0+9E] | 2 mal 1/3 Rest 1/4"},
        // A jump longer than the dividend: the scale reaches its end.
        {Panel::Dividieren,
         {"1", "2", "3", "2"},
         Schrittart::Kehrwert,
         "Messen Zahlenstrahl -0..2 | 1/2: 1/2 x1 t2 g1 [0+1E] | 0 mal 3/2 Rest 1/3"},
        {Panel::Dividieren,
         {"1", "2", "21", "2"},
         Schrittart::Kehrwert,
         "Messen Zahlenstrahl -0..10 | 1/2: 1/2 x1 t2 g1 [0+1E] | 0 mal 21/2 Rest 1/21"},
        // By a whole number: shared out, each third cut into 4, the first
        // share of 2 twelfths marked.
        {Panel::Dividieren,
         {"2", "3", "4", "1"},
         Schrittart::Kehrwert,
         "Teilen Balken -0..1 | 2/3: 8/12 x1 t12 g4 [0+2R2+6E] | 4 Anteile je 1/6: ein Viertel "
         "von 2/3 ist 1/6",
         Bildform::Kreis},
        {Panel::Dividieren,
         {"7", "4", "2", "1"},
         Schrittart::Kehrwert,
         "Teilen Balken -0..2 | 7/4: 14/8 x2 t8 g2 [0+7R7+7E] | 2 Anteile je 7/8: die Hälfte von "
         "7/4 ist 7/8"},
        // 8/2 is a whole number too; dividing by 1 still measures.
        {Panel::Dividieren,
         {"3", "5", "8", "2"},
         Schrittart::Kehrwert,
         "Teilen Balken -0..1 | 3/5: 12/20 x1 t20 g4 [0+3R3+9E] | 4 Anteile je 3/20: ein Viertel "
         "von 3/5 ist 3/20"},
        {Panel::Dividieren,
         {"2", "3", "1", "1"},
         Schrittart::Kehrwert,
         "Messen Zahlenstrahl -0..1 | 2/3: 2/3 x1 t3 g1 [0+2E] | 0 mal 1/1 Rest 2/3"},
        // Beyond 100 fine parts the bar is proportional, the shares stay.
        {Panel::Dividieren,
         {"1", "30", "5", "1"},
         Schrittart::Kehrwert,
         "Teilen Balken -0..1 | 1/30: 5/150 x1 t0 g1 [0+1R1+4E] | 5 Anteile je 1/150: ein "
         "Fünftel von 1/30 ist 1/150 ! zu viele Teile zum Zeichnen: 1 Teil = 1/150"},
        {Panel::Dividieren,
         {"2", "3", "101", "1"},
         Schrittart::Kehrwert,
         "Keins ! 101 ist zu groß für ein Bild: mehr als 100 Ganze"},
        {Panel::Dividieren,
         {"0", "3", "4", "1"},
         Schrittart::Kehrwert,
         "Anteile Balken -0..4 | 0/3: 0/3 x1 t3 g1 [] | 4/1: 4/1 x4 t1 g1 [0+4Z]"},
        // A negative value or more than 100 jumps: both fractions as strips.
        {Panel::Dividieren,
         {"-3", "4", "1", "8"},
         Schrittart::Kehrwert,
         "Anteile Zahlenstrahl -1..1 | -3/4: -3/4 x1 t4 g1 [0+3E] | 1/8: 1/8 x1 t8 g1 [0+1Z]"},
        {Panel::Dividieren,
         {"1", "1", "1", "101"},
         Schrittart::Kehrwert,
         "Anteile Balken -0..1 | 1/1: 1/1 x1 t1 g1 [0+1E] | 1/101: 1/101 x1 t0 g1 [0+1Z] ! zu "
         "viele "
         "Teile zum Zeichnen: 1 Teil = 1/101"},
        {Panel::Dividieren,
         {"1", "1", "1", "100"},
         Schrittart::Kehrwert,
         "Messen Zahlenstrahl -0..1 | 1/1: 100/100 x1 t100 g100 [0+100E] | 100 mal 1/100 Rest 0/1"},
    });
}

TEST(Bild, GemischteZahlenUndTerme) {
    pruefeSchritte({
        {Panel::GemischtZuBruch,
         {"2", "3", "4"},
         Schrittart::Umwandeln,
         "Anteile Balken -0..3 | 11/4: 11/4 x3 t4 g1 [0+11R]"},
        {Panel::GemischtZuBruch,
         {"-2", "3", "4"},
         Schrittart::Umwandeln,
         "Anteile Zahlenstrahl -3..0 | -11/4: -11/4 x3 t4 g1 [0+11R]"},
        // "11 : 4 = 2 Rest 3" divides the numerator of 11/4.
        {Panel::BruchZuGemischt,
         {"11", "4"},
         Schrittart::Umwandeln,
         "Anteile Balken -0..3 | 11/4: 11/4 x3 t4 g1 [0+11R]"},
        // The values in the row and the row's value, which is the term's.
        {Panel::Term,
         {"1/2+1/3*3"},
         Schrittart::Termschritt,
         "Zahlenstrahl Zahlenstrahl -0..2 | 1/2 '1/2' | 1/1 '1' | 3/2 '3/2'*"},
        {Panel::Term,
         {"1/2+1/3*3"},
         Schrittart::Aufgabe,
         "Zahlenstrahl Zahlenstrahl -0..3 | 1/2 '1/2' | 1/3 '1/3' | 3/1 '3' | 3/2 '3/2'*"},
        {Panel::Term,
         {"-(3-5)"},
         Schrittart::Termschritt,
         "Zahlenstrahl Zahlenstrahl -2..2 | -2/1 '-2' | 2/1 '2'*"},
        {Panel::Term, {"1/(2-2)"}, Schrittart::Fehler, "Keins ! Durch 0 kann man nicht teilen"},
        // A term that only divides a positive value by a whole number shares
        // it out; inside a longer term or with a negative value, the marks.
        {Panel::Term,
         {"2/3:4"},
         Schrittart::Aufgabe,
         "Teilen Balken -0..1 | 2/3: 8/12 x1 t12 g4 [0+2R2+6E] | 4 Anteile je 1/6: ein Viertel "
         "von 2/3 ist 1/6"},
        {Panel::Term,
         {"-2/3:4"},
         Schrittart::Aufgabe,
         "Zahlenstrahl Zahlenstrahl -1..4 | -2/3 '-2/3' | 4/1 '4' | -1/6 '-1/6'*"},
        {Panel::Term,
         {"1/2+2/3:4"},
         Schrittart::Aufgabe,
         "Zahlenstrahl Zahlenstrahl -0..4 | 1/2 '1/2' | 2/3 '2/3'* | 4/1 '4'"},
    });
}

}  // namespace
