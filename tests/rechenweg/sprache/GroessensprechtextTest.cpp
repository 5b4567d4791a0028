#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/Loesung.h"
#include "rechenweg/sprache/Einheitwort.h"
#include "rechenweg/sprache/Sprechtext.h"
#include "rechenweg/sprache/Vorlesetext.h"

using namespace Rechenweg;

namespace {

struct Groessenfall {
    Element wert;
    Einheit einheit;
    const char* gesprochen;
};

// The number form follows the value: singular up to one whole, the plural
// beyond it and for zero; "ein"/"eine" by the unit's gender.
TEST(Groessensprechtext, EinheitenInIhrerZahlform) {
    const std::vector<Groessenfall> faelle{
        {{Zahl{20}}, Einheit::Euro, "zwanzig Euro"},
        {{Zahl{1}}, Einheit::Euro, "ein Euro"},
        {{Zahl{5}}, Einheit::Cent, "fünf Cent"},
        {{Zahl{1}}, Einheit::Stunde, "eine Stunde"},
        {{Zahl{2}}, Einheit::Stunde, "zwei Stunden"},
        {{Zahl{0}}, Einheit::Minute, "null Minuten"},
        {{Zahl{-1}}, Einheit::Tonne, "minus eine Tonne"},
        {{Bruch{3, 4}}, Einheit::Stunde, "drei Viertel Stunde"},
        {{Bruch{5, 4}}, Einheit::Stunde, "fünf Viertel Stunden"},
        {{Bruch{1, 2}}, Einheit::Stunde, "eine halbe Stunde"},
        {{Bruch{1, 2}}, Einheit::Meter, "ein halber Meter"},
        {{Bruch{1, 2}}, Einheit::Kilogramm, "ein halbes Kilogramm"},
        {{Bruch{3, 2}}, Einheit::Stunde, "drei Halbe Stunden"},
        {{Bruch{20, 1}}, Einheit::Euro, "zwanzig Euro"},
        {{GemischteZahl{66, 2, 3}}, Einheit::Cent, "sechsundsechzig zwei Drittel Cent"},
        {{GemischteZahl{1, 1, 2}}, Einheit::Kilogramm, "eineinhalb Kilogramm"},
        {{GemischteZahl{2, 1, 2}}, Einheit::Stunde, "zweieinhalb Stunden"},
        {{GemischteZahl{-2, 3, 4}}, Einheit::Liter, "minus zwei drei Viertel Liter"},
        {{Zahl{1}}, Einheit::Kilogramm, "ein Kilogramm"},
        {{Zahl{1}}, Einheit::Liter, "ein Liter"},
        {{Zahl{2}}, Einheit::Liter, "zwei Liter"},
        {{Zahl{100}}, Einheit::Milliliter, "hundert Milliliter"},
        {{Zahl{1500}}, Einheit::Meter, "tausendfünfhundert Meter"},
        {{Zahl{3}}, Einheit::Kilometer, "drei Kilometer"},
        {{Zahl{7}}, Einheit::Zentimeter, "sieben Zentimeter"},
        {{Zahl{4}}, Einheit::Millimeter, "vier Millimeter"},
        {{Zahl{2}}, Einheit::Tonne, "zwei Tonnen"},
        {{Zahl{1}}, Einheit::Tonne, "eine Tonne"},
        {{Zahl{250}}, Einheit::Gramm, "zweihundertfünfzig Gramm"},
        {{Zahl{1}}, Einheit::Minute, "eine Minute"},
        {{Zahl{45}}, Einheit::Minute, "fünfundvierzig Minuten"},
        {{Zahl{1}}, Einheit::Sekunde, "eine Sekunde"},
        {{Zahl{30}}, Einheit::Sekunde, "dreißig Sekunden"},
    };
    for (const Groessenfall& fall : faelle)
        EXPECT_EQ(sprichGroesse(fall.wert, fall.einheit, Sprechweise::Schule), fall.gesprochen)
            << einheitwort(fall.einheit);
}

TEST(Groessensprechtext, DieDreiSprechweisen) {
    const Zeile zeile{{Bruch{3, 4}}, {Text{"h"}}, {Zeichen::Gleich}, {Zahl{45}}, {Text{"min"}}};
    EXPECT_EQ(sprichZeile(zeile, Sprechweise::Schule),
              "drei Viertel Stunde ist gleich fünfundvierzig Minuten");
    EXPECT_EQ(sprichZeile(zeile, Sprechweise::Durch),
              "drei durch vier Stunde ist gleich fünfundvierzig Minuten");
    EXPECT_EQ(sprichZeile(zeile, Sprechweise::Ziffern),
              "Zähler drei, Nenner vier, Stunde ist gleich vier fünf Minuten");
    const Zeile gemischt{{GemischteZahl{66, 2, 3}}, {Text{"ct"}}};
    EXPECT_EQ(sprichZeile(gemischt, Sprechweise::Durch),
              "sechsundsechzig und zwei durch drei Cent");
    EXPECT_EQ(sprichZeile(gemischt, Sprechweise::Ziffern),
              "Ganze sechs sechs, Zähler zwei, Nenner drei, Cent");
    EXPECT_EQ(sprichZeile({{Zahl{1}}, {Text{"h"}}}, Sprechweise::Ziffern), "eine Stunde");
}

struct Zeilenfall {
    Zeile zeile;
    const char* gesprochen;
};

TEST(Groessensprechtext, ZeilenMitVergleichenEinheitenUndVon) {
    const Element euro{Text{"\xE2\x82\xAC"}};
    const std::vector<Zeilenfall> faelle{
        {{{Bruch{1, 3}}, {Zeichen::Groesser}, {Bruch{1, 4}}},
         "ein Drittel ist größer als ein Viertel"},
        {{{Bruch{1, 3}}, {Zeichen::Kleiner}, {Bruch{1, 2}}},
         "ein Drittel ist kleiner als ein halb"},
        // A chain: each comparison on its own.
        {{{GemischteZahl{-2, 3, 4}},
          {Zeichen::Kleiner},
          {Bruch{1, 4}},
          {Zeichen::Gleich},
          {Bruch{2, 8}},
          {Zeichen::Kleiner},
          {Bruch{1, 2}}},
         "minus zwei und drei Viertel ist kleiner als ein Viertel, ein Viertel ist gleich zwei "
         "Achtel, zwei Achtel ist kleiner als ein halb"},
        {{{Bruch{1, 3}}, {Zeichen::Gleich}, {Bruch{4, 12}}, {Zeichen::Groesser}, {Bruch{3, 12}}},
         "ein Drittel ist gleich vier Zwölftel, vier Zwölftel ist größer als drei Zwölftel"},
        // "=" after "von" is "sind", once.
        {{{Bruch{3, 4}}, {Text{"von"}}, {Zahl{20}}, euro, {Zeichen::Gleich}, {Zahl{15}}, euro},
         "drei Viertel von zwanzig Euro sind fünfzehn Euro"},
        {{{Zahl{15}},
          euro,
          {Text{"von"}},
          {Zahl{20}},
          euro,
          {Zeichen::Gleich},
          {Bruch{15, 20}},
          {Zeichen::Gleich},
          {Bruch{3, 4}}},
         "fünfzehn Euro von zwanzig Euro sind fünfzehn Zwanzigstel ist gleich drei Viertel"},
        {{{Zahl{20}}, euro, {Zeichen::Geteilt}, {Zahl{4}}, {Zeichen::Gleich}, {Zahl{5}}, euro},
         "zwanzig Euro geteilt durch vier ist gleich fünf Euro"},
        {{{Zahl{15}}, euro, {Text{"sind"}}, {Bruch{3, 4}}, {Text{"des Ganzen"}}},
         "fünfzehn Euro sind drei Viertel des Ganzen"},
        // After "von" the dative.
        {{{Bruch{2, 3}},
          {Text{"von"}},
          {Zahl{1}},
          euro,
          {Zeichen::Gleich},
          {GemischteZahl{66, 2, 3}},
          {Text{"ct"}}},
         "zwei Drittel von einem Euro sind sechsundsechzig zwei Drittel Cent"},
        // A unit without a number before it is its word.
        {{{Text{"in"}}, {Text{"ct"}}}, "in Cent"},
        // A decimal as typed, before its unit, as the sentences read it.
        {{{Bruch{1, 4}}, {Text{"von"}}, {Text{"2,50"}}, euro}, "ein Viertel von zwei Euro fünfzig"},
        {{{Text{"1,5"}}, {Text{"kg"}}, {Zeichen::Gleich}, {Zahl{1500}}, {Text{"g"}}},
         "eins Komma fünf Kilogramm ist gleich tausendfünfhundert Gramm"},
    };
    for (const Zeilenfall& fall : faelle)
        EXPECT_EQ(sprichZeile(fall.zeile, Sprechweise::Schule), fall.gesprochen);
}

struct Satzfall {
    const char* satz;
    const char* gesprochen;
};

TEST(Groessensprechtext, EinheitenUndVergleicheInSaetzen) {
    const std::vector<Satzfall> faelle{
        {"Ein Viertel: 20 \xE2\x82\xAC : 4 = 5 \xE2\x82\xAC",
         "Ein Viertel: zwanzig Euro geteilt durch vier ist gleich fünf Euro"},
        {"3/4 von 20 \xE2\x82\xAC = 15 \xE2\x82\xAC.",
         "drei Viertel von zwanzig Euro sind fünfzehn Euro."},
        {"1 h = 60 min", "eine Stunde ist gleich sechzig Minuten"},
        {"3/4 h sind 45 min", "drei Viertel Stunde sind fünfundvierzig Minuten"},
        {"66 2/3 ct", "sechsundsechzig zwei Drittel Cent"},
        {"1,5 kg = 1500 g", "eins Komma fünf Kilogramm ist gleich tausendfünfhundert Gramm"},
        {"2,50\xE2\x82\xAC", "zwei Euro fünfzig"},
        {"1,05 \xE2\x82\xAC", "ein Euro fünf"},
        {"1 1/2 l", "eineinhalb Liter"},
        {"3/4 von 1 h", "drei Viertel von einer Stunde"},
        {"1/3 von 1/2 kg", "ein Drittel von einem halben Kilogramm"},
        {"1/3 von 1,50 \xE2\x82\xAC", "ein Drittel von einem Euro fünfzig"},
        {"Die Kommazahl in g umrechnen", "Die Kommazahl in Gramm umrechnen"},
        {"Richtig! 1/3 > 1/4.", "Richtig! ein Drittel ist größer als ein Viertel."},
        {"Du hast \xE2\x80\x9E<\xE2\x80\x9C gesetzt", "Du hast kleiner als gesetzt"},
        // Signs named in a verdict, not set between values.
        {"Trag ein Zeichen ein: <, = oder >.",
         "Trag ein Zeichen ein: kleiner als, gleich oder größer als."},
        {"\xE2\x80\x9E\xE2\x89\xA0\xE2\x80\x9C sagt nicht, welcher Bruch kleiner ist \xE2\x80\x93 "
         "schreib < oder >.",
         "ungleich sagt nicht, welcher Bruch kleiner ist, schreib kleiner als oder größer als."},
        {"Im Feld Zeichen steht \xE2\x80\x9E&\xE2\x80\x9C \xE2\x80\x93 hier gehört <, = oder > "
         "hin.",
         "Im Feld Zeichen steht &, hier gehört kleiner als, gleich oder größer als hin."},
        {"also 1/3 > 1/4.", "also ein Drittel ist größer als ein Viertel."},
        // A quoted punctuation mark by its name.
        {"An Position 5 steht \xE2\x80\x9E.\xE2\x80\x9C \xE2\x80\x93 nach der Einheit gehört "
         "nichts "
         "mehr in das Feld",
         "An Position fünf steht Punkt, nach der Einheit gehört nichts mehr in das Feld"},
        {"Trenne die Brüche mit <, = oder >, nicht mit \xE2\x80\x9E;\xE2\x80\x9C.",
         "Trenne die Brüche mit kleiner als, gleich oder größer als, nicht mit Semikolon."},
        // The places of the fractions to order as words.
        {"Das Feld \xE2\x80\x9EZähler des 3. Bruchs\xE2\x80\x9C ist leer",
         "Das Feld Zähler des dritten Bruchs ist leer"},
        {"(im Feld \xE2\x80\x9ENenner des 6. Bruchs\xE2\x80\x9C)",
         "(im Feld Nenner des sechsten Bruchs)"},
        // A minus right after an opening quote is the sign of the number.
        {"Leider falsch. \xE2\x80\x9E-1/2 < -3/4\xE2\x80\x9C stimmt nicht.",
         "Leider falsch. minus ein halb ist kleiner als minus drei Viertel stimmt nicht."},
        {"(1 \xE2\x82\xAC = 100 ct)", "(ein Euro ist gleich hundert Cent)"},
        {"Vergleiche 1/3 und 1/4", "Vergleiche ein Drittel und ein Viertel"},
        {"Ordne 1/2, -2 3/4, 3/4", "Ordne ein halb, minus zwei und drei Viertel, drei Viertel"},
        {"Ein Betrag in \xE2\x82\xAC", "Ein Betrag in Euro"},
        // Letters after a sign make a word, not a unit; a tag is no sign.
        {"in 4 gleiche Teile", "in vier gleiche Teile"},
        {"3 mal 4", "drei mal vier"},
        {"<b>", "<b>"},
        {"Die Zahl 2,5", "Die Zahl zwei Komma fünf"},
    };
    for (const Satzfall& fall : faelle)
        EXPECT_EQ(sprichSatz(fall.satz, Sprechweise::Schule), fall.gesprochen) << fall.satz;
    EXPECT_EQ(sprichSatz("3/4 h", Sprechweise::Durch), "drei durch vier Stunde");
    EXPECT_EQ(sprichSatz("20 \xE2\x82\xAC", Sprechweise::Ziffern), "zwei null Euro");
}

struct Ergebnisfall {
    Aufgabe aufgabe;
    const char* gesprochen;
};

// The result line of each further kind; no line read out keeps a digit, a
// fraction bar, a comparison sign or a unit's sign.
TEST(Groessensprechtext, ErgebnisseDerWeiterenAufgaben) {
    std::vector<std::string> ordnen(18);
    for (std::size_t i = 0;
         const char* feld : {"", "1", "2", "-2", "3", "4", "", "1", "4", "", "2", "8"})
        ordnen[i++] = feld;
    const std::vector<Ergebnisfall> faelle{
        {{Panel::Vergleichen, {"", "1", "3", "", "1", "4"}},
         "Ergebnis: ein Drittel ist größer als ein Viertel"},
        {{Panel::Vergleichen, {"", "1", "3", "", "1", "2"}},
         "Ergebnis: ein Drittel ist kleiner als ein halb"},
        {{Panel::Ordnen, ordnen},
         "Ergebnis: minus zwei und drei Viertel ist kleiner als ein Viertel, ein Viertel ist "
         "gleich zwei Achtel, zwei Achtel ist kleiner als ein halb"},
        {{Panel::TeilVonGroesse, {"3", "4", "20 \xE2\x82\xAC"}},
         "Ergebnis: drei Viertel von zwanzig Euro sind fünfzehn Euro"},
        {{Panel::TeilVonGroesse, {"2", "3", "1 \xE2\x82\xAC"}},
         "Ergebnis: zwei Drittel von einem Euro sind sechsundsechzig zwei Drittel Cent"},
        {{Panel::TeilVonGroesse, {"1", "2", "1,5 kg"}},
         "Ergebnis: ein halb von eins Komma fünf Kilogramm sind siebenhundertfünfzig Gramm"},
        {{Panel::GanzesAusTeil, {"15 \xE2\x82\xAC", "3", "4"}},
         "Ergebnis: fünfzehn Euro sind drei Viertel von zwanzig Euro"},
        {{Panel::AnteilVonGroesse, {"15 \xE2\x82\xAC", "20 \xE2\x82\xAC"}},
         "Ergebnis: fünfzehn Euro von zwanzig Euro sind drei Viertel"},
        {{Panel::AnteilVonGroesse, {"45 min", "1 h"}},
         "Ergebnis: fünfundvierzig Minuten von einer Stunde sind drei Viertel"},
    };
    for (const Ergebnisfall& fall : faelle) {
        MeinParserXY_Math::TermEngine engine;
        const Loesung loesung = loese(fall.aufgabe, engine);
        SCOPED_TRACE(aufgabeAlsText(loesung));
        EXPECT_EQ(sprichErgebnis(loesung, Sprechweise::Schule), fall.gesprochen);
        for (const Vorlesezeile& zeile : vorlesezeilen(loesung, "", Sprechweise::Schule))
            EXPECT_EQ(zeile.text.find_first_of("0123456789/<>\xE2"), std::string::npos)
                << zeile.text;
        for (const Vorlesezeile& zeile : verdeckteVorlesezeilen(loesung, "", Sprechweise::Schule))
            EXPECT_EQ(zeile.text.find_first_of("0123456789/<>\xE2"), std::string::npos)
                << zeile.text;
    }
}

// Solutions built by hand as the workers of the further kinds give them.
Loesung teilVonGroesse() {
    const Element euro{Text{"\xE2\x82\xAC"}};
    Loesung loesung;
    loesung.aufgabe = {Panel::TeilVonGroesse, {"3", "4", "20 \xE2\x82\xAC"}};
    loesung.schritte = {
        {Schrittart::Aufgabe, {{Bruch{3, 4}}, {Text{"von"}}, {Zahl{20}}, euro}, "Aufgabe"},
        {Schrittart::Teilen,
         {{Zahl{20}}, euro, {Zeichen::Geteilt}, {Zahl{4}}, {Zeichen::Gleich}, {Zahl{5}}, euro},
         "Ein Viertel: 20 \xE2\x82\xAC : 4"},
        {Schrittart::Vervielfachen,
         {{Zahl{5}}, euro, {Zeichen::Mal}, {Zahl{3}}, {Zeichen::Gleich}, {Zahl{15}}, euro},
         "Drei Viertel: 5 \xE2\x82\xAC \xC2\xB7 3"},
    };
    loesung.hatErgebnis = true;
    loesung.ergebnis = {15, 1, static_cast<std::int32_t>(Einheit::Euro)};
    return loesung;
}

TEST(Groessensprechtext, VorlesezeilenEinerGroessenaufgabe) {
    const std::vector<Vorlesezeile> zeilen =
        vorlesezeilen(teilVonGroesse(), "Richtig! 3/4 von 20 \xE2\x82\xAC sind 15 \xE2\x82\xAC.",
                      Sprechweise::Schule);
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[0].text, "Aufgabe: drei Viertel von zwanzig Euro");
    EXPECT_EQ(zeilen[1].text,
              "Ein Viertel: zwanzig Euro geteilt durch vier: zwanzig Euro geteilt durch vier ist "
              "gleich fünf Euro");
    EXPECT_EQ(zeilen[2].schritt, 2);
    EXPECT_EQ(zeilen[4].text, "Richtig! drei Viertel von zwanzig Euro sind fünfzehn Euro.");
    for (const Vorlesezeile& zeile : zeilen)
        EXPECT_EQ(zeile.text.find_first_of("0123456789/<>\xE2"), std::string::npos) << zeile.text;
}

}  // namespace
