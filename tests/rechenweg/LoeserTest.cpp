#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rechenweg/Klartext.h"
#include "rechenweg/Loeser.h"

namespace {

using namespace Rechenweg;

struct Fall {
    Panel panel;
    std::vector<std::string> felder;
    std::string text;
};

void PruefeFaelle(const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        MeinParserXY_Math::TermEngine engine;
        const Loesung loesung = loese({fall.panel, fall.felder}, engine);
        EXPECT_EQ(loesungAlsText(loesung), fall.text) << aufgabeAlsText(loesung);
    }
}

TEST(Kuerzen, PrimfaktorenEuklidVorzeichenUndFehler) {
    PruefeFaelle({
        {Panel::Kuerzen,
         {"12", "18"},
         "Den Bruch kürzen: 12/18\n"
         "Zähler in Primfaktoren zerlegen: 12 = 2 · 2 · 3\n"
         "Nenner in Primfaktoren zerlegen: 18 = 2 · 3 · 3\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(12, 18) = 2 · 3 = 6\n"
         "Zähler und Nenner durch 6 teilen: 12/18 = (12 : 6)/(18 : 6) = 2/3\n"
         "Ergebnis: 2/3"},
        {Panel::Kuerzen,
         {"2*3", "-4"},
         "Zähler ausrechnen: 2*3 = 6\n"
         "Den Bruch kürzen: 6/-4\n"
         "Zähler in Primfaktoren zerlegen: 6 = 2 · 3\n"
         "Nenner in Primfaktoren zerlegen: 4 = 2 · 2\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(6, 4) = 2\n"
         "Zähler und Nenner durch 2 teilen: 6/-4 = (6 : 2)/(-4 : 2) = 3/-2\n"
         "Plus durch Minus ergibt Minus: 3/-2 = -3/2\n"
         "Ergebnis: 3/-2"},
        {Panel::Kuerzen,
         {"0", "6"},
         "Den Bruch kürzen: 0/6\n"
         "Der Zähler ist 0, da gibt es nichts zu kürzen: 0/6\n"
         "Ergebnis: 0/6"},
        // 1009 is a prime above the bound for factor lists.
        {Panel::Kuerzen,
         {"2018", "3027"},
         "Den Bruch kürzen: 2018/3027\n"
         "Teilen mit Rest, bis der Rest 0 ist (euklidischer Algorithmus): 3027 = 1 · 2018 + 1009\n"
         "Durch den Rest teilen: 2018 = 2 · 1009 + 0\n"
         "Der letzte Teiler ist der ggT: ggT(2018, 3027) = 1009\n"
         "Zähler und Nenner durch 1009 teilen: 2018/3027 = (2018 : 1009)/(3027 : 1009) = 2/3\n"
         "Ergebnis: 2/3"},
        {Panel::Kuerzen,
         {"3", "0"},
         "Den Bruch kürzen: 3/0\n"
         "Der Nenner ist 0, durch 0 kann man nicht teilen: 3/0\n"
         "Kein Ergebnis: Nenner ist Null!"},
        {Panel::Kuerzen,
         {"1+", "2"},
         "Zähler: Konstante, Variable oder Funktion erwartet an Position 3: 1+\n"
         "Kein Ergebnis: Konstante, Variable oder Funktion erwartet, Position 3"},
        {Panel::Kuerzen,
         {"4", "1/0"},
         "Nenner: Division durch Null: 1/0\n"
         "Kein Ergebnis: Division durch Null"},
        {Panel::Kuerzen,
         {"4", "2147483647+1"},
         "Nenner: Zahlenbereich überschritten: 2147483647+1\n"
         "Kein Ergebnis: Zahlenbereich überschritten"},
    });
}

TEST(Erweitern, ErweiterungszahlVielfachesUndUeberlauf) {
    PruefeFaelle({
        {Panel::Erweitern,
         {"3", "4", "8"},
         "Den Bruch auf den Nenner 8 erweitern: 3/4\n"
         "Erweiterungszahl: neuer Nenner durch alten Nenner: 8 : 4 = 2\n"
         "Zähler und Nenner mit 2 multiplizieren: 3/4 = (3 · 2)/(4 · 2) = 6/8\n"
         "Ergebnis: 6/8"},
        {Panel::Erweitern,
         {"3", "4", "-8"},
         "Den Bruch auf den Nenner -8 erweitern: 3/4\n"
         "Erweiterungszahl: neuer Nenner durch alten Nenner: -8 : 4 = -2\n"
         "Zähler und Nenner mit -2 multiplizieren: 3/4 = (3 · (-2))/(4 · (-2)) = -6/-8\n"
         "Minus durch Minus ergibt Plus: -6/-8 = 6/8\n"
         "Ergebnis: -6/-8"},
        {Panel::Erweitern,
         {"3", "4", "10"},
         "Den Bruch auf den Nenner 10 erweitern: 3/4\n"
         "10 ist kein Vielfaches von 4; möglich wären 4, 8, 12 und so weiter: 10 : 4 = 2 Rest 2\n"
         "Kein Ergebnis: Vielfaches!"},
        {Panel::Erweitern,
         {"1", "7", "1000"},
         "Den Bruch auf den Nenner 1000 erweitern: 1/7\n"
         "1000 ist kein Vielfaches von 7; möglich wären 7, 14, 21 und so weiter, nahe bei 1000 "
         "etwa 994 oder 1001: 1000 : 7 = 142 Rest 6\n"
         "Kein Ergebnis: Vielfaches!"},
        {Panel::Erweitern,
         {"1", "2", "2147483647"},
         "Den Bruch auf den Nenner 2147483647 erweitern: 1/2\n"
         "2147483647 ist kein Vielfaches von 2; möglich wären 2, 4, 6 und so weiter, nahe bei "
         "2147483647 etwa 2147483646: 2147483647 : 2 = 1073741823 Rest 1\n"
         "Kein Ergebnis: Vielfaches!"},
        {Panel::Erweitern,
         {"1", "-2147483648", "5"},
         "Den Bruch auf den Nenner 5 erweitern: 1/-2147483648\n"
         "5 ist kein Vielfaches von -2147483648; möglich wäre -2147483648: "
         "5 : (-2147483648) = 0 Rest 5\n"
         "Kein Ergebnis: Vielfaches!"},
        {Panel::Erweitern,
         {"3", "4", "2*4"},
         "Neuer Nenner: hier ist nur eine ganze Zahl erlaubt: 2*4\n"
         "Kein Ergebnis: Fehler!"},
        {Panel::Erweitern,
         {"2147483647", "1", "2"},
         "Den Bruch auf den Nenner 2 erweitern: 2147483647/1\n"
         "Erweiterungszahl: neuer Nenner durch alten Nenner: 2 : 1 = 2\n"
         "Zähler und Nenner mit 2 multiplizieren: 2147483647/1 = (2147483647 · 2)/(1 · 2) = "
         "4294967294/2\n"
         "Der Zähler 4294967294 passt nicht in den Zahlenbereich (-2147483648 bis 2147483647): "
         "4294967294/2\n"
         "Kein Ergebnis: Überlauf!"},
    });
}

TEST(GemischteZahlen, BeideRichtungenMitVorzeichen) {
    PruefeFaelle({
        {Panel::GemischtZuBruch,
         {"-1", "1", "2"},
         "Die gemischte Zahl als Bruch schreiben: -1 1/2\n"
         "Ganze mal Nenner plus Zähler, über den Nenner, jeder Teil mit seinem eigenen "
         "Vorzeichen: -1 1/2 = (-1 · 2 + 1)/2 = -1/2\n"
         "Der Bruch ist schon vollständig gekürzt: -1/2\n"
         "Ergebnis: -1/2"},
        {Panel::GemischtZuBruch,
         {"0", "6", "4"},
         "Die gemischte Zahl als Bruch schreiben: 0 6/4\n"
         "Ganze mal Nenner plus Zähler, über den Nenner: 0 6/4 = (0 · 4 + 6)/4 = 6/4\n"
         "Zähler in Primfaktoren zerlegen: 6 = 2 · 3\n"
         "Nenner in Primfaktoren zerlegen: 4 = 2 · 2\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(6, 4) = 2\n"
         "Zähler und Nenner durch 2 teilen: 6/4 = (6 : 2)/(4 : 2) = 3/2\n"
         "Ergebnis: 3/2"},
        {Panel::BruchZuGemischt,
         {"7", "-2"},
         "Den Bruch als gemischte Zahl schreiben: 7/-2\n"
         "Zähler in Primfaktoren zerlegen: 7 = 7\n"
         "Nenner in Primfaktoren zerlegen: 2 = 2\n"
         "Keine gemeinsamen Primfaktoren: ggT(7, 2) = 1\n"
         "Der Bruch ist schon vollständig gekürzt: 7/-2\n"
         "Teilen mit Rest: 7 : (-2) = -3 Rest 1\n"
         "Die Ganzen vor den Bruch, der Rest in den Zähler, jeder Teil mit seinem eigenen "
         "Vorzeichen: 7/-2 = -3 1/-2\n"
         "Plus durch Minus ergibt Minus: -3 1/-2 = -3 -1/2\n"
         "Ergebnis: -3 1/-2"},
        {Panel::BruchZuGemischt,
         {"-8", "-4"},
         "Den Bruch als gemischte Zahl schreiben: -8/-4\n"
         "Zähler in Primfaktoren zerlegen: 8 = 2 · 2 · 2\n"
         "Nenner in Primfaktoren zerlegen: 4 = 2 · 2\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(8, 4) = 2 · 2 = 4\n"
         "Zähler und Nenner durch 4 teilen: -8/-4 = (-8 : 4)/(-4 : 4) = -2/-1\n"
         "Teilen mit Rest: -2 : (-1) = 2 Rest 0\n"
         "Die Ganzen vor den Bruch, der Rest in den Zähler, jeder Teil mit seinem eigenen "
         "Vorzeichen: -2/-1 = 2 0/-1\n"
         "Null geteilt durch eine Zahl ist Null: 2 0/-1 = 2\n"
         "Ergebnis: 2 0/-1"},
        {Panel::BruchZuGemischt,
         {"-2147483648", "-1"},
         "Den Bruch als gemischte Zahl schreiben: -2147483648/-1\n"
         "Der Bruch ist schon vollständig gekürzt: -2147483648/-1\n"
         "Die Ganzen 2147483648 passen nicht in den Zahlenbereich (-2147483648 bis 2147483647): "
         "-2147483648 : (-1) = 2147483648 Rest 0\n"
         "Kein Ergebnis: Überlauf!"},
        {Panel::GemischtZuBruch,
         {"2*3", "1", "2"},
         "Ganze: hier ist nur eine ganze Zahl erlaubt: 2*3\n"
         "Kein Ergebnis: Fehler!"},
    });
}

TEST(ZweiBrueche, HauptnennerKreuzkuerzenKehrwert) {
    PruefeFaelle({
        {Panel::Addieren,
         {"3", "4", "5", "6"},
         "Die Brüche addieren: 3/4 + 5/6\n"
         "Den ggT der Nenner bestimmen: ggT(4, 6) = 2\n"
         "Hauptnenner bilden (kgV der Nenner): kgV(4, 6) = 4 · 6 : 2 = 12\n"
         "Erweiterungszahl des ersten Bruchs: Hauptnenner durch Nenner: 12 : 4 = 3\n"
         "Erweiterungszahl des zweiten Bruchs: Hauptnenner durch Nenner: 12 : 6 = 2\n"
         "Beide Brüche auf den Hauptnenner erweitern: 3/4 + 5/6 = (3 · 3)/(4 · 3) + "
         "(5 · 2)/(6 · 2) = 9/12 + 10/12\n"
         "Die Zähler addieren, der Nenner bleibt: 9/12 + 10/12 = (9 + 10)/12 = 19/12\n"
         "Zähler in Primfaktoren zerlegen: 19 = 19\n"
         "Nenner in Primfaktoren zerlegen: 12 = 2 · 2 · 3\n"
         "Keine gemeinsamen Primfaktoren: ggT(19, 12) = 1\n"
         "Der Bruch ist schon vollständig gekürzt: 19/12\n"
         "Als gemischte Zahl schreiben: 19/12 = 1 7/12\n"
         "Ergebnis: 19/12"},
        {Panel::Addieren,
         {"1", "-2", "1", "3"},
         "Die Brüche addieren: 1/-2 + 1/3\n"
         "Den ggT der Nenner bestimmen: ggT(2, 3) = 1\n"
         "Hauptnenner bilden (kgV der Nenner): kgV(2, 3) = 2 · 3 : 1 = 6\n"
         "Ein Nenner ist negativ, also bekommt der Hauptnenner ein Minus: Hauptnenner = -6\n"
         "Erweiterungszahl des ersten Bruchs: Hauptnenner durch Nenner: -6 : (-2) = 3\n"
         "Erweiterungszahl des zweiten Bruchs: Hauptnenner durch Nenner: -6 : 3 = -2\n"
         "Beide Brüche auf den Hauptnenner erweitern: 1/-2 + 1/3 = (1 · 3)/(-2 · 3) + "
         "(1 · (-2))/(3 · (-2)) = 3/-6 + (-2/-6)\n"
         "Die Zähler addieren, der Nenner bleibt: 3/-6 + (-2/-6) = (3 + (-2))/-6 = 1/-6\n"
         "Der Bruch ist schon vollständig gekürzt: 1/-6\n"
         "Plus durch Minus ergibt Minus: 1/-6 = -1/6\n"
         "Ergebnis: 1/-6"},
        {Panel::Subtrahieren,
         {"1", "2", "1", "2"},
         "Die Brüche subtrahieren: 1/2 - 1/2\n"
         "Die Nenner sind schon gleich: Hauptnenner = 2\n"
         "Die Zähler subtrahieren, der Nenner bleibt: 1/2 - 1/2 = (1 - 1)/2 = 0/2\n"
         "Der Zähler ist 0, da gibt es nichts zu kürzen: 0/2\n"
         "Das Rechenfeld schreibt die Null über das Produkt der Nenner: 0/2 = 0/4\n"
         "Ergebnis: 0/4"},
        {Panel::Multiplizieren,
         {"3", "4", "2", "9"},
         "Die Brüche multiplizieren: 3/4 · 2/9\n"
         "Über Kreuz kürzen: 3 und 9 durch 3, 2 und 4 durch 2: 3/4 · 2/9 = 1/2 · 1/3\n"
         "Zähler mal Zähler, Nenner mal Nenner: 1/2 · 1/3 = (1 · 1)/(2 · 3) = 1/6\n"
         "Der Bruch ist schon vollständig gekürzt: 1/6\n"
         "Ergebnis: 1/6"},
        {Panel::Multiplizieren,
         {"-1", "2", "1", "-3"},
         "Die Brüche multiplizieren: -1/2 · (1/-3)\n"
         "Zähler mal Zähler, Nenner mal Nenner: -1/2 · (1/-3) = (-1 · 1)/(2 · (-3)) = -1/-6\n"
         "Der Bruch ist schon vollständig gekürzt: -1/-6\n"
         "Minus durch Minus ergibt Plus: -1/-6 = 1/6\n"
         "Ergebnis: -1/-6"},
        {Panel::Dividieren,
         {"2", "3", "-5", "7"},
         "Die Brüche dividieren: 2/3 : (-5/7)\n"
         "Mit dem Kehrwert des zweiten Bruchs multiplizieren: 2/3 : (-5/7) = 2/3 · (7/-5)\n"
         "Zähler mal Zähler, Nenner mal Nenner: 2/3 · (7/-5) = (2 · 7)/(3 · (-5)) = 14/-15\n"
         "Zähler in Primfaktoren zerlegen: 14 = 2 · 7\n"
         "Nenner in Primfaktoren zerlegen: 15 = 3 · 5\n"
         "Keine gemeinsamen Primfaktoren: ggT(14, 15) = 1\n"
         "Der Bruch ist schon vollständig gekürzt: 14/-15\n"
         "Plus durch Minus ergibt Minus: 14/-15 = -14/15\n"
         "Ergebnis: 14/-15"},
        {Panel::Multiplizieren,
         {"7", "2", "1", "-3"},
         "Die Brüche multiplizieren: 7/2 · (1/-3)\n"
         "Zähler mal Zähler, Nenner mal Nenner: 7/2 · (1/-3) = (7 · 1)/(2 · (-3)) = 7/-6\n"
         "Zähler in Primfaktoren zerlegen: 7 = 7\n"
         "Nenner in Primfaktoren zerlegen: 6 = 2 · 3\n"
         "Keine gemeinsamen Primfaktoren: ggT(7, 6) = 1\n"
         "Der Bruch ist schon vollständig gekürzt: 7/-6\n"
         "Als gemischte Zahl schreiben: 7/-6 = -1 -1/6\n"
         "Plus durch Minus ergibt Minus: 7/-6 = -7/6\n"
         "Ergebnis: 7/-6"},
        {Panel::Dividieren,
         {"3", "4", "0", "5"},
         "Die Brüche dividieren: 3/4 : 0/5\n"
         "Der zweite Bruch ist 0, durch 0 kann man nicht teilen: 3/4 : 0/5\n"
         "Kein Ergebnis: Division durch Null!"},
        {Panel::Addieren,
         {"1", "0", "1", "2"},
         "Die Brüche addieren: 1/0 + 1/2\n"
         "Ein Nenner ist 0, durch 0 kann man nicht teilen: 1/0 + 1/2\n"
         "Kein Ergebnis: Nenner ist Null!"},
        {Panel::Addieren,
         {"2147483647", "1", "1", "1"},
         "Die Brüche addieren: 2147483647/1 + 1/1\n"
         "Die Nenner sind schon gleich: Hauptnenner = 1\n"
         "Die Zähler addieren, der Nenner bleibt: 2147483647/1 + 1/1 = (2147483647 + 1)/1 = "
         "2147483648/1\n"
         "Der Bruch ist schon vollständig gekürzt: 2147483648/1\n"
         "Der Zähler 2147483648 passt nicht in den Zahlenbereich (-2147483648 bis 2147483647): "
         "2147483648/1\n"
         "Kein Ergebnis: Überlauf!"},
    });
}

TEST(Term, SchrittfolgeKlammernPunktVorStrichUndFehler) {
    PruefeFaelle({
        {Panel::Term,
         {"(1+2)*3-4/6"},
         "Den Term ausrechnen: (1 + 2) · 3 - 4/6\n"
         "Klammern zuerst (1 + 2 = 3): = 3 · 3 - 4/6\n"
         "Punkt vor Strich (3 · 3 = 9): = 9 - 4/6\n"
         "Ausrechnen (9 - 4/6 = 25/3): = 25/3\n"
         "Ergebnis: 25/3"},
        {Panel::Term,
         {"-(1+2)*-3"},
         "Den Term ausrechnen: -(1 + 2) · (-3)\n"
         "Klammern zuerst (1 + 2 = 3): = -(3) · (-3)\n"
         "Gegenzahl bilden (-(3) = -3): = -3 · (-3)\n"
         "Ausrechnen (-3 · (-3) = 9): = 9\n"
         "Ergebnis: 9/1"},
        {Panel::Term,
         {"2*x+0x10/4"},
         "Den Term ausrechnen, x und y zählen als 0: 2 · 0 + 16/4\n"
         "Punkt vor Strich (2 · 0 = 0): = 0 + 16/4\n"
         "Ausrechnen (0 + 16/4 = 4): = 4\n"
         "Ergebnis: 4/1"},
        {Panel::Term,
         {"1/-2"},
         "Den Term ausrechnen: 1/-2\n"
         "Der Bruch ist schon vollständig gekürzt: 1/-2\n"
         "Plus durch Minus ergibt Minus: 1/-2 = -1/2\n"
         "Ergebnis: 1/-2"},
        {Panel::Term,
         {"1/(2-2)"},
         "Den Term ausrechnen: 1/(2 - 2)\n"
         "Zähler und Nenner zuerst (2 - 2 = 0): = 1/0\n"
         "Durch 0 kann man nicht teilen: 1 : 0\n"
         "Kein Ergebnis: Fehler im Term! Art: Division durch Null"},
        {Panel::Term,
         {"65536*65536"},
         "Den Term ausrechnen: 65536 · 65536\n"
         "4294967296 passt nicht in den Zahlenbereich (-2147483648 bis 2147483647): "
         "65536 · 65536 = 4294967296\n"
         "Kein Ergebnis: Fehler im Term! Art: Zahlenbereich überschritten"},
        {Panel::Term,
         {"1+"},
         "Konstante, Variable oder Funktion erwartet an Position 3: 1+\n"
         "Kein Ergebnis: Fehler im Term! Position: 3  Art: Konstante, Variable oder Funktion "
         "erwartet"},
        {Panel::Term, {""}, "Das Feld ist leer\nKein Ergebnis: Funktionsterm leer!"},
    });
}

TEST(Term, LangeTermeZeigenNurDieRechnung) {
    std::string term = "1";
    for (int i = 0; i < 31; ++i) term += "+1";
    MeinParserXY_Math::TermEngine engine;
    const Loesung loesung = loese({Panel::Term, {term}}, engine);
    ASSERT_EQ(loesung.schritte.size(), 32u);
    EXPECT_EQ(schrittAlsText(loesung.schritte[1]), "Von links nach rechts: 1 + 1 = 2");
    EXPECT_EQ(schrittAlsText(loesung.schritte[31]), "Ausrechnen: 31 + 1 = 32");
    EXPECT_EQ(ergebnisAlsText(loesung), "Ergebnis: 32/1");
}

TEST(Klartext, AufgabeUndPanelTitel) {
    MeinParserXY_Math::TermEngine engine;
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Addieren, {"3", "4", "2*3", ""}}, engine)),
              "3/4 + (2*3)/?");
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Kuerzen, {"12", "18"}}, engine)), "Kürze 12/18");
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Erweitern, {"3", "4", "8"}}, engine)),
              "Erweitere 3/4 auf den Nenner 8");
    EXPECT_EQ(panelTitel(Panel::BruchZuGemischt), "Gemischte Zahlen");
    EXPECT_EQ(panelTitel(Panel::Term), "Vier Grundrechenarten gemischt");
}

}  // namespace
