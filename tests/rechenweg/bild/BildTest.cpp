#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Bildpruefung.h"
#include "rechenweg/bild/Bild.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/Zahltext.h"

namespace {

using namespace Rechenweg;

const char* const Arten[] = {"Keins", "Anteile", "Flaeche", "Messen", "Teilen", "Zahlenstrahl"};
const char* const Formen[] = {"Balken", "Kreis", "Zahlenstrahl"};
const char* const Farben[] = {"E", "Z", "R", "S"};

std::string text(Gross wert) { return zahlAlsText(wert); }
std::string text(Bruch wert) { return text(wert.z) + "/" + text(wert.n); }

// The picture's data in one line, e.g.
// "Anteile Balken -0..1 | 12/18 = 2/3: 12/18 x1 t18 g6 [0+12R]".
std::string daten(const Bild& bild) {
    std::string d = std::string(Arten[static_cast<int>(bild.art)]);
    if (bild.art != Bildart::Keins)
        d += std::string(" ") + Formen[static_cast<int>(bild.form)] + " -" + text(bild.ganzeLinks) +
             ".." + text(bild.ganzeRechts);
    for (const Streifen& s : bild.streifen) {
        d += " | " + s.beschriftung + ": " + text(s.wert) + " x" + text(s.ganze) + " t" +
             text(s.teileJeGanzes) + " g" + text(s.gruppe) + " [";
        for (const Faerbung& f : s.faerbungen)
            d += text(f.anfang) + "+" + text(f.anzahl) + Farben[static_cast<int>(f.farbe)];
        d += "]";
    }
    if (bild.art == Bildart::Flaeche)
        d += " | " + text(bild.flaeche.gefaerbteSpalten) + " von " + text(bild.flaeche.spalten) +
             " mal " + text(bild.flaeche.gefaerbteZeilen) + " von " + text(bild.flaeche.zeilen);
    if (bild.art == Bildart::Messen)
        d += " | " + text(bild.messung.ganzeSpruenge) + " mal " + text(bild.messung.sprung) +
             " Rest " + text(bild.messung.rest);
    if (bild.art == Bildart::Teilen)
        d += " | " + text(bild.teilung.anteile) + " Anteile je " + text(bild.teilung.anteil) +
             ": " + bild.teilung.satz;
    for (const Marke& m : bild.marken)
        d += " | " + text(m.wert) + " '" + m.beschriftung + "'" + (m.betont ? "*" : "");
    if (!bild.hinweis.empty()) d += " ! " + bild.hinweis;
    return d;
}

Loesung geloest(Panel panel, std::vector<std::string> felder) {
    MeinParserXY_Math::TermEngine engine;
    return loese({panel, std::move(felder)}, engine);
}

// The picture of the task's first step of the kind.
struct Fall {
    Panel panel;
    std::vector<std::string> felder;
    Schrittart art;
    std::string erwartet;
    Bildform form = Bildform::Balken;
};

void pruefeSchritte(const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        const Loesung loesung = geloest(fall.panel, fall.felder);
        std::size_t i = 0;
        while (i < loesung.schritte.size() && loesung.schritte[i].art != fall.art) ++i;
        ASSERT_LT(i, loesung.schritte.size()) << loesungAlsText(loesung);
        const Bild bild = bildDesSchritts(loesung, i, fall.form);
        EXPECT_EQ(daten(bild), fall.erwartet) << schrittAlsText(loesung.schritte[i]);
        EXPECT_EQ(Pruefhilfe::bildfehler(bild), "") << schrittAlsText(loesung.schritte[i]);
    }
}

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
