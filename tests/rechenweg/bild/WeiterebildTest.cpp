#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Bilddaten.h"
#include "Bildpruefung.h"
#include "rechenweg/bild/Bildbeschreibung.h"
#include "rechenweg/bild/Vergleichsbild.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

// The number line of fractions compared: scale from the smallest to the
// largest whole around them, 0 always on it, each labelled as typed.
TEST(Weiterebild, VergleichsstrahlUndStreifen) {
    const Bild strahl =
        vergleichsstrahl({{{1, 4}, "1/4"}, {{1, 2}, "1/2"}, {{-11, 4}, "-2 3/4"}}, Bildform::Kreis);
    EXPECT_EQ(daten(strahl),
              "Zahlenstrahl Zahlenstrahl -3..1 | 1/4 '1/4' | 1/2 '1/2' | -11/4 '-2 3/4'");
    EXPECT_EQ(strahl.beschreibung, "Zahlengerade von -3 bis 1 mit 1/4, 1/2 und -2 3/4 markiert");
    EXPECT_EQ(bildfehler(strahl), "");
    EXPECT_EQ(daten(vergleichsstrahl({{{7, 3}, "2 1/3"}, {{5, 2}, "5/2"}}, Bildform::Balken)),
              "Zahlenstrahl Zahlenstrahl -0..3 | 7/3 '2 1/3' | 5/2 '5/2'");

    // Both on twelfths, a strong line at each third and each quarter.
    const Bild streifen =
        gleichnamigeStreifen({{{1, 3}, "1/3"}, {{1, 4}, "1/4"}}, 12, Bildform::Balken);
    EXPECT_EQ(daten(streifen),
              "Anteile Balken -0..1 | 1/3 = 4/12: 4/12 x1 t12 g4 [0+4E] | 1/4 = 3/12: 3/12 x1 t12 "
              "g3 [0+3Z]");
    EXPECT_EQ(bildfehler(streifen), "");
    struct Fall {
        std::vector<Zeilenwert> werte;
        Gross nenner;
        const char* erwartet;
    };
    const std::vector<Fall> faelle{
        // 4/6 and 1/3 on the denominator 3 of the reduced 4/6, as circles
        // where they fit.
        {{{{4, 6}, "4/6"}, {{1, 3}, "1/3"}},
         3,
         "Anteile Kreis -0..1 | 4/6 = 2/3: 2/3 x1 t3 g1 [0+2E] | 1/3: 1/3 x1 t3 g1 [0+1Z]"},
        // A negative fraction on the number line, the mixed number over
        // three wholes.
        {{{{-11, 4}, "-2 3/4"}, {{1, 2}, "1/2"}},
         4,
         "Anteile Zahlenstrahl -3..1 | -2 3/4 = -11/4: -11/4 x3 t4 g1 [0+11E] | 1/2 = 2/4: 2/4 "
         "x1 t4 g2 [0+2Z]"},
        // Beyond the limit: proportional, with the note.
        {{{{1, 420}, "1/420"}, {{1, 840}, "1/840"}},
         840,
         "Anteile Balken -0..1 | 1/420 = 2/840: 2/840 x1 t0 g1 [0+2E] | 1/840: 1/840 x1 t0 g1 "
         "[0+1Z] ! zu viele Teile zum Zeichnen: 1 Teil = 1/840"},
    };
    for (const Fall& f : faelle) {
        const Bild bild = gleichnamigeStreifen(f.werte, f.nenner, Bildform::Kreis);
        EXPECT_EQ(daten(bild), f.erwartet);
        EXPECT_EQ(bildfehler(bild), "") << f.erwartet;
    }
}

TEST(Weiterebild, BeschreibungDesGroessenbalkens) {
    struct Fall {
        Groessenbalken balken;
        const char* erwartet;
    };
    const std::vector<Fall> faelle{
        {{4, 3, true, Bildfarbe::Ergebnis, "20 €", "", "15 €"},
         "Balken für 20 € in 4 gleiche Teile geteilt, 3 davon markiert: 15 €"},
        {{4, 3, true, Bildfarbe::Ergebnis, "20 €", "5 €", "15 €"},
         "Balken für 20 € in 4 gleiche Teile geteilt, 3 davon markiert: 15 €; 1 Teil ist 5 €"},
        {{4, 3, true, Bildfarbe::Erster, "?", "", "15 €"},
         "Balken für das gesuchte Ganze in 4 gleiche Teile geteilt, 3 davon markiert: 15 €"},
        {{4, 3, true, Bildfarbe::Ergebnis, "20 €", "", "?"},
         "Balken für 20 € in 4 gleiche Teile geteilt, 3 davon markiert: gesucht"},
        {{4, 5, true, Bildfarbe::Ergebnis, "20 €", "5 €", "25 €"},
         "Balken für 20 € in 4 gleiche Teile geteilt, 5 solche Teile markiert: 25 €; 1 Teil ist "
         "5 €"},
        {{4, 0, true, Bildfarbe::Ergebnis, "20 €", "5 €", "0 €"},
         "Balken für 20 € in 4 gleiche Teile geteilt, keiner davon markiert: 0 €; 1 Teil ist 5 €"},
        {{1, 1, true, Bildfarbe::Ergebnis, "20 €", "", "20 €"},
         "Balken für 20 €, ganz markiert: 20 €"},
        // The one part is the whole unless it is taken more than once.
        {{1, 0, true, Bildfarbe::Erster, "20 €", "20 €", "0 €"},
         "Balken für 20 €, nichts markiert: 0 €"},
        {{1, 3, true, Bildfarbe::Ergebnis, "5 €", "5 €", "15 €"},
         "Balken für 5 €, 3 solche Teile markiert: 15 €; 1 Teil ist 5 €"},
        {{840, 3, false, Bildfarbe::Ergebnis, "840 g", "1 g", "3 g"},
         "Balken für 840 g ohne Teilstriche, 3/840 davon markiert: 3 g; 1 Teil ist 1 g"},
    };
    for (const Fall& f : faelle) {
        Bild bild;
        bild.art = Bildart::Groesse;
        bild.groesse = f.balken;
        EXPECT_EQ(beschreibe(bild), f.erwartet);
    }
}

// Per step the values the step knows: the fractions as typed on the line,
// the bars on the common denominator on the way there, a chain of values in
// its order; the quantity bar with what has been found so far.
TEST(Weiterebild, BilderDerSchritte) {
    std::vector<std::string> ordnen{"", "1", "2", "-2", "3", "4", "", "3", "4"};
    ordnen.insert(ordnen.end(), 9, "");
    pruefeSchritte({
        {Panel::Vergleichen,
         {"", "5", "6", "", "7", "9"},
         Schrittart::Aufgabe,
         "Zahlenstrahl Zahlenstrahl -0..1 | 5/6 '5/6' | 7/9 '7/9'"},
        {Panel::Vergleichen,
         {"", "5", "6", "", "7", "9"},
         Schrittart::Hauptnenner,
         "Anteile Balken -0..1 | 5/6 = 15/18: 15/18 x1 t18 g3 [0+15E] | 7/9 = 14/18: 14/18 x1 "
         "t18 g2 [0+14Z]"},
        {Panel::Vergleichen,
         {"", "5", "6", "", "7", "9"},
         Schrittart::Vergleichen,
         "Anteile Balken -0..1 | 5/6 = 15/18: 15/18 x1 t18 g3 [0+15E] | 7/9 = 14/18: 14/18 x1 "
         "t18 g2 [0+14Z]"},
        // Decided without a common denominator: each bar on its own parts.
        {Panel::Vergleichen,
         {"", "1", "3", "", "1", "4"},
         Schrittart::Vergleichen,
         "Anteile Balken -0..1 | 1/3: 1/3 x1 t3 g1 [0+1E] | 1/4: 1/4 x1 t4 g1 [0+1Z]"},
        {Panel::Vergleichen,
         {"-2", "3", "4", "", "1", "2"},
         Schrittart::Vergleichen,
         "Anteile Zahlenstrahl -3..1 | -2 3/4: -11/4 x3 t4 g1 [0+11E] | 1/2: 1/2 x1 t2 g1 [0+1Z]"},
        {Panel::Ordnen, ordnen, Schrittart::Aufgabe,
         "Zahlenstrahl Zahlenstrahl -3..1 | 1/2 '1/2' | -11/4 '-2 3/4' | 3/4 '3/4'"},
        {Panel::Ordnen, ordnen, Schrittart::Gleichnamig,
         "Zahlenstrahl Zahlenstrahl -3..1 | 2/4 '2/4' | -11/4 '-11/4' | 3/4 '3/4'"},
        {Panel::Ordnen, ordnen, Schrittart::Ordnen,
         "Zahlenstrahl Zahlenstrahl -3..1 | -11/4 '-11/4' | 2/4 '2/4' | 3/4 '3/4'"},
        {Panel::TeilVonGroesse,
         {"3", "4", "20 €"},
         Schrittart::Aufgabe,
         "Groesse Balken -0..1 | 3 von 4 R '20 €' '' '?'"},
        {Panel::TeilVonGroesse,
         {"3", "4", "20 €"},
         Schrittart::Teilen,
         "Groesse Balken -0..1 | 3 von 4 R '20 €' '5 €' '?'"},
        {Panel::TeilVonGroesse,
         {"3", "4", "20 €"},
         Schrittart::Vervielfachen,
         "Groesse Balken -0..1 | 3 von 4 R '20 €' '5 €' '15 €'"},
        {Panel::TeilVonGroesse,
         {"3", "4", "1 kg"},
         Schrittart::Umrechnen,
         "Groesse Balken -0..1 | 3 von 4 R '1000 g' '' '?'"},
        // A part larger than the whole runs past it.
        {Panel::TeilVonGroesse,
         {"5", "4", "20 €"},
         Schrittart::Vervielfachen,
         "Groesse Balken -0..1 | 5 von 4 R '20 €' '5 €' '25 €'"},
        {Panel::TeilVonGroesse,
         {"3", "840", "1 kg"},
         Schrittart::Aufgabe,
         "Groesse Balken -0..1 | 3 von 840 ohne R '1 kg' '' '?' ! zu viele Teile zum Zeichnen: "
         "840 Teile ohne Teilstriche"},
        {Panel::TeilVonGroesse, {"3", "0", "1 kg"}, Schrittart::Fehler, "Keins ! Nenner ist Null!"},
        {Panel::GanzesAusTeil,
         {"15 €", "3", "4"},
         Schrittart::Aufgabe,
         "Groesse Balken -0..1 | 3 von 4 E '?' '' '15 €'"},
        {Panel::GanzesAusTeil,
         {"15 €", "3", "4"},
         Schrittart::Teilen,
         "Groesse Balken -0..1 | 3 von 4 E '?' '5 €' '15 €'"},
        {Panel::GanzesAusTeil,
         {"15 €", "3", "4"},
         Schrittart::Vervielfachen,
         "Groesse Balken -0..1 | 3 von 4 E '20 €' '5 €' '15 €'"},
        // The decimal as typed until it is changed to the common unit.
        {Panel::AnteilVonGroesse,
         {"500 g", "1,5 kg"},
         Schrittart::Aufgabe,
         "Groesse Balken -0..1 | 1 von 3 E '1,5 kg' '' '500 g'"},
        {Panel::AnteilVonGroesse,
         {"500 g", "1,5 kg"},
         Schrittart::Umrechnen,
         "Groesse Balken -0..1 | 1 von 3 E '1500 g' '' '500 g'"},
        {Panel::AnteilVonGroesse,
         {"15 €", "20 €"},
         Schrittart::Teilen,
         "Groesse Balken -0..1 | 3 von 4 E '20 €' '' '15 €'"},
    });
    // The task's picture: the fractions on the line; the bar with the result.
    EXPECT_EQ(daten(bildDerAufgabe(geloest(Panel::Ordnen, ordnen), Bildform::Balken)),
              "Zahlenstrahl Zahlenstrahl -3..1 | 1/2 '1/2' | -11/4 '-2 3/4' | 3/4 '3/4'");
    EXPECT_EQ(
        daten(bildDerAufgabe(geloest(Panel::AnteilVonGroesse, {"15 €", "20 €"}), Bildform::Kreis)),
        "Groesse Balken -0..1 | 3 von 4 E '20 €' '5 €' '15 €'");
    EXPECT_EQ(bildDerAufgabe(geloest(Panel::GanzesAusTeil, {"15 €", "3", "4"}), Bildform::Balken)
                  .beschreibung,
              "Balken für 20 € in 4 gleiche Teile geteilt, 3 davon markiert: 15 €; 1 Teil ist 5 €");
    // A number too large to draw is named as it was typed.
    EXPECT_EQ(bildDerAufgabe(geloest(Panel::Vergleichen, {"-200", "1", "2", "", "1", "4"}),
                             Bildform::Balken)
                  .beschreibung,
              "Kein Bild: -200 1/2 ist zu groß für ein Bild: mehr als 100 Ganze");
    // Nothing of the whole: the whole bar, none of it marked.
    EXPECT_EQ(bildDerAufgabe(geloest(Panel::AnteilVonGroesse, {"0 €", "20 €"}), Bildform::Balken)
                  .beschreibung,
              "Balken für 20 €, nichts markiert: 0 €");
    EXPECT_EQ(
        bildDerAufgabe(geloest(Panel::Vergleichen, {"", "1", "x", "", "1", "4"}), Bildform::Balken)
            .art,
        Bildart::Keins);
}

}  // namespace
