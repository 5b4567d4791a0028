#include <gtest/gtest.h>

#include "Loesungsfall.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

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

}  // namespace
