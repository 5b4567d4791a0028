#include <gtest/gtest.h>

#include "Loesungsfall.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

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

}  // namespace
