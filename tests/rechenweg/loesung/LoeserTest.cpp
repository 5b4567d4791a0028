#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/sprache/Vorlesetext.h"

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

TEST(Kuerzen, VorzeichenZuerstPrimfaktorenEuklidUndFehler) {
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
         "Vorzeichen zuerst, Plus durch Minus ergibt Minus: 6/-4 = -6/4\n"
         "Zähler in Primfaktoren zerlegen: 6 = 2 · 3\n"
         "Nenner in Primfaktoren zerlegen: 4 = 2 · 2\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(6, 4) = 2\n"
         "Zähler und Nenner durch 2 teilen: -6/4 = (-6 : 2)/(4 : 2) = -3/2\n"
         "Ergebnis: -3/2\n"
         "Im Hauptfenster steht 3/-2; das ist derselbe Bruch."},
        {Panel::Kuerzen,
         {"0", "6"},
         "Den Bruch kürzen: 0/6\n"
         "Null geteilt durch eine Zahl ist Null: 0/6 = 0\n"
         "Ergebnis: 0\n"
         "Im Hauptfenster steht 0/6; das ist dieselbe Zahl."},
        {Panel::Kuerzen,
         {"5", "6"},
         "Den Bruch kürzen: 5/6\n"
         "Der ggT ist 1, also ist 5/6 schon vollständig gekürzt: ggT(5, 6) = 1\n"
         "Ergebnis: 5/6"},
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
         "Kein Ergebnis: Ein Nenner ist 0, durch 0 kann man nicht teilen."},
        {Panel::Kuerzen,
         {"1+", "2"},
         "Am Ende fehlt noch eine Zahl (im Feld „Zähler“): 1+\n"
         "Kein Ergebnis: Am Ende fehlt noch eine Zahl (im Feld „Zähler“)"},
        {Panel::Kuerzen,
         {"4", "1/0"},
         "Das Feld „Nenner“ hat keinen Wert (Division durch Null): 1/0\n"
         "Kein Ergebnis: Ein Feld lässt sich nicht ausrechnen (Division durch Null)."},
        {Panel::Kuerzen,
         {"2\xD7"
          "3",
          "4:2"},
         "Zähler ausrechnen: 2×3 = 6\n"
         "Nenner ausrechnen (ganze Zahlen: beim Teilen fällt der Rest weg): 4:2 = 2\n"
         "Den Bruch kürzen: 6/2\n"
         "Zähler in Primfaktoren zerlegen: 6 = 2 · 3\n"
         "Nenner in Primfaktoren zerlegen: 2 = 2\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(6, 2) = 2\n"
         "Zähler und Nenner durch 2 teilen: 6/2 = (6 : 2)/(2 : 2) = 3\n"
         "Ergebnis: 3\n"
         "Im Hauptfenster steht 3/1; das ist dieselbe Zahl."},
        {Panel::Kuerzen,
         {"4", "2147483647+1"},
         "Das Feld „Nenner“ hat keinen Wert (Zahlenbereich überschritten): 2147483647+1\n"
         "Kein Ergebnis: Ein Feld lässt sich nicht ausrechnen (Zahlenbereich überschritten)."},
    });
}

TEST(Erweitern, ErweiterungszahlVielfachesUndUeberlauf) {
    PruefeFaelle({
        {Panel::Erweitern,
         {"3", "4", "8"},
         "Den Bruch auf den Nenner 8 erweitern: 3/4\n"
         "Die Erweiterungszahl ist neuer Nenner geteilt durch alten Nenner: 8 : 4 = 2\n"
         "Zähler und Nenner mit 2 multiplizieren: 3/4 = (3 · 2)/(4 · 2) = 6/8\n"
         "Ergebnis: 6/8"},
        {Panel::Erweitern,
         {"3", "-4", "8"},
         "Den Bruch auf den Nenner 8 erweitern: 3/-4\n"
         "Vorzeichen zuerst, Plus durch Minus ergibt Minus: 3/-4 = -3/4\n"
         "Die Erweiterungszahl ist neuer Nenner geteilt durch alten Nenner: 8 : 4 = 2\n"
         "Zähler und Nenner mit 2 multiplizieren: -3/4 = (-3 · 2)/(4 · 2) = -6/8\n"
         "Ergebnis: -6/8"},
        {Panel::Erweitern,
         {"3", "4", "-8"},
         "Den Bruch auf den Nenner -8 erweitern: 3/4\n"
         "Vorzeichen zuerst, der neue Nenner -8 ist negativ: Erst auf 8 erweitern, am Ende "
         "bekommen Zähler und Nenner ein Minus\n"
         "Die Erweiterungszahl ist neuer Nenner geteilt durch alten Nenner: 8 : 4 = 2\n"
         "Zähler und Nenner mit 2 multiplizieren: 3/4 = (3 · 2)/(4 · 2) = 6/8\n"
         "Ergebnis: 6/8\n"
         "Im Hauptfenster steht -6/-8; das ist derselbe Bruch."},
        {Panel::Erweitern,
         {"3", "4", "10"},
         "Den Bruch auf den Nenner 10 erweitern: 3/4\n"
         "10 ist kein Vielfaches von 4; möglich wären 4, 8, 12 und so weiter: 10 : 4 = 2 Rest 2\n"
         "Kein Ergebnis: Der neue Nenner ist kein Vielfaches des alten Nenners."},
        {Panel::Erweitern,
         {"1", "7", "1000"},
         "Den Bruch auf den Nenner 1000 erweitern: 1/7\n"
         "1000 ist kein Vielfaches von 7; möglich wären 7, 14, 21 und so weiter, nahe bei 1000 "
         "etwa 994 oder 1001: 1000 : 7 = 142 Rest 6\n"
         "Kein Ergebnis: Der neue Nenner ist kein Vielfaches des alten Nenners."},
        {Panel::Erweitern,
         {"1", "2", "2147483647"},
         "Den Bruch auf den Nenner 2147483647 erweitern: 1/2\n"
         "2147483647 ist kein Vielfaches von 2; möglich wären 2, 4, 6 und so weiter, nahe bei "
         "2147483647 etwa 2147483646: 2147483647 : 2 = 1073741823 Rest 1\n"
         "Kein Ergebnis: Der neue Nenner ist kein Vielfaches des alten Nenners."},
        {Panel::Erweitern,
         {"1", "-2147483648", "5"},
         "Den Bruch auf den Nenner 5 erweitern: 1/-2147483648\n"
         "5 ist kein Vielfaches von -2147483648; möglich wäre -2147483648: 5 : (-2147483648) = 0 "
         "Rest 5\n"
         "Kein Ergebnis: Der neue Nenner ist kein Vielfaches des alten Nenners."},
        {Panel::Erweitern,
         {"3", "4", "2*4"},
         "Im Feld „Neuer Nenner“ ist nur eine ganze Zahl erlaubt: 2*4\n"
         "Kein Ergebnis: Ein Feld enthält keine ganze Zahl."},
        {Panel::Erweitern,
         {"2147483647", "1", "2"},
         "Den Bruch auf den Nenner 2 erweitern: 2147483647/1\n"
         "Die Erweiterungszahl ist neuer Nenner geteilt durch alten Nenner: 2 : 1 = 2\n"
         "Zähler und Nenner mit 2 multiplizieren: 2147483647/1 = (2147483647 · 2)/(1 · 2) = "
         "4294967294/2\n"
         "Der Zähler 4294967294 passt nicht in den Zahlenbereich (-2147483648 bis 2147483647): "
         "4294967294/2\n"
         "Kein Ergebnis: Das Ergebnis passt nicht in den Zahlenbereich."},
    });
}

TEST(GemischteZahlen, DasVorzeichenGehoertZudenGanzen) {
    PruefeFaelle({
        {Panel::GemischtZuBruch,
         {"-2", "3", "4"},
         "Die gemischte Zahl als Bruch schreiben: -2 3/4\n"
         "Ganze mal Nenner plus Zähler ergibt den neuen Zähler, der Nenner bleibt, das Minus "
         "bleibt vor dem Bruch: -2 3/4 = -(2 · 4 + 3)/4 = -11/4\n"
         "Der ggT ist 1, also ist -11/4 schon vollständig gekürzt: ggT(11, 4) = 1\n"
         "Ergebnis: -11/4"},
        {Panel::GemischtZuBruch,
         {"1", "-1", "2"},
         "Die gemischte Zahl als Bruch schreiben: 1 -1/2\n"
         "Vorzeichen zuerst, bei einer gemischten Zahl zählt nur das Vorzeichen der Ganzen: 1 -1/2 "
         "= 1 1/2\n"
         "Ganze mal Nenner plus Zähler ergibt den neuen Zähler, der Nenner bleibt: 1 1/2 = (1 · 2 "
         "+ 1)/2 = 3/2\n"
         "Der ggT ist 1, also ist 3/2 schon vollständig gekürzt: ggT(3, 2) = 1\n"
         "Ergebnis: 3/2"},
        {Panel::GemischtZuBruch,
         {"0", "6", "4"},
         "Die gemischte Zahl als Bruch schreiben: 0 6/4\n"
         "Keine Ganzen, es bleibt der Bruch: 0 6/4 = 6/4\n"
         "Zähler in Primfaktoren zerlegen: 6 = 2 · 3\n"
         "Nenner in Primfaktoren zerlegen: 4 = 2 · 2\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(6, 4) = 2\n"
         "Zähler und Nenner durch 2 teilen: 6/4 = (6 : 2)/(4 : 2) = 3/2\n"
         "Ergebnis: 3/2"},
        {Panel::GemischtZuBruch,
         {"0", "5", "-7"},
         "Die gemischte Zahl als Bruch schreiben: 0 5/-7\n"
         "Keine Ganzen, es bleibt der Bruch: 0 5/-7 = 5/-7\n"
         "Vorzeichen zuerst, Plus durch Minus ergibt Minus: 5/-7 = -5/7\n"
         "Der ggT ist 1, also ist -5/7 schon vollständig gekürzt: ggT(5, 7) = 1\n"
         "Ergebnis: -5/7\n"
         "Im Hauptfenster steht 5/-7; das ist derselbe Bruch."},
        {Panel::BruchZuGemischt,
         {"-11", "4"},
         "Den Bruch als gemischte Zahl schreiben: -11/4\n"
         "Der ggT ist 1, also ist -11/4 schon vollständig gekürzt: ggT(11, 4) = 1\n"
         "Teilen mit Rest: 11 : 4 = 2 Rest 3\n"
         "Die Ganzen vor den Bruch, der Rest in den Zähler, das Minus vor die gemischte Zahl: "
         "-11/4 = -2 3/4\n"
         "Ergebnis: -2 3/4"},
        {Panel::BruchZuGemischt,
         {"7", "-2"},
         "Den Bruch als gemischte Zahl schreiben: 7/-2\n"
         "Vorzeichen zuerst, Plus durch Minus ergibt Minus: 7/-2 = -7/2\n"
         "Der ggT ist 1, also ist -7/2 schon vollständig gekürzt: ggT(7, 2) = 1\n"
         "Teilen mit Rest: 7 : 2 = 3 Rest 1\n"
         "Die Ganzen vor den Bruch, der Rest in den Zähler, das Minus vor die gemischte Zahl: -7/2 "
         "= -3 1/2\n"
         "Ergebnis: -3 1/2"},
        {Panel::BruchZuGemischt,
         {"-5", "7"},
         "Den Bruch als gemischte Zahl schreiben: -5/7\n"
         "Der ggT ist 1, also ist -5/7 schon vollständig gekürzt: ggT(5, 7) = 1\n"
         "Teilen mit Rest, der Bruch ist kleiner als ein Ganzes und hat keine Ganzen: 5 : 7 = 0 "
         "Rest 5\n"
         "Ergebnis: -5/7\n"
         "Im Hauptfenster steht 0 -5/7; das ist derselbe Bruch."},
        {Panel::BruchZuGemischt,
         {"6", "3"},
         "Den Bruch als gemischte Zahl schreiben: 6/3\n"
         "Zähler in Primfaktoren zerlegen: 6 = 2 · 3\n"
         "Nenner in Primfaktoren zerlegen: 3 = 3\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(6, 3) = 3\n"
         "Zähler und Nenner durch 3 teilen: 6/3 = (6 : 3)/(3 : 3) = 2\n"
         "Ergebnis: 2\n"
         "Im Hauptfenster steht 2 0/1; das ist dieselbe Zahl."},
        {Panel::BruchZuGemischt,
         {"-2147483648", "-2"},
         "Den Bruch als gemischte Zahl schreiben: -2147483648/-2\n"
         "Vorzeichen zuerst, Minus durch Minus ergibt Plus: -2147483648/-2 = 2147483648/2\n"
         "Teilen mit Rest, bis der Rest 0 ist (euklidischer Algorithmus): 2147483648 = 1073741824 "
         "· 2 + 0\n"
         "Der letzte Teiler ist der ggT: ggT(2147483648, 2) = 2\n"
         "Zähler und Nenner durch 2 teilen: 2147483648/2 = (2147483648 : 2)/(2 : 2) = 1073741824\n"
         "Ergebnis: 1073741824\n"
         "Im Hauptfenster steht 1073741824 0/1; das ist dieselbe Zahl."},
        {Panel::BruchZuGemischt,
         {"-2147483648", "-1"},
         "Den Bruch als gemischte Zahl schreiben: -2147483648/-1\n"
         "Vorzeichen zuerst, Minus durch Minus ergibt Plus: -2147483648/-1 = 2147483648/1\n"
         "Die Ganzen 2147483648 passen nicht in den Zahlenbereich (-2147483648 bis 2147483647): "
         "2147483648 : 1 = 2147483648 Rest 0\n"
         "Kein Ergebnis: Das Ergebnis passt nicht in den Zahlenbereich."},
        {Panel::GemischtZuBruch,
         {"2*3", "1", "2"},
         "Im Feld „Ganze“ ist nur eine ganze Zahl erlaubt: 2*3\n"
         "Kein Ergebnis: Ein Feld enthält keine ganze Zahl."},
    });
}

TEST(ZweiBrueche, VorzeichenZuerstHauptnennerKreuzkuerzenKehrwert) {
    PruefeFaelle({
        {Panel::Addieren,
         {"5", "6", "7", "-10"},
         "Die Brüche addieren: 5/6 + (7/-10)\n"
         "Vorzeichen zuerst, Plus durch Minus ergibt Minus: 7/-10 = -7/10\n"
         "Vielfache von 10: 10, 20, 30 — 30 ist auch durch 6 teilbar\n"
         "Erweiterungszahl des ersten Bruchs, Hauptnenner durch Nenner: 30 : 6 = 5\n"
         "Erweiterungszahl des zweiten Bruchs, Hauptnenner durch Nenner: 30 : 10 = 3\n"
         "Beide Brüche auf den Hauptnenner erweitern: 5/6 + (-7/10) = (5 · 5)/(6 · 5) + ((-7 · "
         "3)/(10 · 3)) = 25/30 + (-21/30)\n"
         "Die Zähler addieren, der Nenner bleibt: 25/30 + (-21/30) = (25 + (-21))/30 = 4/30\n"
         "Zähler in Primfaktoren zerlegen: 4 = 2 · 2\n"
         "Nenner in Primfaktoren zerlegen: 30 = 2 · 3 · 5\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(4, 30) = 2\n"
         "Zähler und Nenner durch 2 teilen: 4/30 = (4 : 2)/(30 : 2) = 2/15\n"
         "Ergebnis: 2/15\n"
         "Im Hauptfenster steht -2/-15; das ist derselbe Bruch."},
        {Panel::Addieren,
         {"1", "4", "1", "12"},
         "Die Brüche addieren: 1/4 + 1/12\n"
         "12 ist ein Vielfaches von 4, also ist 12 der Hauptnenner: Hauptnenner = 12\n"
         "Erweiterungszahl des ersten Bruchs, Hauptnenner durch Nenner: 12 : 4 = 3\n"
         "Auf den Hauptnenner erweitern: 1/4 + 1/12 = (1 · 3)/(4 · 3) + 1/12 = 3/12 + 1/12\n"
         "Die Zähler addieren, der Nenner bleibt: 3/12 + 1/12 = (3 + 1)/12 = 4/12\n"
         "Zähler in Primfaktoren zerlegen: 4 = 2 · 2\n"
         "Nenner in Primfaktoren zerlegen: 12 = 2 · 2 · 3\n"
         "Gemeinsame Primfaktoren multiplizieren: ggT(4, 12) = 2 · 2 = 4\n"
         "Zähler und Nenner durch 4 teilen: 4/12 = (4 : 4)/(12 : 4) = 1/3\n"
         "Ergebnis: 1/3"},
        // Ten multiples of 22 do not reach the kgV 462.
        {Panel::Addieren,
         {"1", "22", "1", "21"},
         "Die Brüche addieren: 1/22 + 1/21\n"
         "Den Nenner in Primfaktoren zerlegen: 22 = 2 · 11\n"
         "Den Nenner in Primfaktoren zerlegen: 21 = 3 · 7\n"
         "Jeder Primfaktor so oft, wie er in einem Nenner höchstens vorkommt: kgV = 2 · 3 · 7 · 11 "
         "= 462\n"
         "Erweiterungszahl des ersten Bruchs, Hauptnenner durch Nenner: 462 : 22 = 21\n"
         "Erweiterungszahl des zweiten Bruchs, Hauptnenner durch Nenner: 462 : 21 = 22\n"
         "Beide Brüche auf den Hauptnenner erweitern: 1/22 + 1/21 = (1 · 21)/(22 · 21) + (1 · "
         "22)/(21 · 22) = 21/462 + 22/462\n"
         "Die Zähler addieren, der Nenner bleibt: 21/462 + 22/462 = (21 + 22)/462 = 43/462\n"
         "Der ggT ist 1, also ist 43/462 schon vollständig gekürzt: ggT(43, 462) = 1\n"
         "Ergebnis: 43/462"},
        {Panel::Subtrahieren,
         {"3", "4", "3", "4"},
         "Die Brüche subtrahieren: 3/4 - 3/4\n"
         "Die Nenner sind schon gleich: Hauptnenner = 4\n"
         "Die Zähler subtrahieren, der Nenner bleibt: 3/4 - 3/4 = (3 - 3)/4 = 0/4\n"
         "Null geteilt durch eine Zahl ist Null: 0/4 = 0\n"
         "Ergebnis: 0\n"
         "Im Hauptfenster steht 0/16; das ist dieselbe Zahl."},
        {Panel::Multiplizieren,
         {"3", "4", "2", "9"},
         "Die Brüche multiplizieren: 3/4 · 2/9\n"
         "Über Kreuz kürzen, 3 und 9 durch 3 sowie 2 und 4 durch 2: 3/4 · 2/9 = 1/2 · 1/3\n"
         "Zähler mal Zähler, Nenner mal Nenner: 1/2 · 1/3 = (1 · 1)/(2 · 3) = 1/6\n"
         "Der ggT ist 1, also ist 1/6 schon vollständig gekürzt: ggT(1, 6) = 1\n"
         "Ergebnis: 1/6"},
        {Panel::Multiplizieren,
         {"-1", "2", "1", "-3"},
         "Die Brüche multiplizieren: -1/2 · (1/-3)\n"
         "Vorzeichen zuerst, Plus durch Minus ergibt Minus: 1/-3 = -1/3\n"
         "Zähler mal Zähler, Nenner mal Nenner: -1/2 · (-1/3) = (-1 · (-1))/(2 · 3) = 1/6\n"
         "Der ggT ist 1, also ist 1/6 schon vollständig gekürzt: ggT(1, 6) = 1\n"
         "Ergebnis: 1/6\n"
         "Im Hauptfenster steht -1/-6; das ist derselbe Bruch."},
        {Panel::Dividieren,
         {"2", "3", "-1", "3"},
         "Die Brüche dividieren: 2/3 : (-1/3)\n"
         "Mit dem Kehrwert des zweiten Bruchs multiplizieren: 2/3 : (-1/3) = 2/3 · (-3)\n"
         "Über Kreuz kürzen, -3 und 3 durch 3: 2/3 · (-3) = 2 · (-1)\n"
         "Zähler mal Zähler, Nenner mal Nenner: 2 · (-1) = (2 · (-1))/(1 · 1) = -2\n"
         "Ergebnis: -2\n"
         "Im Hauptfenster steht 2/-1; das ist dieselbe Zahl."},
        {Panel::Multiplizieren,
         {"7", "2", "1", "-3"},
         "Die Brüche multiplizieren: 7/2 · (1/-3)\n"
         "Vorzeichen zuerst, Plus durch Minus ergibt Minus: 1/-3 = -1/3\n"
         "Zähler mal Zähler, Nenner mal Nenner: 7/2 · (-1/3) = (7 · (-1))/(2 · 3) = -7/6\n"
         "Der ggT ist 1, also ist -7/6 schon vollständig gekürzt: ggT(7, 6) = 1\n"
         "Als gemischte Zahl schreiben: -7/6 = -1 1/6\n"
         "Ergebnis: -7/6\n"
         "Im Hauptfenster steht 7/-6; das ist derselbe Bruch."},
        {Panel::Dividieren,
         {"3", "4", "0", "5"},
         "Die Brüche dividieren: 3/4 : 0/5\n"
         "Der zweite Bruch ist 0, durch 0 kann man nicht teilen: 3/4 : 0/5\n"
         "Kein Ergebnis: Durch 0 kann man nicht teilen."},
        {Panel::Addieren,
         {"1", "0", "1", "2"},
         "Die Brüche addieren: 1/0 + 1/2\n"
         "Ein Nenner ist 0, durch 0 kann man nicht teilen: 1/0 + 1/2\n"
         "Kein Ergebnis: Ein Nenner ist 0, durch 0 kann man nicht teilen."},
        {Panel::Addieren,
         {"2147483647", "1", "1", "1"},
         "Die Brüche addieren: 2147483647/1 + 1/1\n"
         "Die Nenner sind schon gleich: Hauptnenner = 1\n"
         "Die Zähler addieren, der Nenner bleibt: 2147483647/1 + 1/1 = (2147483647 + 1)/1 = "
         "2147483648/1\n"
         "Der Zähler 2147483648 passt nicht in den Zahlenbereich (-2147483648 bis 2147483647): "
         "2147483648/1\n"
         "Kein Ergebnis: Das Ergebnis passt nicht in den Zahlenbereich."},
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
         {"1/2+1/3*3"},
         "Den Term ausrechnen: 1/2 + 1/3 · 3\n"
         "Punkt vor Strich (1/3 · 3 = 1): = 1/2 + 1\n"
         "Ausrechnen (1/2 + 1 = 3/2): = 3/2\n"
         "Ergebnis: 3/2"},
        {Panel::Term,
         {"-(1+2)*-3"},
         "Den Term ausrechnen: -(1 + 2) · (-3)\n"
         "Klammern zuerst (1 + 2 = 3): = -(3) · (-3)\n"
         "Gegenzahl bilden (-(3) = -3): = -3 · (-3)\n"
         "Ausrechnen (-3 · (-3) = 9): = 9\n"
         "Ergebnis: 9\n"
         "Im Hauptfenster steht 9/1; das ist dieselbe Zahl."},
        {Panel::Term,
         {"2*x+0x10/4"},
         "Den Term ausrechnen, x und y zählen als 0: 2 · 0 + 16/4\n"
         "Punkt vor Strich (2 · 0 = 0): = 0 + 16/4\n"
         "Ausrechnen (0 + 16/4 = 4): = 4\n"
         "Ergebnis: 4\n"
         "Im Hauptfenster steht 4/1; das ist dieselbe Zahl."},
        {Panel::Term,
         {"1/-2"},
         "Den Term ausrechnen: 1/-2\n"
         "Vorzeichen zuerst, Plus durch Minus ergibt Minus: 1/-2 = -1/2\n"
         "Der ggT ist 1, also ist -1/2 schon vollständig gekürzt: ggT(1, 2) = 1\n"
         "Ergebnis: -1/2\n"
         "Im Hauptfenster steht 1/-2; das ist derselbe Bruch."},
        {Panel::Term,
         {"1/2+1/-3"},
         "Den Term ausrechnen: 1/2 + (1/-3)\n"
         "Vorzeichen zuerst, Plus durch Minus ergibt Minus: 1/-3 = -1/3\n"
         "Ausrechnen (1/2 + (-1/3) = 1/6): = 1/6\n"
         "Ergebnis: 1/6\n"
         "Im Hauptfenster steht -1/-6; das ist derselbe Bruch."},
        {Panel::Term,
         {"1/(2-2)"},
         "Den Term ausrechnen: 1/(2 - 2)\n"
         "Zähler und Nenner zuerst (2 - 2 = 0): = 1/0\n"
         "Durch 0 kann man nicht teilen: 1 : 0\n"
         "Kein Ergebnis: Der Term hat keinen Wert (Division durch Null)."},
        {Panel::Term,
         {"65536*65536"},
         "Den Term ausrechnen: 65536 · 65536\n"
         "4294967296 passt nicht in den Zahlenbereich (-2147483648 bis 2147483647): 65536 · 65536 "
         "= 4294967296\n"
         "Kein Ergebnis: Der Term hat keinen Wert (Zahlenbereich überschritten)."},
        {Panel::Term,
         {"1+"},
         "Am Ende fehlt noch eine Zahl: 1+\n"
         "Kein Ergebnis: Am Ende fehlt noch eine Zahl"},
        // School signs, one byte each as the field gives them, shown as typed.
        {Panel::Term,
         {"3:4\xB7"
          "2"},
         "Den Term ausrechnen: 3 : 4 · 2\n"
         "Von links nach rechts (3 : 4 = 3/4): = 3/4 · 2\n"
         "Ausrechnen (3/4 · 2 = 3/2): = 3/2\n"
         "Ergebnis: 3/2"},
        {Panel::Term,
         {"2\xB7\xD7"
          "3"},
         "An Position 3 fehlt eine Zahl vor „×“: 2·×3\n"
         "Kein Ergebnis: An Position 3 fehlt eine Zahl vor „×“"},
        {Panel::Term,
         {""},
         "Das Feld ist leer\n"
         "Kein Ergebnis: Das Feld ist leer"},
    });
}

struct Termfall {
    std::string term;
    std::string schritte;  // every step as written, each with "\n"
    std::string ende;      // the panel's result fields "Z/N", or the no-result line
};

void PruefeTermschritte(const std::vector<Termfall>& faelle) {
    for (const Termfall& fall : faelle) {
        MeinParserXY_Math::TermEngine engine;
        const Loesung loesung = loese({Panel::Term, {fall.term}}, engine);
        std::string schritte;
        for (const Schritt& schritt : loesung.schritte) schritte += schrittAlsText(schritt) + "\n";
        EXPECT_EQ(schritte, fall.schritte) << fall.term;
        const std::string ende =
            loesung.hatErgebnis && loesung.ergebnis.size() == 2
                ? std::to_string(loesung.ergebnis[0]) + "/" + std::to_string(loesung.ergebnis[1])
                : ergebnisAlsText(loesung);
        EXPECT_EQ(ende, fall.ende) << fall.term;
    }
}

// ":" is written as ":", never as a fraction bar, and a fraction after it is
// the whole divisor; dividing by a fraction multiplies by its reciprocal.
TEST(TermDoppelpunkt, WieDieKlasseSchreibt) {
    PruefeTermschritte({
        {"3/4:9/8",
         "Den Term ausrechnen: 3/4 : 9/8\n"
         "Ausrechnen (3/4 : 9/8 = 3/4 · 8/9 = 2/3): = 2/3\n",
         "2/3"},
        // the same code as without the parentheses
        {"3/4:(9/8)",
         "Den Term ausrechnen: 3/4 : 9/8\n"
         "Ausrechnen (3/4 : 9/8 = 3/4 · 8/9 = 2/3): = 2/3\n",
         "2/3"},
        {"1/2:-1/4",
         "Den Term ausrechnen: 1/2 : (-1/4)\n"
         "Ausrechnen (1/2 : (-1/4) = 1/2 · (-4) = -2): = -2\n",
         "2/-1"},
        {"1:2/3/4",
         "Den Term ausrechnen: (1 : 2/3)/4\n"
         "Zähler und Nenner zuerst (1 : 2/3 = 1 · 3/2 = 3/2): = (3/2)/4\n"
         "Ausrechnen (3/2 : 4 = 3/8): = 3/8\n",
         "3/8"},
        {"12:3*2",
         "Den Term ausrechnen: 12 : 3 · 2\n"
         "Von links nach rechts (12 : 3 = 4): = 4 · 2\n"
         "Ausrechnen (4 · 2 = 8): = 8\n",
         "8/1"},
        {"2*(3:4)-1:2",
         "Den Term ausrechnen: 2 · (3 : 4) - 1 : 2\n"
         "Klammern zuerst (3 : 4 = 3/4): = 2 · 3/4 - 1 : 2\n"
         "Punkt vor Strich (2 · 3/4 = 3/2): = 3/2 - 1 : 2\n"
         "Punkt vor Strich (1 : 2 = 1/2): = 3/2 - 1/2\n"
         "Ausrechnen (3/2 - 1/2 = 1): = 1\n",
         "1/1"},
        {"-(6:3)",
         "Den Term ausrechnen: -(6 : 3)\n"
         "Klammern zuerst (6 : 3 = 2): = -(2)\n"
         "Gegenzahl bilden (-(2) = -2): = -2\n",
         "-2/1"},
        {"1:(2-2)",
         "Den Term ausrechnen: 1 : (2 - 2)\n"
         "Klammern zuerst (2 - 2 = 0): = 1 : 0\n"
         "Durch 0 kann man nicht teilen: 1 : 0\n",
         "Kein Ergebnis: Der Term hat keinen Wert (Division durch Null)."},
        // "/" stays the fraction bar, and the reciprocal is shown there too
        {"1/(2/3)",
         "Den Term ausrechnen: 1/(2/3)\n"
         "Ausrechnen (1 : 2/3 = 1 · 3/2 = 3/2): = 3/2\n",
         "3/2"},
    });
}

// A product with a constant over a constant at its end shows the fraction
// as typed wherever that gives the very fraction the panel computes.
TEST(TermBrueche, ProduktMitBruchWieGetippt) {
    PruefeTermschritte({
        {"2/3*3/4",
         "Den Term ausrechnen: 2/3 · 3/4\n"
         "Ausrechnen (2/3 · 3/4 = 1/2): = 1/2\n",
         "1/2"},
        {"1+2/3*3/4*5/6",
         "Den Term ausrechnen: 1 + 2/3 · 3/4 · 5/6\n"
         "Punkt vor Strich (2/3 · 3/4 = 1/2): = 1 + 1/2 · 5/6\n"
         "Punkt vor Strich (1/2 · 5/6 = 5/12): = 1 + 5/12\n"
         "Ausrechnen (1 + 5/12 = 17/12): = 17/12\n",
         "17/12"},
        {"(1+1)*-3/4",
         "Den Term ausrechnen: (1 + 1) · (-3/4)\n"
         "Klammern zuerst (1 + 1 = 2): = 2 · (-3/4)\n"
         "Ausrechnen (2 · (-3/4) = -3/2): = -3/2\n",
         "-3/2"},
        // a · b overflows in the panel, a · (b/c) would not: kept in order
        {"65536*65536/65536",
         "Den Term ausrechnen: (65536 · 65536)/65536\n"
         "4294967296 passt nicht in den Zahlenbereich (-2147483648 bis 2147483647): 65536 · 65536 "
         "= 4294967296\n",
         "Kein Ergebnis: Der Term hat keinen Wert (Zahlenbereich überschritten)."},
        // 0 · 8 / 10 is 0/10 in the panel, 0 · 4/5 would be 0/5: kept in order
        {"0*8/10",
         "Den Term ausrechnen: (0 · 8)/10\n"
         "Zähler und Nenner zuerst (0 · 8 = 0): = 0/10\n"
         "Ausrechnen (0 : 10 = 0): = 0\n",
         "0/10"},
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
    EXPECT_EQ(ergebnisAlsText(loesung), "Ergebnis: 32");
}

TEST(Klartext, AufgabeUndPanelTitel) {
    MeinParserXY_Math::TermEngine engine;
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Addieren, {"3", "4", "2*3", ""}}, engine)),
              "3/4 + (2*3)/?");
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Kuerzen, {"12", "18"}}, engine)), "Kürze 12/18");
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Erweitern, {"3", "4", "8"}}, engine)),
              "Erweitere 3/4 auf den Nenner 8");
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Term, {"1/2+-1/3*3"}}, engine)), "1/2 + (-1/3 · 3)");
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Term, {"1/2+-1/3"}}, engine)), "1/2 + (-1/3)");
    EXPECT_EQ(aufgabeAlsText(loese({Panel::Term, {"1+"}}, engine)), "1+");
    EXPECT_EQ(panelTitel(Panel::GemischtZuBruch), "Gemischte Zahl → Bruch");
    EXPECT_EQ(panelTitel(Panel::BruchZuGemischt), "Bruch → gemischte Zahl");
    EXPECT_EQ(panelTitel(Panel::Term), "Vier Grundrechenarten gemischt");
}

struct Ergebnisfall {
    Panel panel;
    std::vector<std::string> felder;
    std::string ergebnis;
    std::string hauptfenster;  // empty: the main window shows the same form
    std::string gesprochen;    // the result line read out
};

// The result line is the school's form; the main window's other form is
// named in a line of its own, written and read out after the result.
TEST(Ergebnis, SchulformUndDieFormDesHauptfensters) {
    const std::vector<Ergebnisfall> faelle{
        {Panel::Subtrahieren,
         {"3", "4", "3", "4"},
         "Ergebnis: 0",
         "Im Hauptfenster steht 0/16; das ist dieselbe Zahl.",
         "Ergebnis: null"},
        {Panel::Addieren,
         {"5", "6", "7", "-10"},
         "Ergebnis: 2/15",
         "Im Hauptfenster steht -2/-15; das ist derselbe Bruch.",
         "Ergebnis: zwei Fünfzehntel"},
        {Panel::Dividieren,
         {"2", "3", "-1", "3"},
         "Ergebnis: -2",
         "Im Hauptfenster steht 2/-1; das ist dieselbe Zahl.",
         "Ergebnis: minus zwei"},
        {Panel::Kuerzen,
         {"2", "-3"},
         "Ergebnis: -2/3",
         "Im Hauptfenster steht 2/-3; das ist derselbe Bruch.",
         "Ergebnis: minus zwei Drittel"},
        {Panel::Kuerzen, {"12", "18"}, "Ergebnis: 2/3", "", "Ergebnis: zwei Drittel"},
        {Panel::Kuerzen,
         {"1", "1"},
         "Ergebnis: 1",
         "Im Hauptfenster steht 1/1; das ist dieselbe Zahl.",
         "Ergebnis: eins"},
        {Panel::BruchZuGemischt,
         {"6", "6"},
         "Ergebnis: 1",
         "Im Hauptfenster steht 1 0/1; das ist dieselbe Zahl.",
         "Ergebnis: eins"},
        {Panel::BruchZuGemischt,
         {"-11", "4"},
         "Ergebnis: -2 3/4",
         "",
         "Ergebnis: minus zwei und drei Viertel"},
        {Panel::BruchZuGemischt,
         {"-5", "7"},
         "Ergebnis: -5/7",
         "Im Hauptfenster steht 0 -5/7; das ist derselbe Bruch.",
         "Ergebnis: minus fünf Siebtel"},
        // An expanded fraction keeps its new denominator.
        {Panel::Erweitern, {"3", "4", "8"}, "Ergebnis: 6/8", "", "Ergebnis: sechs Achtel"},
        {Panel::Erweitern, {"-3", "-4", "8"}, "Ergebnis: 6/8", "", "Ergebnis: sechs Achtel"},
        {Panel::Erweitern,
         {"3", "4", "-8"},
         "Ergebnis: 6/8",
         "Im Hauptfenster steht -6/-8; das ist derselbe Bruch.",
         "Ergebnis: sechs Achtel"},
        {Panel::Multiplizieren,
         {"2", "1", "3", "1"},
         "Ergebnis: 6",
         "Im Hauptfenster steht 6/1; das ist dieselbe Zahl.",
         "Ergebnis: sechs"},
        {Panel::Addieren,
         {"3", "4", "5", "6"},
         "Ergebnis: 19/12",
         "",
         "Ergebnis: neunzehn Zwölftel"},
        {Panel::Term,
         {"-2147483648/-1"},
         "Ergebnis: 2147483648",
         "Im Hauptfenster steht -2147483648/-1; das ist dieselbe Zahl.",
         ""},
        {Panel::Kuerzen,
         {"3", "0"},
         "Kein Ergebnis: Ein Nenner ist 0, durch 0 kann man nicht teilen.",
         "",
         ""},
    };
    for (const Ergebnisfall& fall : faelle) {
        MeinParserXY_Math::TermEngine engine;
        const Loesung loesung = loese({fall.panel, fall.felder}, engine);
        SCOPED_TRACE(aufgabeAlsText(loesung));
        EXPECT_EQ(ergebnisAlsText(loesung), fall.ergebnis);
        EXPECT_EQ(hauptfensterSatz(loesung), fall.hauptfenster);
        const std::string text = loesungAlsText(loesung);
        EXPECT_TRUE(text.ends_with(fall.hauptfenster.empty()
                                       ? "\n" + fall.ergebnis
                                       : "\n" + fall.ergebnis + "\n" + fall.hauptfenster))
            << text;
        const std::vector<Vorlesezeile> gelesen = vorlesezeilen(loesung, "", Sprechweise::Schule);
        const std::size_t ergebnis = loesung.schritte.size();
        ASSERT_EQ(gelesen.size(), ergebnis + (fall.hauptfenster.empty() ? 1 : 2));
        if (!fall.gesprochen.empty()) {
            EXPECT_EQ(gelesen[ergebnis].text, fall.gesprochen);
        }
        if (!fall.hauptfenster.empty()) {
            EXPECT_EQ(gelesen.back().schritt, -1);
        }
    }
    MeinParserXY_Math::TermEngine engine;
    EXPECT_EQ(vorlesezeilen(loese({Panel::Addieren, {"5", "6", "7", "-10"}}, engine), "Richtig!",
                            Sprechweise::Schule)
                  .end()[-2]
                  .text,
              "Im Hauptfenster steht minus zwei durch minus fünfzehn; das ist derselbe Bruch.");
}

// Every negative operand after an operator stands in brackets, in the task
// line as in the steps; the first operand and a term in a field keep theirs.
TEST(Klartext, AufgabeMitNegativenOperandenInKlammern) {
    const std::vector<Fall> faelle{
        {Panel::Subtrahieren, {"-1", "6", "-94", "33"}, "-1/6 - (-94/33)"},
        {Panel::Addieren, {"5", "6", "7", "-10"}, "5/6 + (7/-10)"},
        {Panel::Multiplizieren, {"-1", "-2", "-3", "-4"}, "-1/-2 · (-3/-4)"},
        {Panel::Dividieren, {"1", "2", " -3", "4"}, "1/2 : ( -3/4)"},
        {Panel::Dividieren, {"1", "2", "3", "4"}, "1/2 : 3/4"},
        {Panel::Addieren, {"1", "2", "-2*3", "4"}, "1/2 + (-2*3)/4"},
        {Panel::Kuerzen, {"-6", "8"}, "Kürze -6/8"},
    };
    for (const Fall& fall : faelle) {
        MeinParserXY_Math::TermEngine engine;
        EXPECT_EQ(aufgabeAlsText(loese({fall.panel, fall.felder}, engine)), fall.text);
    }
}

}  // namespace
