#include <gtest/gtest.h>

#include "Loesungsfall.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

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

}  // namespace
