#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Bilddaten.h"
#include "rechenweg/loesung/Klartext.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

// The fraction words of reducing and expanding, for the denominators whose
// words are built differently.
TEST(Bild, BruchwoerterDerBeschreibung) {
    struct Wortfall {
        Panel panel;
        std::vector<std::string> felder;
        Schrittart art;
        const char* ende;
    };
    const std::vector<Wortfall> faelle{
        {Panel::Kuerzen, {"6", "8"}, Schrittart::Kuerzen, "6 Achtel sind 3 Viertel"},
        {Panel::Kuerzen, {"3", "6"}, Schrittart::Kuerzen, "3 Sechstel sind 1 Halbes"},
        {Panel::Kuerzen, {"14", "21"}, Schrittart::Kuerzen, "14 Einundzwanzigstel sind 2 Drittel"},
        {Panel::Kuerzen,
         {"4", "100"},
         Schrittart::Kuerzen,
         "4 Hundertstel sind 1 Fünfundzwanzigstel"},
        {Panel::Kuerzen, {"6", "16"}, Schrittart::Kuerzen, "6 Sechzehntel sind 3 Achtel"},
        {Panel::Kuerzen, {"8", "4"}, Schrittart::Kuerzen, "8 Viertel sind 2 Ganze"},
        {Panel::Erweitern, {"1", "7", "14"}, Schrittart::Erweitern, "1 Siebtel ist 2 Vierzehntel"},
        {Panel::Erweitern,
         {"2", "17", "34"},
         Schrittart::Erweitern,
         "2 Siebzehntel sind 4 Vierunddreißigstel"},
        {Panel::Erweitern,
         {"3", "10", "30"},
         Schrittart::Erweitern,
         "3 Zehntel sind 9 Dreißigstel"},
        {Panel::Erweitern, {"1", "1", "3"}, Schrittart::Erweitern, "1 Ganzes ist 3 Drittel"},
    };
    for (const Wortfall& fall : faelle) {
        const Loesung loesung = geloest(fall.panel, fall.felder);
        std::size_t i = 0;
        while (i < loesung.schritte.size() && loesung.schritte[i].art != fall.art) ++i;
        ASSERT_LT(i, loesung.schritte.size()) << loesungAlsText(loesung);
        const std::string text = bildDesSchritts(loesung, i, Bildform::Balken).beschreibung;
        EXPECT_TRUE(text.ends_with(fall.ende)) << text;
    }
}

TEST(Bild, Beschreibungen) {
    const auto beschreibung = [](Panel panel, std::vector<std::string> felder, Schrittart art,
                                 Bildform form) {
        const Loesung loesung = geloest(panel, std::move(felder));
        for (std::size_t i = 0; i < loesung.schritte.size(); ++i)
            if (loesung.schritte[i].art == art)
                return bildDesSchritts(loesung, i, form).beschreibung;
        return std::string("kein solcher Schritt");
    };
    EXPECT_EQ(beschreibung(Panel::Kuerzen, {"3", "4"}, Schrittart::Aufgabe, Bildform::Balken),
              "Balken in 4 gleiche Teile geteilt, 3 davon gefärbt");
    EXPECT_EQ(beschreibung(Panel::GemischtZuBruch, {"2", "3", "4"}, Schrittart::Umwandeln,
                           Bildform::Kreis),
              "3 Kreise, jeder in 4 gleiche Teile geteilt, 11 Teile gefärbt");
    EXPECT_EQ(beschreibung(Panel::Kuerzen, {"12", "18"}, Schrittart::Kuerzen, Bildform::Balken),
              "Balken in 18 gleiche Teile geteilt, 12 davon gefärbt; je 6 Teile werden zu einem "
              "zusammengefasst, 12 Achtzehntel sind 2 Drittel");
    EXPECT_EQ(
        beschreibung(Panel::Erweitern, {"3", "4", "20"}, Schrittart::Erweitern, Bildform::Balken),
        "Balken in 20 gleiche Teile geteilt, 15 davon gefärbt; jedes Viertel wird in 5 Teile "
        "geteilt, 3 Viertel sind 15 Zwanzigstel");
    EXPECT_EQ(
        beschreibung(Panel::Erweitern, {"1", "2", "42"}, Schrittart::Erweitern, Bildform::Balken),
        "Balken in 42 gleiche Teile geteilt, 21 davon gefärbt; jede Hälfte wird in 21 Teile "
        "geteilt, 1 Halbes ist 21 Zweiundvierzigstel");
    EXPECT_EQ(
        beschreibung(Panel::Addieren, {"1", "2", "1", "3"}, Schrittart::Zusammenfassen,
                     Bildform::Balken),
        "Balken in 6 gleiche Teile geteilt, 3 davon in der Farbe des ersten Bruchs und 2 in der "
        "Farbe des zweiten Bruchs gefärbt");
    EXPECT_EQ(
        beschreibung(Panel::Kuerzen, {"-3", "4"}, Schrittart::Aufgabe, Bildform::Balken),
        "Zahlengerade von -1 bis 0, jedes Ganze in 4 gleiche Teile geteilt, 3 Teile links von 0 "
        "gefärbt, der Wert ist negativ");
    EXPECT_EQ(beschreibung(Panel::Term, {"-(3-5)"}, Schrittart::Termschritt, Bildform::Balken),
              "Zahlengerade von -2 bis 2 mit -2 und 2, hervorgehoben 2");
    // A whole number counts wholes.
    EXPECT_EQ(beschreibung(Panel::Dividieren, {"2", "3", "4", "1"}, Schrittart::Aufgabe,
                           Bildform::Balken),
              "2/3: Balken in 3 gleiche Teile geteilt, 2 davon gefärbt. 4/1: 4 Balken ganz "
              "gefärbt, 4 Ganze");
    EXPECT_EQ(
        beschreibung(Panel::GemischtZuBruch, {"1", "0", "1"}, Schrittart::Aufgabe, Bildform::Kreis),
        "Kreis ganz gefärbt, 1 Ganzes");
    EXPECT_EQ(
        beschreibung(Panel::Kuerzen, {"-6", "2"}, Schrittart::Kuerzen, Bildform::Zahlenstrahl),
        "Zahlengerade von -3 bis 0, jedes Ganze in 2 gleiche Teile geteilt, 6 Teile links "
        "von 0 gefärbt, der Wert ist negativ; je 2 Teile werden zu einem zusammengefasst, 6 "
        "Halbe sind 3 Ganze");
    EXPECT_EQ(daten(bildDerAufgabe(geloest(Panel::Kuerzen, {"-6", "2"}), Bildform::Balken)),
              "Anteile Zahlenstrahl -3..0 | -6/2: -6/2 x3 t2 g1 [0+6E] | -3: -3/1 x3 t1 g1 [0+3R]");
    EXPECT_EQ(bildDerAufgabe(geloest(Panel::Kuerzen, {"-6", "2"}), Bildform::Balken).beschreibung,
              "-6/2: Zahlengerade von -3 bis 0, jedes Ganze in 2 gleiche Teile geteilt, 6 Teile "
              "links von 0 gefärbt, der Wert ist negativ. -3: Zahlengerade von -3 bis 0, 3 Ganze "
              "links von 0 gefärbt, der Wert ist negativ");
    EXPECT_EQ(beschreibung(Panel::Multiplizieren, {"2", "3", "4", "5"}, Schrittart::Multiplizieren,
                           Bildform::Balken),
              "Quadrat in 3 Spalten und 5 Zeilen geteilt, 2 Spalten und 4 Zeilen gefärbt, 8 von 15 "
              "Feldern doppelt gefärbt");
    EXPECT_EQ(
        beschreibung(Panel::Dividieren, {"3", "4", "1", "3"}, Schrittart::Kehrwert,
                     Bildform::Balken),
        "3/4 auf dem Zahlenstrahl, gemessen mit Sprüngen der Länge 1/3: 2 ganze Sprünge und 1/4 "
        "Sprung");
    EXPECT_EQ(beschreibung(Panel::Dividieren, {"1", "2", "3", "2"}, Schrittart::Kehrwert,
                           Bildform::Balken),
              "1/2 auf dem Zahlenstrahl, gemessen mit Sprüngen der Länge 3/2: kein ganzer Sprung, "
              "nur 1/3 Sprung");
    EXPECT_EQ(
        beschreibung(Panel::Dividieren, {"2", "3", "4", "1"}, Schrittart::Kehrwert,
                     Bildform::Balken),
        "2/3 im Balken in 4 gleiche Teile geteilt, 1 davon hervorgehoben: ein Viertel von 2/3 "
        "ist 1/6");
    EXPECT_EQ(beschreibung(Panel::Term, {"1/2+1/3*3"}, Schrittart::Termschritt, Bildform::Balken),
              "Zahlenstrahl von 0 bis 2 mit 1/2, 1 und 3/2, hervorgehoben 3/2");
    EXPECT_EQ(
        beschreibung(Panel::Kuerzen, {"631", "840"}, Schrittart::Aufgabe, Bildform::Balken),
        "Balken ohne Teilstriche, 631/840 davon gefärbt (zu viele Teile zum Zeichnen: 1 Teil = "
        "1/840)");
    EXPECT_EQ(
        beschreibung(Panel::Kuerzen, {"2147483647", "2"}, Schrittart::Aufgabe, Bildform::Balken),
        "Kein Bild: 2147483647/2 ist zu groß für ein Bild: mehr als 100 Ganze");
    EXPECT_EQ(
        bildDesVergleichs({5, 6}, {2, 5}, Bildform::Balken).beschreibung,
        "Richtig: Balken in 6 gleiche Teile geteilt, 5 davon gefärbt. Dein Ergebnis: Balken in 5 "
        "gleiche Teile geteilt, 2 davon gefärbt");
}

}  // namespace
