#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BewertungTest.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

TEST_F(BewertungTest, TextNamesTheMistakeWithTheNumbersOfTheTask) {
    struct Text {
        Panel panel;
        std::vector<std::string> aufgabe;
        std::vector<std::string> antwort;
        std::string text;
    };
    const Text texte[] = {
        {Panel::Addieren,
         {"1", "2", "1", "3"},
         {"2", "5"},
         "Leider falsch. Zähler und Nenner einzeln gerechnet: 1/2 + 1/3 ist nicht 2/5. Bring die "
         "Brüche zuerst auf den Hauptnenner 6."
         " Schau dir den markierten Schritt 2 im Rechenweg an."},
        {Panel::Addieren,
         {"1", "2", "1", "3"},
         {"2", "6"},
         "Leider falsch. Zähler nicht erweitert: 1/2 + 1/3 ist nicht 2/6. Erweitere auch die "
         "Zähler: 1/2 = 3/6 und 1/3 = 2/6."
         " Schau dir den markierten Schritt 5 im Rechenweg an."},
        // The denominators share a factor: the hints name their kgV 12, not
        // their product 24.
        {Panel::Addieren,
         {"1", "4", "1", "6"},
         {"2", "10"},
         "Leider falsch. Zähler und Nenner einzeln gerechnet: 1/4 + 1/6 ist nicht 2/10. Bring "
         "die Brüche zuerst auf den Hauptnenner 12."
         " Schau dir den markierten Schritt 2 im Rechenweg an."},
        {Panel::Addieren,
         {"1", "4", "1", "6"},
         {"2", "12"},
         "Leider falsch. Zähler nicht erweitert: 1/4 + 1/6 ist nicht 2/12. Erweitere auch die "
         "Zähler: 1/4 = 3/12 und 1/6 = 2/12."
         " Schau dir den markierten Schritt 5 im Rechenweg an."},
        {Panel::Addieren, {"1", "2", "1", "3"}, {"5", "6"}, "Richtig! 1/2 + 1/3 = 5/6."},
        {Panel::Subtrahieren,
         {"3", "4", "1", "4"},
         {"2", "0"},
         "Leider falsch. Ein Bruch mit dem Nenner 0 hat keinen Wert; richtig ist 1/2."
         " Schau dir den markierten Schritt 3 im Rechenweg an."},
        {Panel::Addieren,
         {"1", "2", "1", "2"},
         {"2", "4"},
         "Leider falsch. Zähler und Nenner einzeln gerechnet oder Zähler nicht erweitert: 1/2 + "
         "1/2 ist nicht 2/4. Bei gleichen Nennern bleibt der Nenner stehen: 2/2."
         " Schau dir den markierten Schritt 2 im Rechenweg an."},
        {Panel::Addieren,
         {"1", "2", "1", "3"},
         {"10", "12"},
         "Fast richtig: nicht vollständig gekürzt. Du kannst 10/12 noch durch 2 kürzen: 5/6."},
        {Panel::Multiplizieren,
         {"2", "3", "-4", "5"},
         {"-10", "12"},
         "Leider falsch. Über Kreuz multipliziert: 2/3 · (-4/5) ist nicht -10/12. Rechne Zähler "
         "mal Zähler und Nenner mal Nenner: 2 · (-4) = -8 und 3 · 5 = 15."
         " Schau dir den markierten Schritt 2 im Rechenweg an."},
        {Panel::Kuerzen,
         {"4", "8"},
         {"-1", "2"},
         "Leider falsch. Vorzeichenfehler: 4/8 ist nicht -1/2. Achte auf das Vorzeichen. "
         "Richtig ist 1/2."},
        {Panel::Erweitern,
         {"3", "4", "8"},
         {"7"},
         "Leider falsch. Erweiterungszahl addiert statt multipliziert: 3/4 ist nicht 7/8. Die "
         "Erweiterungszahl ist 8 : 4 = 2; mit ihr wird multipliziert, nicht addiert: 3 · 2 = 6."
         " Schau dir den markierten Schritt 2 im Rechenweg an."},
        {Panel::BruchZuGemischt,
         {"11", "4"},
         {"3", "2", "4"},
         "Leider falsch. Ganze Zahl und Rest vertauscht: 11/4 ist nicht 3 2/4. Bei 11 : 4 = 2 "
         "Rest 3 ist 2 die ganze Zahl und der Rest 3 der Zähler."
         " Schau dir den markierten Schritt 3 im Rechenweg an."},
        {Panel::BruchZuGemischt,
         {"11", "4"},
         {"0", "22", "8"},
         "Fast richtig: nicht vollständig gekürzt und als gemischte Zahl noch nicht fertig. Du "
         "kannst 22/8 noch durch 2 kürzen: 11/4. Im Bruch 22/8 steckt noch mindestens ein "
         "Ganzes, richtig ist 2 3/4."
         " Schau dir den markierten Schritt 3 im Rechenweg an."},
        {Panel::Term,
         {"1+2*(3-1)"},
         {"6", "1"},
         "Leider falsch. Punkt vor Strich nicht beachtet oder Klammern nicht beachtet: 1 + 2 · (3 "
         "- "
         "1) ist nicht 6/1. Rechne Punkt vor Strich, also mal und geteilt vor plus und minus. "
         "Rechne zuerst, was in den Klammern steht. Richtig ist 5."
         " Schau dir den markierten Schritt 2 im Rechenweg an."},
        {Panel::Kuerzen,
         {"12", "18"},
         {"2", "5"},
         "Leider falsch. Nenner verrechnet: 12/18 ist nicht 2/5. Mit dem Zähler 2 muss der "
         "Nenner 3 heißen."
         " Schau dir den markierten Schritt 5 im Rechenweg an."},
        {Panel::Kuerzen,
         {"12", "18"},
         {"3", "4"},
         "Leider falsch. 12/18 ist nicht 3/4. Richtig ist 2/3."
         " Schau dir den markierten Schritt 5 im Rechenweg an."},
        {Panel::Kuerzen,
         {"12", "18"},
         {"1", "0"},
         "Leider falsch. Ein Bruch mit dem Nenner 0 hat keinen Wert; richtig ist 2/3."
         " Schau dir den markierten Schritt 5 im Rechenweg an."},
        // A task that rewrites a number is done only in the form it asks for.
        {Panel::Kuerzen,
         {"12", "18"},
         {"12", "18"},
         "Leider falsch. Das ist noch die Aufgabe: 12/18. Teile Zähler und Nenner durch ihren ggT "
         "6. Schau dir den markierten Schritt 5 im Rechenweg an."},
        {Panel::Kuerzen,
         {"0", "5"},
         {"0", "5"},
         "Leider falsch. Das ist noch die Aufgabe: 0/5. Ein Bruch mit dem Zähler 0 ist 0. Schau "
         "dir den markierten Schritt 2 im Rechenweg an."},
        {Panel::Kuerzen,
         {"12", "18"},
         {"24", "36"},
         "Leider falsch. Du hast erweitert statt gekürzt: 12/18 = 24/36. Teile Zähler und Nenner "
         "durch ihren ggT 6. Schau dir den markierten Schritt 5 im Rechenweg an."},
        {Panel::GemischtZuBruch,
         {"-2", "3", "4"},
         {"-2", "3", "4"},
         "Leider falsch. Das ist noch die Aufgabe: -2 3/4. Rechne ganze Zahl mal Nenner plus "
         "Zähler: 2 · 4 + 3 = 11, das Minus bleibt davor. Schau dir den markierten Schritt 2 im "
         "Rechenweg an."},
        {Panel::GemischtZuBruch,
         {"3", "4", "8"},
         {"3", "1", "2"},
         "Leider falsch. 3 1/2 ist eine gemischte Zahl, gesucht ist ein Bruch. Rechne ganze Zahl "
         "mal Nenner plus Zähler: 3 · 8 + 4 = 28. Schau dir den markierten Schritt 2 im Rechenweg "
         "an."},
        {Panel::BruchZuGemischt,
         {"-11", "4"},
         {"", "-11", "4"},
         "Leider falsch. Das ist noch die Aufgabe: -11/4. Teile den Zähler durch den Nenner: 11 : "
         "4 = 2 Rest 3, das Minus kommt vor die ganze Zahl. Schau dir den markierten Schritt 3 im "
         "Rechenweg an."},
        // A minus too many.
        {Panel::BruchZuGemischt,
         {"-11", "4"},
         {"-2", "-3", "4"},
         "Fast richtig: das Minus steht nur vor der ganzen Zahl: -2 3/4."},
        {Panel::Kuerzen,
         {"4", "6"},
         {"-2", "-3"},
         "Fast richtig: Minus durch Minus ist Plus: 2/3."},
        {Panel::Kuerzen,
         {"4", "8"},
         {"-2", "-4"},
         "Fast richtig: nicht vollständig gekürzt und Minus in Zähler und Nenner. Du kannst -2/-4 "
         "noch durch 2 kürzen: -1/-2. Minus durch Minus ist Plus: 2/4."
         " Schau dir den markierten Schritt 5 im Rechenweg an."},
        // The mistake the pupil made, named.
        {Panel::Addieren,
         {"5", "6", "7", "-10"},
         {"23", "15"},
         "Leider falsch. Vorzeichen nicht beachtet: 7/(-10) = -7/10. 5/6 + (7/-10) ist nicht "
         "23/15. Schau dir den markierten Schritt 2 im Rechenweg an."},
        {Panel::Dividieren,
         {"2", "3", "-4", "5"},
         {"5", "6"},
         "Leider falsch. Vorzeichen nicht beachtet: -4/5 ist negativ. 2/3 : (-4/5) ist nicht 5/6."
         " Schau dir den markierten Schritt 4 im Rechenweg an."},
        {Panel::Multiplizieren,
         {"2", "3", "4", "5"},
         {"22", "15"},
         "Leider falsch. Addiert statt multipliziert: 2/3 · 4/5 ist nicht 22/15. 22/15 ist die "
         "Summe. Rechne Zähler mal Zähler und Nenner mal Nenner: 2 · 4 = 8 und 3 · 5 = 15. Schau "
         "dir den markierten Schritt 2 im Rechenweg an."},
        {Panel::Addieren,
         {"1", "2", "1", "3"},
         {"1", "6"},
         "Leider falsch. Multipliziert statt addiert: 1/2 + 1/3 ist nicht 1/6. 1/6 ist das "
         "Produkt. Bring die Brüche zuerst auf den Hauptnenner 6. Schau dir den markierten Schritt "
         "2 im Rechenweg an."},
        {Panel::Dividieren,
         {"2", "3", "4", "5"},
         {"-2", "15"},
         "Leider falsch. Subtrahiert statt dividiert: 2/3 : 4/5 ist nicht -2/15. -2/15 ist die "
         "Differenz. Multipliziere mit dem Kehrwert des zweiten Bruchs: 2/3 · 5/4. Schau dir den "
         "markierten Schritt 2 im Rechenweg an."},
        {Panel::Subtrahieren,
         {"1", "2", "1", "3"},
         {"3", "2"},
         "Leider falsch. Dividiert statt subtrahiert: 1/2 - 1/3 ist nicht 3/2. 3/2 ist der "
         "Quotient. Bring die Brüche zuerst auf den Hauptnenner 6. Schau dir den markierten "
         "Schritt 2 im Rechenweg an."},
        // A whole result is named, not "Mit dem Nenner 1 muss der Zähler 5 heißen".
        {Panel::Term,
         {"2*3-1"},
         {"6", "1"},
         "Leider falsch. Zähler verrechnet: 2 · 3 - 1 ist nicht 6/1. Richtig ist 5. Schau dir den "
         "markierten Schritt 3 im Rechenweg an."},
        {Panel::Erweitern,
         {"2", "2", "4"},
         {"3"},
         "Leider falsch. Zähler verrechnet: 2/2 ist nicht 3/4. Mit dem Nenner 4 muss der Zähler 4 "
         "heißen. Schau dir den markierten Schritt 3 im Rechenweg an."},
        {Panel::Kuerzen,
         {"6", "3"},
         {"3", "1"},
         "Leider falsch. Zähler verrechnet: 6/3 ist nicht 3/1. Richtig ist 2. Schau dir den "
         "markierten Schritt 5 im Rechenweg an."},
    };
    for (const Text& fall : texte) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(pruefe(fall.panel, fall.aufgabe, fall.antwort).text, fall.text);
    }
}

}  // namespace
