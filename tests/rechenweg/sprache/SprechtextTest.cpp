#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/sprache/Sprechtext.h"
#include "rechenweg/sprache/Zahlwort.h"

using namespace Rechenweg;

namespace {

struct Zahlfall {
    Gross wert;
    const char* gesprochen;
};

TEST(Zahlwort, GrundzahlenAlsEinWortBisUnterEineMillion) {
    const std::vector<Zahlfall> faelle{
        {0, "null"},
        {1, "eins"},
        {7, "sieben"},
        {16, "sechzehn"},
        {17, "siebzehn"},
        {21, "einundzwanzig"},
        {30, "dreißig"},
        {99, "neunundneunzig"},
        {100, "einhundert"},
        {101, "einhunderteins"},
        {111, "einhundertelf"},
        {1000, "eintausend"},
        {1001, "eintausendeins"},
        {21000, "einundzwanzigtausend"},
        {101000, "einhunderteintausend"},
        {999999, "neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
        {1000000, "eine Million"},
        {21000000, "einundzwanzig Millionen"},
        {101000000, "einhunderteine Millionen"},
        {201000000001, "zweihunderteine Milliarden eins"},
        {2000001, "zwei Millionen eins"},
        {2147483647,
         "zwei Milliarden einhundertsiebenundvierzig Millionen "
         "vierhundertdreiundachtzigtausendsechshundertsiebenundvierzig"},
        {-2147483648,
         "minus zwei Milliarden einhundertsiebenundvierzig Millionen "
         "vierhundertdreiundachtzigtausendsechshundertachtundvierzig"},
        {999999999999,
         "neunhundertneunundneunzig Milliarden neunhundertneunundneunzig Millionen "
         "neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
    };
    for (const Zahlfall& fall : faelle)
        EXPECT_EQ(zahlwort(fall.wert), fall.gesprochen) << static_cast<long long>(fall.wert);
}

TEST(Zahlwort, UeberDerLesbarenLaengeZiffernInDreiergruppen) {
    EXPECT_EQ(zahlwort(1000000000000),
              "eins, null null null, null null null, null null null, "
              "null null null");
    EXPECT_EQ(zahlwort(-4611686014132420609),
              "minus vier, sechs eins eins, sechs acht sechs, null eins vier, eins drei zwei, "
              "vier zwei null, sechs null neun");
    EXPECT_EQ(ziffernwort(-120), "minus eins zwei null");
    // The smallest value, whose size has no positive counterpart.
    const Gross haelfte = static_cast<Gross>(1) << 126;
    const Gross kleinste = -haelfte - haelfte;
    EXPECT_TRUE(zahlwort(kleinste).starts_with("minus eins sieben null, eins vier eins, "));
    EXPECT_TRUE(ziffernwort(kleinste).starts_with("minus eins sieben null eins"));
}

TEST(Zahlwort, NennerFolgenIhremLetztenTeil) {
    const std::vector<Zahlfall> faelle{
        {1, "Eintel"},
        {3, "Drittel"},
        {4, "Viertel"},
        {7, "Siebtel"},
        {8, "Achtel"},
        {9, "Neuntel"},
        {16, "Sechzehntel"},
        {19, "Neunzehntel"},
        {20, "Zwanzigstel"},
        {21, "Einundzwanzigstel"},
        {30, "Dreißigstel"},
        {100, "Hundertstel"},
        {101, "Hunderteintel"},
        {102, "Hundertzweitel"},
        {103, "Hundertdrittel"},
        {107, "Hundertsiebtel"},
        {111, "Hundertelftel"},
        {120, "Hundertzwanzigstel"},
        {200, "Zweihundertstel"},
        {1000, "Tausendstel"},
        {1001, "Tausendeintel"},
        {2100, "Zweitausendeinhundertstel"},
        {1000000, "Millionstel"},
        {101000000, "Hunderteinmillionstel"},
        {1000000000, "Milliardstel"},
        {2000000, "Zweimillionstel"},
        {-12, "Zwölftel"},
    };
    for (const Zahlfall& fall : faelle)
        EXPECT_EQ(nennerwort(fall.wert), fall.gesprochen) << static_cast<long long>(fall.wert);
}

struct Bruchfall {
    Bruch bruch;
    Sprechweise weise;
    const char* gesprochen;
};

TEST(Sprechtext, BruecheInAllenSprechweisen) {
    const std::vector<Bruchfall> faelle{
        {{1, 3}, Sprechweise::Schule, "ein Drittel"},
        {{3, 4}, Sprechweise::Schule, "drei Viertel"},
        {{1, 2}, Sprechweise::Schule, "ein halb"},
        {{3, 2}, Sprechweise::Schule, "drei Halbe"},
        // A whole number is read as the number.
        {{5, 1}, Sprechweise::Schule, "fünf"},
        {{-10, 1}, Sprechweise::Schule, "minus zehn"},
        {{5, 1}, Sprechweise::Durch, "fünf durch eins"},
        // "ein" before the noun also where the number ends in "eins".
        {{101, 2}, Sprechweise::Schule, "einhundertein Halbe"},
        {{101, 3}, Sprechweise::Schule, "einhundertein Drittel"},
        // Up to 30 letters the denominator's word, an umlaut counted once.
        {{7, 665}, Sprechweise::Schule, "sieben Sechshundertfünfundsechzigstel"},
        {{7, 667}, Sprechweise::Schule, "sieben durch sechshundertsiebenundsechzig"},
        {{1, 2147483647},
         Sprechweise::Schule,
         "eins durch zwei Milliarden einhundertsiebenundvierzig Millionen "
         "vierhundertdreiundachtzigtausendsechshundertsiebenundvierzig"},
        {{0, 7}, Sprechweise::Schule, "null Siebtel"},
        {{21, 100}, Sprechweise::Schule, "einundzwanzig Hundertstel"},
        {{1, 101}, Sprechweise::Schule, "ein Hunderteintel"},
        {{-3, 4}, Sprechweise::Schule, "minus drei Viertel"},
        {{-1, 2}, Sprechweise::Schule, "minus ein halb"},
        {{3, -4}, Sprechweise::Schule, "drei durch minus vier"},
        {{-2, -15}, Sprechweise::Schule, "minus zwei durch minus fünfzehn"},
        {{1, 0}, Sprechweise::Schule, "eins durch null"},
        {{-2147483648, 3},
         Sprechweise::Schule,
         "minus zwei Milliarden einhundertsiebenundvierzig Millionen "
         "vierhundertdreiundachtzigtausendsechshundertachtundvierzig Drittel"},
        {{1, 4611686014132420609},
         Sprechweise::Schule,
         "eins durch vier, sechs eins eins, sechs acht sechs, null eins vier, eins drei zwei, "
         "vier zwei null, sechs null neun"},
        {{3, 4}, Sprechweise::Durch, "drei durch vier"},
        {{1, 2}, Sprechweise::Durch, "eins durch zwei"},
        {{-3, 4}, Sprechweise::Durch, "minus drei durch vier"},
        {{3, 4}, Sprechweise::Ziffern, "Zähler drei, Nenner vier"},
        {{12, 18}, Sprechweise::Ziffern, "Zähler eins zwei, Nenner eins acht"},
        {{-3, 4}, Sprechweise::Ziffern, "minus, Zähler drei, Nenner vier"},
        {{3, -4}, Sprechweise::Ziffern, "Zähler drei, Nenner minus vier"},
    };
    for (const Bruchfall& fall : faelle)
        EXPECT_EQ(sprichBruch(fall.bruch, fall.weise), fall.gesprochen)
            << static_cast<long long>(fall.bruch.z) << "/" << static_cast<long long>(fall.bruch.n);
}

struct Gemischtfall {
    GemischteZahl zahl;
    Sprechweise weise;
    const char* gesprochen;
};

TEST(Sprechtext, GemischteZahlen) {
    const std::vector<Gemischtfall> faelle{
        {{2, 3, 4}, Sprechweise::Schule, "zwei und drei Viertel"},
        {{2, 1, 2}, Sprechweise::Schule, "zweieinhalb"},
        {{1, 1, 2}, Sprechweise::Schule, "eineinhalb"},
        {{21, 1, 2}, Sprechweise::Schule, "einundzwanzigeinhalb"},
        {{-2, 3, 4}, Sprechweise::Schule, "minus zwei und drei Viertel"},
        {{-1, 1, 2}, Sprechweise::Schule, "minus eineinhalb"},
        // The whole part 1 drops its "s" as in "eineinhalb".
        {{1, 1, 3}, Sprechweise::Schule, "ein und ein Drittel"},
        {{1, 1, 4}, Sprechweise::Schule, "ein und ein Viertel"},
        {{-1, 1, 4}, Sprechweise::Schule, "minus ein und ein Viertel"},
        {{101, 1, 4}, Sprechweise::Schule, "einhundertein und ein Viertel"},
        {{1, 0, 1}, Sprechweise::Schule, "eins"},
        {{-3, 0, 4}, Sprechweise::Schule, "minus drei"},
        {{0, -3, 4}, Sprechweise::Schule, "minus drei Viertel"},
        {{2000000, 1, 2}, Sprechweise::Schule, "zwei Millionen und ein halb"},
        {{2, 1, 2}, Sprechweise::Durch, "zwei und eins durch zwei"},
        {{2, 3, 4}, Sprechweise::Ziffern, "Ganze zwei, Zähler drei, Nenner vier"},
    };
    for (const Gemischtfall& fall : faelle)
        EXPECT_EQ(sprichGemischt(fall.zahl, fall.weise), fall.gesprochen)
            << static_cast<long long>(fall.zahl.ganz);
}

TEST(Sprechtext, ZeilenMitZeichenKlammernUndBruchterm) {
    const Zeile zeile{{Bruch{1, 2}},         {Zeichen::Plus},  {Bruch{1, 3}}, {Zeichen::Mal},
                      {Zeichen::KlammerAuf}, {Zeichen::Minus}, {Zahl{3}},     {Zeichen::KlammerZu},
                      {Zeichen::Gleich},     {Bruch{-1, 2}}};
    EXPECT_EQ(sprichZeile(zeile, Sprechweise::Schule),
              "ein halb plus ein Drittel mal Klammer auf minus drei Klammer zu ist gleich minus "
              "ein halb");
    const Zeile geteilt{{Bruch{3, 4}}, {Zeichen::Geteilt}, {Bruch{9, 8}}};
    EXPECT_EQ(sprichZeile(geteilt, Sprechweise::Schule), "drei Viertel geteilt durch neun Achtel");

    const Bruchterm gestapelt{{{Zahl{1}}, {Zeichen::Plus}, {Zahl{2}}},
                              {{Zahl{3}}, {Zeichen::Plus}, {Zahl{4}}}};
    EXPECT_EQ(sprichZeile({{gestapelt}}, Sprechweise::Schule),
              "Bruch: Zähler eins plus zwei, Nenner drei plus vier");
    EXPECT_EQ(sprichZeile({{gestapelt}, {Zeichen::Gleich}, {Bruch{3, 7}}}, Sprechweise::Schule),
              "Bruch: Zähler eins plus zwei, Nenner drei plus vier, Ende des Bruchs, ist gleich "
              "drei Siebtel");
    // A stacked quotient of values with a fraction in it is a division.
    const Bruchterm innen{{{Bruch{3, 4}}}, {{Zahl{9}}}};
    const Bruchterm aussen{{{innen}}, {{Zahl{8}}}};
    EXPECT_EQ(sprichZeile({{aussen}}, Sprechweise::Schule),
              "drei Viertel geteilt durch neun geteilt durch acht");
    const Bruchterm quotient{{{Bruch{3, 4}}}, {{Bruch{9, 8}}}};
    EXPECT_EQ(sprichZeile({{quotient}, {Zeichen::Gleich}, {Bruch{2, 3}}}, Sprechweise::Schule),
              "drei Viertel geteilt durch neun Achtel ist gleich zwei Drittel");
    EXPECT_EQ(sprichZeile({{Bruchterm{{{Zahl{5}}}, {{Bruch{1, 2}}}}}}, Sprechweise::Schule),
              "fünf geteilt durch ein halb");
    // A quotient below the bar is not read from left to right.
    const Bruchterm unten{{{Bruch{3, 4}}}, {{innen}}};
    EXPECT_EQ(sprichZeile({{unten}}, Sprechweise::Schule),
              "Bruch: Zähler drei Viertel, Nenner drei Viertel geteilt durch neun");
    EXPECT_EQ(sprichZeile({{Bruchterm{{{Zahl{12}}}, {{Zahl{4}}}}}}, Sprechweise::Schule),
              "Bruch: Zähler zwölf, Nenner vier");
    EXPECT_EQ(sprichZeile({{Text{"kgV"}}, {Zeichen::Gleich}, {Zahl{12}}}, Sprechweise::Schule),
              "k g V ist gleich zwölf");
    EXPECT_EQ(
        sprichZeile({{Text{"ggT(12, 18)"}}, {Zeichen::Gleich}, {Zahl{6}}}, Sprechweise::Schule),
        "g g T von zwölf und achtzehn ist gleich sechs");
    // A field typed as a term divides whole numbers: "durch", not a fraction.
    EXPECT_EQ(
        sprichZeile({{Text{"12/4+(2*3)"}}, {Zeichen::Gleich}, {Zahl{9}}}, Sprechweise::Schule),
        "zwölf durch vier plus Klammer auf zwei mal drei Klammer zu ist gleich neun");
    EXPECT_EQ(sprichZeile({{Zahl{11}},
                           {Zeichen::Geteilt},
                           {Zahl{4}},
                           {Zeichen::Gleich},
                           {Zahl{1}},
                           {Text{"Rest"}},
                           {Zahl{3}}},
                          Sprechweise::Schule),
              "elf geteilt durch vier ist gleich eins Rest drei");
}

struct Satzfall {
    const char* satz;
    const char* gesprochen;
};

TEST(Sprechtext, SaetzeMitZahlenUndBruechen) {
    const std::vector<Satzfall> faelle{
        {"Der ggT ist 1, also ist 3/4 schon vollständig gekürzt",
         "Der g g T ist eins, also ist drei Viertel schon vollständig gekürzt"},
        {"Ergebnis: 2/-3 = -2/3", "Ergebnis: zwei durch minus drei ist gleich minus zwei Drittel"},
        {"Richtig! 1/2 + 1/3 = 5/6.",
         "Richtig! ein halb plus ein Drittel ist gleich fünf Sechstel."},
        {"Leider falsch. Richtig ist 2 3/4.", "Leider falsch. Richtig ist zwei und drei Viertel."},
        {"Schau dir den markierten Schritt 1 im Rechenweg an.",
         "Schau dir den markierten Schritt eins im Rechenweg an."},
        {"1 Teil = 1/840", "ein Teil ist gleich ein Achthundertvierzigstel"},
        {"3 davon gefärbt; 1 ganzer Sprung", "drei davon gefärbt; ein ganzer Sprung"},
        {"101 Teile gefärbt, 21 Teile", "einhundertein Teile gefärbt, einundzwanzig Teile"},
        {"5/1 : 1/2 = 10", "fünf geteilt durch ein halb ist gleich zehn"},
        {"1 1/4 = 5/4", "ein und ein Viertel ist gleich fünf Viertel"},
        {"3 davon in der Farbe des ersten Bruchs und 1 in der Farbe des zweiten",
         "drei davon in der Farbe des ersten Bruchs und einer in der Farbe des zweiten"},
        {"1 Spalte und 4 Zeilen gefärbt", "eine Spalte und vier Zeilen gefärbt"},
        {"(1/2 · 3) + 1 = 5/2",
         "Klammer auf ein halb mal drei Klammer zu plus eins ist gleich fünf Halbe"},
        {"(Zähler · Nenner) bleibt", "(Zähler mal Nenner) bleibt"},
        {"Kreis in 4 gleiche Teile geteilt, 1 davon gefärbt",
         "Kreis in vier gleiche Teile geteilt, einer davon gefärbt"},
        {"3/4 : 9/8 ausrechnen", "drei Viertel geteilt durch neun Achtel ausrechnen"},
        {"Punkt vor Strich (1/2 · 3 = 3/2)",
         "Punkt vor Strich (ein halb mal drei ist gleich drei Halbe)"},
        {"Nenner ausrechnen (ganze Zahlen: beim Teilen fällt der Rest weg)",
         "Nenner ausrechnen (ganze Zahlen: beim Teilen fällt der Rest weg)"},
        {"(1 + 2)/(3 + 4) \xE2\x88\x92"
         "5",
         "Klammer auf eins plus zwei Klammer zu durch Klammer auf drei plus vier Klammer zu "
         "minus fünf"},
        {"\xE2\x88\x92"
         "7/8 liegt links von 0",
         "minus sieben Achtel liegt links von null"},
        {"Das Ergebnis passt nicht in den Zahlenbereich (-2147483648 bis 2147483647).",
         "Das Ergebnis passt nicht in den Zahlenbereich (minus zwei Milliarden "
         "einhundertsiebenundvierzig Millionen "
         "vierhundertdreiundachtzigtausendsechshundertachtundvierzig bis zwei Milliarden "
         "einhundertsiebenundvierzig Millionen "
         "vierhundertdreiundachtzigtausendsechshundertsiebenundvierzig)."},
        {"An Position 3 steht \xE2\x80\x9E+\xE2\x80\x9C.", "An Position drei steht plus."},
    };
    for (const Satzfall& fall : faelle)
        EXPECT_EQ(sprichSatz(fall.satz, Sprechweise::Schule), fall.gesprochen) << fall.satz;
    EXPECT_EQ(sprichSatz("Kürze 12/18", Sprechweise::Ziffern),
              "Kürze Zähler eins zwei, Nenner eins acht");
}

TEST(Sprechtext, SchritteUndErgebnisEinerLoesung) {
    MeinParserXY_Math::TermEngine engine;
    const Loesung loesung = loese({Panel::Addieren, {"1", "2", "1", "3"}}, engine);
    std::vector<std::string> gesprochen;
    for (const Schritt& schritt : loesung.schritte)
        gesprochen.push_back(sprichSchritt(schritt, Sprechweise::Schule));
    ASSERT_FALSE(gesprochen.empty());
    for (const std::string& text : gesprochen) {
        EXPECT_EQ(text.find('/'), std::string::npos) << text;
        EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << text;
    }
    EXPECT_EQ(sprichErgebnis(loesung, Sprechweise::Schule), "Ergebnis: fünf Sechstel");

    const Loesung ohne = loese({Panel::Kuerzen, {"3", "0"}}, engine);
    EXPECT_EQ(sprichErgebnis(ohne, Sprechweise::Schule).rfind("Kein Ergebnis: ", 0), 0u);
}

}  // namespace
