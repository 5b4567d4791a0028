#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Loesungsfall.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Groessenaufgaben.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

TEST(TeilVonGroesse, DurchDenNennerTeilenMalDenZaehlerNehmen) {
    PruefeFaelle({
        {Panel::TeilVonGroesse,
         {"3", "4", "20 €"},
         "Den Bruchteil der Größe berechnen: 3/4 von 20 €\n"
         "Durch den Nenner 4 teilen: 20 € : 4 = 5 €\n"
         "Mal den Zähler 3 nehmen: 5 € · 3 = 15 €\n"
         "Ergebnis: 3/4 von 20 € = 15 €"},
        {Panel::TeilVonGroesse,
         {"1", "4", "20 €"},
         "Den Bruchteil der Größe berechnen: 1/4 von 20 €\n"
         "Durch den Nenner 4 teilen: 20 € : 4 = 5 €\n"
         "Ergebnis: 1/4 von 20 € = 5 €"},
        {Panel::TeilVonGroesse,
         {"5", "1", "3 kg"},
         "Den Bruchteil der Größe berechnen: 5/1 von 3 kg\n"
         "Mal den Zähler 5 nehmen: 3 kg · 5 = 15 kg\n"
         "Ergebnis: 5/1 von 3 kg = 15 kg"},
        {Panel::TeilVonGroesse,
         {"0", "4", "20 €"},
         "Den Bruchteil der Größe berechnen: 0/4 von 20 €\n"
         "Durch den Nenner 4 teilen: 20 € : 4 = 5 €\n"
         "Mal den Zähler 0 nehmen: 5 € · 0 = 0 €\n"
         "Ergebnis: 0/4 von 20 € = 0 €"},
    });
}

TEST(TeilVonGroesse, InDieKleinereEinheitWoDasTeilenNichtAufgeht) {
    PruefeFaelle({
        {Panel::TeilVonGroesse,
         {"3", "4", "1 h"},
         "Den Bruchteil der Größe berechnen: 3/4 von 1 h\n"
         "In Minuten umrechnen: 3/4 von 1 h = 3/4 von 60 min\n"
         "Durch den Nenner 4 teilen: 60 min : 4 = 15 min\n"
         "Mal den Zähler 3 nehmen: 15 min · 3 = 45 min\n"
         "Ergebnis: 3/4 von 1 h = 45 min"},
        {Panel::TeilVonGroesse,
         {"2", "3", "1 €"},
         "Den Bruchteil der Größe berechnen: 2/3 von 1 €\n"
         "In Cent umrechnen: 2/3 von 1 € = 2/3 von 100 ct\n"
         "Durch den Nenner 3 teilen: 100 ct : 3 = 33 1/3 ct\n"
         "Mal den Zähler 2 nehmen: 33 1/3 ct · 2 = 66 2/3 ct\n"
         "Ergebnis: 2/3 von 1 € = 66 2/3 ct"},
        {Panel::TeilVonGroesse,
         {"1", "3", "1 km"},
         "Den Bruchteil der Größe berechnen: 1/3 von 1 km\n"
         "In Meter umrechnen: 1/3 von 1 km = 1/3 von 1000 m\n"
         "In Zentimeter umrechnen: 1/3 von 1000 m = 1/3 von 100000 cm\n"
         "In Millimeter umrechnen: 1/3 von 100000 cm = 1/3 von 1000000 "
         "mm\n"
         "Durch den Nenner 3 teilen: 1000000 mm : 3 = 333333 1/3 mm\n"
         "Ergebnis: 1/3 von 1 km = 333333 1/3 mm"},
        {Panel::TeilVonGroesse,
         {"1", "2", "3/4 h"},
         "Den Bruchteil der Größe berechnen: 1/2 von 3/4 h\n"
         "In Minuten umrechnen: 1/2 von 3/4 h = 1/2 von 45 min\n"
         "In Sekunden umrechnen: 1/2 von 45 min = 1/2 von 2700 s\n"
         "Durch den Nenner 2 teilen: 2700 s : 2 = 1350 s\n"
         "Ergebnis: 1/2 von 3/4 h = 1350 s"},
        {Panel::TeilVonGroesse,
         {"3", "4", "1,5 kg"},
         "Den Bruchteil der Größe berechnen: 3/4 von 1,5 kg\n"
         "Die Kommazahl in Gramm umrechnen: 3/4 von 1,5 kg = 3/4 von 1500 g\n"
         "Durch den Nenner 4 teilen: 1500 g : 4 = 375 g\n"
         "Mal den Zähler 3 nehmen: 375 g · 3 = 1125 g\n"
         "Ergebnis: 3/4 von 1,5 kg = 1125 g"},
        {Panel::TeilVonGroesse,
         {"3", "4", "1 1/2 kg"},
         "Den Bruchteil der Größe berechnen: 3/4 von 1 1/2 kg\n"
         "In Gramm umrechnen: 3/4 von 1 1/2 kg = 3/4 von 1500 g\n"
         "Durch den Nenner 4 teilen: 1500 g : 4 = 375 g\n"
         "Mal den Zähler 3 nehmen: 375 g · 3 = 1125 g\n"
         "Ergebnis: 3/4 von 1 1/2 kg = 1125 g"},
    });
}

TEST(TeilVonGroesse, FelderDieNichtGehenUndErgebnisseDieZuGrossSind) {
    PruefeFaelle({
        {Panel::TeilVonGroesse,
         {"3", "0", "2 €"},
         "Den Bruchteil der Größe berechnen: 3/0 von 2 €\n"
         "Der Nenner ist 0, durch 0 kann man nicht teilen: 3/0\n"
         "Kein Ergebnis: Ein Nenner ist 0, durch 0 kann man nicht teilen."},
        {Panel::TeilVonGroesse,
         {"3", "-4", "2 €"},
         "Den Bruchteil der Größe berechnen: 3/-4 von 2 €\n"
         "Vorzeichen zuerst, Plus durch Minus ergibt Minus: 3/-4 = -3/4\n"
         "Der Bruch ist negativ, aber ein Bruchteil einer Größe ist nie negativ: -3/4\n"
         "Kein Ergebnis: Der Bruch ist negativ, aber ein Bruchteil einer Größe ist nie negativ."},
        {Panel::TeilVonGroesse,
         {"-3", "-4", "20 €"},
         "Den Bruchteil der Größe berechnen: -3/-4 von 20 €\n"
         "Vorzeichen zuerst, Minus durch Minus ergibt Plus: -3/-4 = 3/4\n"
         "Durch den Nenner 4 teilen: 20 € : 4 = 5 €\n"
         "Mal den Zähler 3 nehmen: 5 € · 3 = 15 €\n"
         "Ergebnis: 3/4 von 20 € = 15 €"},
        {Panel::TeilVonGroesse,
         {"", "4", "2 €"},
         "Das Feld „Zähler“ ist leer\n"
         "Kein Ergebnis: Das Feld „Zähler“ ist leer."},
        {Panel::TeilVonGroesse,
         {"1+", "4", "2 €"},
         "Am Ende fehlt noch eine Zahl (im Feld „Zähler“): 1+\n"
         "Kein Ergebnis: Am Ende fehlt noch eine Zahl (im Feld „Zähler“)."},
        {Panel::TeilVonGroesse,
         {"2*3", "4", "2 €"},
         "Zähler ausrechnen: 2*3 = 6\n"
         "Den Bruchteil der Größe berechnen: 6/4 von 2 €\n"
         "In Cent umrechnen: 6/4 von 2 € = 6/4 von 200 ct\n"
         "Durch den Nenner 4 teilen: 200 ct : 4 = 50 ct\n"
         "Mal den Zähler 6 nehmen: 50 ct · 6 = 300 ct\n"
         "Ergebnis: 6/4 von 2 € = 300 ct"},
        {Panel::TeilVonGroesse,
         {"1/0", "4", "1 €"},
         "Das Feld „Zähler“ hat keinen Wert (Division durch Null): 1/0\n"
         "Kein Ergebnis: Das Feld „Zähler“ hat keinen Wert (Division durch Null)."},
        {Panel::TeilVonGroesse,
         {"3", "4", "2 xy"},
         "Im Feld „Größe“: An Position 3 steht „xy“ – diese Einheit kenne ich nicht; erlaubt sind "
         "€, ct, km, m, cm, mm, t, kg, g, h, min, s, l und ml: 2 xy\n"
         "Kein Ergebnis: Im Feld „Größe“: An Position 3 steht „xy“ – diese Einheit kenne ich "
         "nicht; erlaubt sind €, ct, km, m, cm, mm, t, kg, g, h, min, s, l und ml."},
        {Panel::TeilVonGroesse,
         {"3", "4", "0,5 mm"},
         "Im Feld „Größe“: 0,5 mm kann ich nicht genau in eine kleinere Einheit umrechnen; "
         "schreibe 1/2 mm: 0,5 mm\n"
         "Kein Ergebnis: Im Feld „Größe“: 0,5 mm kann ich nicht genau in eine kleinere Einheit "
         "umrechnen; schreibe 1/2 mm."},
        {Panel::TeilVonGroesse,
         {"2147483647", "1", "2147483647 km"},
         "Den Bruchteil der Größe berechnen: 2147483647/1 von 2147483647 km\n"
         "Mal den Zähler 2147483647 nehmen: 2147483647 km · 2147483647 = 4611686014132420609 km\n"
         "Das Ergebnis 4611686014132420609 km ist zu groß: es passt nicht in den Zahlenbereich "
         "(-2147483648 bis 2147483647): 4611686014132420609 km\n"
         "Kein Ergebnis: Das Ergebnis 4611686014132420609 km ist zu groß: es passt nicht in den "
         "Zahlenbereich (-2147483648 bis 2147483647)."},
    });
}

TEST(GanzesAusTeil, DurchDenZaehlerTeilenMalDenNennerNehmen) {
    PruefeFaelle({
        {Panel::GanzesAusTeil,
         {"15 €", "3", "4"},
         "Das Ganze bestimmen: 15 € sind 3/4 des Ganzen\n"
         "Durch den Zähler 3 teilen, das ist 1/4 des Ganzen: 15 € : 3 = 5 €\n"
         "Mal den Nenner 4 nehmen, das ist das Ganze: 5 € · 4 = 20 €\n"
         "Ergebnis: 15 € sind 3/4 von 20 €"},
        {Panel::GanzesAusTeil,
         {"1 h", "3", "4"},
         "Das Ganze bestimmen: 1 h sind 3/4 des Ganzen\n"
         "In Minuten umrechnen: 1 h = 60 min\n"
         "Durch den Zähler 3 teilen, das ist 1/4 des Ganzen: 60 min : 3 = 20 min\n"
         "Mal den Nenner 4 nehmen, das ist das Ganze: 20 min · 4 = 80 min\n"
         "Ergebnis: 1 h sind 3/4 von 80 min"},
        {Panel::GanzesAusTeil,
         {"2,50 €", "5", "2"},
         "Das Ganze bestimmen: 2,50 € sind 5/2 des Ganzen\n"
         "Die Kommazahl in Cent umrechnen: 2,50 € = 250 ct\n"
         "Durch den Zähler 5 teilen, das ist 1/2 des Ganzen: 250 ct : 5 = 50 ct\n"
         "Mal den Nenner 2 nehmen, das ist das Ganze: 50 ct · 2 = 100 ct\n"
         "Ergebnis: 2,50 € sind 5/2 von 100 ct"},
        {Panel::GanzesAusTeil,
         {"1 ct", "3", "1"},
         "Das Ganze bestimmen: 1 ct sind 3/1 des Ganzen\n"
         "Durch den Zähler 3 teilen, das ist das Ganze: 1 ct : 3 = 1/3 ct\n"
         "Ergebnis: 1 ct sind 3/1 von 1/3 ct"},
        {Panel::GanzesAusTeil,
         {"15 €", "0", "4"},
         "Das Ganze bestimmen: 15 € sind 0/4 des Ganzen\n"
         "Mit dem Zähler 0 ist der Teil immer 0, daraus lässt sich das Ganze nicht bestimmen: 0/4\n"
         "Kein Ergebnis: Mit dem Zähler 0 ist der Teil immer 0, daraus lässt sich das Ganze nicht "
         "bestimmen."},
        {Panel::GanzesAusTeil,
         {"15 €", "3", "4a"},
         "An Position 2 fehlt ein Rechenzeichen vor „a“ (im Feld „Nenner“): 4a\n"
         "Kein Ergebnis: An Position 2 fehlt ein Rechenzeichen vor „a“ (im Feld „Nenner“)."},
        {Panel::GanzesAusTeil,
         {"-15 €", "3", "4"},
         "Im Feld „Teil“: Eine Größe ist nie negativ – schreibe sie ohne Minus: -15 €\n"
         "Kein Ergebnis: Im Feld „Teil“: Eine Größe ist nie negativ – schreibe sie ohne Minus."},
    });
}

TEST(AnteilVonGroesse, InDerselbenEinheitAlsBruchUndGekuerzt) {
    PruefeFaelle({
        {Panel::AnteilVonGroesse,
         {"15 €", "20 €"},
         "Den Anteil bestimmen: 15 € von 20 €\n"
         "Den Teil durch das Ganze teilen: 15 € von 20 € = 15/20\n"
         "Zähler in Primfaktoren zerlegen: 15 = 3 · 5\n"
         "Nenner in Primfaktoren zerlegen: 20 = 2 · 2 · 5\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(15, 20) = 5\n"
         "Zähler und Nenner durch 5 teilen: 15/20 = (15 : 5)/(20 : 5) = 3/4\n"
         "Ergebnis: 15 € von 20 € = 3/4"},
        {Panel::AnteilVonGroesse,
         {"50 ct", "1 €"},
         "Den Anteil bestimmen: 50 ct von 1 €\n"
         "In dieselbe Einheit umrechnen, in Cent: 50 ct von 1 € = 50 ct von 100 ct\n"
         "Den Teil durch das Ganze teilen: 50 ct von 100 ct = 50/100\n"
         "Zähler in Primfaktoren zerlegen: 50 = 2 · 5 · 5\n"
         "Nenner in Primfaktoren zerlegen: 100 = 2 · 2 · 5 · 5\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(50, 100) = 2 · 5 · 5 = 50\n"
         "Zähler und Nenner durch 50 teilen: 50/100 = (50 : 50)/(100 : 50) = 1/2\n"
         "Ergebnis: 50 ct von 1 € = 1/2"},
        {Panel::AnteilVonGroesse,
         {"1/2 h", "2 h"},
         "Den Anteil bestimmen: 1/2 h von 2 h\n"
         "In Minuten umrechnen: 1/2 h von 2 h = 30 min von 120 min\n"
         "Den Teil durch das Ganze teilen: 30 min von 120 min = 30/120\n"
         "Zähler in Primfaktoren zerlegen: 30 = 2 · 3 · 5\n"
         "Nenner in Primfaktoren zerlegen: 120 = 2 · 2 · 2 · 3 · 5\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(30, 120) = 2 · 3 · 5 = 30\n"
         "Zähler und Nenner durch 30 teilen: 30/120 = (30 : 30)/(120 : 30) = 1/4\n"
         "Ergebnis: 1/2 h von 2 h = 1/4"},
        {Panel::AnteilVonGroesse,
         {"1,5 kg", "3000 g"},
         "Den Anteil bestimmen: 1,5 kg von 3000 g\n"
         "Die Kommazahl in Gramm umrechnen: 1,5 kg von 3000 g = 1500 g von 3000 g\n"
         "Den Teil durch das Ganze teilen: 1500 g von 3000 g = 1500/3000\n"
         "Zähler in Primfaktoren zerlegen: 1500 = 2 · 2 · 3 · 5 · 5 · 5\n"
         "Nenner in Primfaktoren zerlegen: 3000 = 2 · 2 · 2 · 3 · 5 · 5 · 5\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(1500, 3000) = 2 · 2 · 3 · 5 · 5 · 5 = 1500\n"
         "Zähler und Nenner durch 1500 teilen: 1500/3000 = (1500 : 1500)/(3000 : 1500) = 1/2\n"
         "Ergebnis: 1,5 kg von 3000 g = 1/2"},
        {Panel::AnteilVonGroesse,
         {"1/2 ct", "3 ct"},
         "Den Anteil bestimmen: 1/2 ct von 3 ct\n"
         "Den Teil durch das Ganze teilen: 1/2 ct von 3 ct = (1/2)/3 = 1/6\n"
         "Der ggT ist 1, also ist 1/6 schon vollständig gekürzt: ggT(1, 6) = 1\n"
         "Ergebnis: 1/2 ct von 3 ct = 1/6"},
        {Panel::AnteilVonGroesse,
         {"25 €", "20 €"},
         "Den Anteil bestimmen: 25 € von 20 €\n"
         "Den Teil durch das Ganze teilen: 25 € von 20 € = 25/20\n"
         "Zähler in Primfaktoren zerlegen: 25 = 5 · 5\n"
         "Nenner in Primfaktoren zerlegen: 20 = 2 · 2 · 5\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(25, 20) = 5\n"
         "Zähler und Nenner durch 5 teilen: 25/20 = (25 : 5)/(20 : 5) = 5/4\n"
         "Ergebnis: 25 € von 20 € = 5/4"},
        {Panel::AnteilVonGroesse,
         {"0 €", "20 €"},
         "Den Anteil bestimmen: 0 € von 20 €\n"
         "Den Teil durch das Ganze teilen: 0 € von 20 € = 0/20\n"
         "Null geteilt durch eine Zahl ist Null: 0/20 = 0\n"
         "Ergebnis: 0 € von 20 € = 0"},
        {Panel::AnteilVonGroesse,
         {"15 €", "2 kg"},
         "Den Anteil bestimmen: 15 € von 2 kg\n"
         "15 € ist Geld, 2 kg ist ein Gewicht; einen Anteil gibt es nur von einer Größe derselben "
         "Art: 15 € von 2 kg\n"
         "Kein Ergebnis: 15 € ist Geld, 2 kg ist ein Gewicht; einen Anteil gibt es nur von einer "
         "Größe derselben Art."},
        {Panel::AnteilVonGroesse,
         {"20 €", "0 ct"},
         "Den Anteil bestimmen: 20 € von 0 ct\n"
         "Das Ganze ist 0 ct; von 0 lässt sich kein Anteil bestimmen: 20 € von 0 ct\n"
         "Kein Ergebnis: Das Ganze ist 0 ct; von 0 lässt sich kein Anteil bestimmen."},
        {Panel::AnteilVonGroesse,
         {"2147483647 km", "1 mm"},
         "Den Anteil bestimmen: 2147483647 km von 1 mm\n"
         "In dieselbe Einheit umrechnen, in Millimeter: 2147483647 km von 1 mm = "
         "2147483647000000 mm von 1 mm\n"
         "Den Teil durch das Ganze teilen: 2147483647000000 mm von 1 mm = 2147483647000000/1\n"
         "Das Ergebnis 2147483647000000 ist zu groß: es passt nicht in den Zahlenbereich "
         "(-2147483648 bis 2147483647): 2147483647000000\n"
         "Kein Ergebnis: Das Ergebnis 2147483647000000 ist zu groß: es passt nicht in den "
         "Zahlenbereich (-2147483648 bis 2147483647)."},
        {Panel::AnteilVonGroesse,
         {"", "1 h"},
         "Das Feld „Teil“ ist leer\n"
         "Kein Ergebnis: Das Feld „Teil“ ist leer."},

    });
}

// What the answer check, the picture and the words read of a task: the
// result fields, the values of the fields and the task and result as text.
TEST(Groessenaufgaben, ErgebnisUndWerteFuerDieAnderenTeile) {
    struct Fall {
        Aufgabe aufgabe;
        std::vector<std::int32_t> ergebnis;
        std::string aufgabentext;
        std::string ergebniszeile;
    };
    const std::vector<Fall> faelle = {
        {{Panel::TeilVonGroesse, {"3", "4", "20 €"}},
         {15, 1, static_cast<std::int32_t>(Einheit::Euro)},
         "3/4 von 20 €",
         "3/4 von 20 € = 15 €"},
        {{Panel::TeilVonGroesse, {"2", "3", "1€"}},
         {200, 3, static_cast<std::int32_t>(Einheit::Cent)},
         "2/3 von 1€",
         "2/3 von 1 € = 66 2/3 ct"},
        {{Panel::TeilVonGroesse, {"-3", "-4", " 1,5 kg "}},
         {1125, 1, static_cast<std::int32_t>(Einheit::Gramm)},
         "-3/-4 von 1,5 kg",
         "3/4 von 1,5 kg = 1125 g"},
        {{Panel::TeilVonGroesse, {"2*3", "", "1 €"}}, {}, "(2*3)/? von 1 €", ""},
        {{Panel::GanzesAusTeil, {"15 €", "3", "4"}},
         {20, 1, static_cast<std::int32_t>(Einheit::Euro)},
         "15 € sind 3/4 des Ganzen",
         "15 € sind 3/4 von 20 €"},
        {{Panel::GanzesAusTeil, {"1 h", "3", "4"}},
         {80, 1, static_cast<std::int32_t>(Einheit::Minute)},
         "1 h sind 3/4 des Ganzen",
         "1 h sind 3/4 von 80 min"},
        {{Panel::AnteilVonGroesse, {"45 min", "1 h"}},
         {3, 4},
         "45 min von 1 h",
         "45 min von 1 h = 3/4"},
        {{Panel::AnteilVonGroesse, {"20 €", "20 €"}}, {1, 1}, "20 € von 20 €", "20 € von 20 € = 1"},
        {{Panel::AnteilVonGroesse, {"", ""}}, {}, "? von ?", ""},
    };
    for (const Fall& fall : faelle) {
        MeinParserXY_Math::TermEngine engine;
        const Loesung loesung = loese(fall.aufgabe, engine);
        EXPECT_EQ(loesung.hatErgebnis, !fall.ergebnis.empty()) << fall.aufgabentext;
        EXPECT_EQ(loesung.ergebnis, fall.ergebnis) << fall.aufgabentext;
        EXPECT_EQ(aufgabeAlsText(loesung), fall.aufgabentext);
        EXPECT_EQ(zeileAlsText(ergebnisZeile(loesung)), fall.ergebniszeile) << fall.aufgabentext;
    }
}

TEST(Groessenaufgaben, WerteWieSieGetipptSind) {
    MeinParserXY_Math::TermEngine engine;
    const auto teil = groessenwerte({Panel::TeilVonGroesse, {"6", "-8", "1,5 kg"}}, engine);
    ASSERT_TRUE(teil);
    ASSERT_TRUE(teil->anteil);
    EXPECT_EQ(teil->anteil->z, -6);
    EXPECT_EQ(teil->anteil->n, 8);
    ASSERT_TRUE(teil->ganzes);
    EXPECT_EQ(teil->ganzes->wert.z, 1500);
    EXPECT_EQ(teil->ganzes->einheit, Einheit::Gramm);
    EXPECT_FALSE(teil->teil);

    const auto ganzes = groessenwerte({Panel::GanzesAusTeil, {"15 €", "3", "4"}}, engine);
    ASSERT_TRUE(ganzes);
    EXPECT_TRUE(ganzes->teil && ganzes->anteil && !ganzes->ganzes);

    const auto anteil = groessenwerte({Panel::AnteilVonGroesse, {"15 €", "2 kg"}}, engine);
    ASSERT_TRUE(anteil);
    EXPECT_TRUE(anteil->teil && anteil->ganzes && !anteil->anteil);

    EXPECT_FALSE(groessenwerte({Panel::TeilVonGroesse, {"3", "0", "20 €"}}, engine));
    EXPECT_FALSE(groessenwerte({Panel::TeilVonGroesse, {"3", "4", "20"}}, engine));
    EXPECT_FALSE(groessenwerte({Panel::GanzesAusTeil, {"15 €", "3", "x"}}, engine));
    EXPECT_FALSE(groessenwerte({Panel::Kuerzen, {"3", "4"}}, engine));
}

}  // namespace
