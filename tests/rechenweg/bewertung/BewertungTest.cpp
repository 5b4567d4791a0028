#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Loeser.h"

namespace {

using namespace Rechenweg;
using Labels = std::vector<std::string>;

struct Fall {
    std::vector<std::string> aufgabe;
    std::vector<std::string> antwort;
    Urteil urteil;
    Labels fehlerbilder;
};

std::string beschreibung(Panel panel, const Fall& fall) {
    std::string text = "Panel " + std::to_string(static_cast<int>(panel)) + ":";
    for (const std::string& feld : fall.aufgabe) text += " " + feld;
    text += " ->";
    for (const std::string& feld : fall.antwort) text += " " + feld;
    return text;
}

class BewertungTest : public ::testing::Test {
protected:
    // A fraction answer of two fields leaves the whole number empty.
    Bewertung pruefe(Panel panel, const std::vector<std::string>& aufgabe,
                     std::vector<std::string> antwort) {
        loesung_ = loese({panel, aufgabe}, engine_);
        if (panel != Panel::Erweitern && antwort.size() == 2) antwort.insert(antwort.begin(), "");
        return bewerte(loesung_, {antwort}, engine_);
    }

    void pruefeTabelle(Panel panel, const std::vector<Fall>& faelle) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(beschreibung(panel, fall));
            const Bewertung bewertung = pruefe(panel, fall.aufgabe, fall.antwort);
            EXPECT_EQ(bewertung.urteil, fall.urteil) << bewertung.text;
            EXPECT_EQ(bewertung.fehlerbilder, fall.fehlerbilder) << bewertung.text;
        }
    }

    // The sentence of the step the judgement points at.
    std::string schrittSatz(const Bewertung& bewertung) const {
        if (bewertung.schritt < 0) return {};
        return loesung_.schritte.at(static_cast<std::size_t>(bewertung.schritt)).satz;
    }

    MeinParserXY_Math::TermEngine engine_;
    Loesung loesung_;
};

constexpr Urteil R = Urteil::Richtig;
constexpr Urteil Fast = Urteil::FastRichtig;
constexpr Urteil F = Urteil::Falsch;
constexpr Urteil Offen = Urteil::Eingabefehler;

const std::string NichtGekuerzt = "nicht vollständig gekürzt";
const std::string Vorzeichen = "Vorzeichenfehler";
const std::string Kehrwert = "Kehrwert statt des Ergebnisses";
const std::string ZaehlerVerrechnet = "Zähler verrechnet";
const std::string NennerVerrechnet = "Nenner verrechnet";
const std::string Abgeschrieben = "Aufgabe abgeschrieben";
const std::string MinusDurchMinus = "Minus in Zähler und Nenner";
const std::string MinusImBruch = "Minus im Bruch der gemischten Zahl";
const std::string MinusNichtBeachtet = "Vorzeichen nicht beachtet";

TEST_F(BewertungTest, Kuerzen) {
    pruefeTabelle(Panel::Kuerzen,
                  {
                      {{"4", "8"}, {"1", "2"}, R, {}},
                      {{"-4", "8"}, {"1", "-2"}, R, {}},
                      {{"6", "-12"}, {"1", "-2"}, R, {}},
                      {{"6", "12"}, {" +1 ", "2"}, R, {}},
                      {{"0", "5"}, {"0", "1"}, R, {}},
                      {{"0", "5"}, {"0", "", ""}, R, {}},
                      {{"3", "3"}, {"1", "", ""}, R, {}},
                      // Already in lowest terms: given back, it is reduced.
                      {{"3", "-4"}, {"3", "-4"}, R, {}},
                      // A numerator alone is no answer yet.
                      {{"0", "5"}, {"0", ""}, Offen, {}},
                      {{"3", "3"}, {"1", ""}, Offen, {}},
                      {{"4", "8"}, {"2", "4"}, Fast, {NichtGekuerzt}},
                      {{"0", "5"}, {"0", "7"}, Fast, {NichtGekuerzt}},
                      {{"4", "8"}, {"-1", "-2"}, Fast, {MinusDurchMinus}},
                      {{"4", "8"}, {"-2", "-4"}, Fast, {NichtGekuerzt, MinusDurchMinus}},
                      // The right value, but not the form asked for.
                      {{"12", "18"}, {"12", "18"}, F, {Abgeschrieben}},
                      {{"0", "5"}, {"0", "5"}, F, {Abgeschrieben}},
                      {{"12", "18"}, {"24", "36"}, F, {"erweitert statt gekürzt"}},
                      {{"2", "3"}, {"4", "6"}, F, {"erweitert statt gekürzt"}},
                      {{"4", "8"}, {"-1", "2"}, F, {Vorzeichen}},
                      {{"4", "8"}, {"1", "8"}, F, {"nur den Zähler gekürzt"}},
                      {{"4", "8"}, {"4", "2"}, F, {Kehrwert, "nur den Nenner gekürzt"}},
                      {{"12", "18"}, {"5", "3"}, F, {ZaehlerVerrechnet}},
                      // 4/9 is 2/3 with the denominator 9, but 2/3 is written with 3.
                      {{"12", "18"}, {"4", "9"}, F, {}},
                      {{"12", "18"}, {"2", "5"}, F, {NennerVerrechnet}},
                      {{"12", "18"}, {"1", "2", "3"}, F, {}},
                      {{"12", "18"}, {"3", "4"}, F, {}},
                      {{"12", "18"}, {"1", "0"}, F, {}},
                  });
}

TEST_F(BewertungTest, Erweitern) {
    pruefeTabelle(Panel::Erweitern,
                  {
                      {{"3", "4", "8"}, {"6"}, R, {}},
                      {{"3", "-4", "8"}, {"-6"}, R, {}},
                      {{"0", "4", "8"}, {"0"}, R, {}},
                      // Adding 2 to both happens to give the right numerator.
                      {{"2", "2", "4"}, {"4"}, R, {}},
                      {{"3", "4", "8"}, {"-6"}, F, {Vorzeichen}},
                      {{"2", "4", "8"}, {"16"}, F, {Kehrwert}},
                      {{"3", "4", "8"}, {"3"}, F, {"nur den Nenner erweitert"}},
                      {{"3", "4", "8"}, {"7"}, F, {"Erweiterungszahl addiert statt multipliziert"}},
                      {{"3", "-4", "4"}, {"3"}, F, {Vorzeichen, "nur den Nenner erweitert"}},
                      {{"3", "4", "8"}, {"5"}, F, {ZaehlerVerrechnet}},
                  });
}

TEST_F(BewertungTest, GemischtZuBruch) {
    const std::string NichtMalNenner = "ganze Zahl nicht mit dem Nenner multipliziert";
    const std::string MitZaehler = "mit dem Zähler statt dem Nenner multipliziert";
    pruefeTabelle(Panel::GemischtZuBruch,
                  {
                      {{"2", "3", "4"}, {"11", "4"}, R, {}},
                      {{"-1", "1", "2"}, {"-3", "2"}, R, {}},
                      {{"1", "-1", "2"}, {"3", "2"}, R, {}},
                      {{"0", "0", "5"}, {"0", "1"}, R, {}},
                      {{"2", "4", "4"}, {"3", "", ""}, R, {}},
                      // Without the whole part, forgetting to multiply it changes nothing.
                      {{"0", "3", "4"}, {"3", "4"}, R, {}},
                      {{"0", "3", "4"}, {"0", "3", "4"}, R, {}},
                      {{"2", "3", "4"}, {"22", "8"}, Fast, {NichtGekuerzt}},
                      {{"0", "0", "5"}, {"0", "5"}, Fast, {NichtGekuerzt}},
                      {{"-2", "3", "4"}, {"-2", "3", "4"}, F, {Abgeschrieben}},
                      {{"3", "4", "8"}, {"3", "1", "2"}, F, {"gemischte Zahl statt Bruch"}},
                      {{"3", "4", "8"}, {"-3", "-1", "2"}, F, {Vorzeichen}},
                      {{"2", "3", "4"}, {"-11", "4"}, F, {Vorzeichen}},
                      {{"2", "3", "4"}, {"4", "11"}, F, {Kehrwert}},
                      {{"2", "3", "4"}, {"5", "4"}, F, {NichtMalNenner}},
                      {{"2", "3", "4"}, {"10", "4"}, F, {MitZaehler}},
                      {{"-2", "3", "4"}, {"-5", "4"}, F, {NichtMalNenner}},
                      {{"-2", "3", "4"}, {"-10", "4"}, F, {MitZaehler}},
                      {{"2", "3", "4"}, {"12", "4"}, F, {ZaehlerVerrechnet}},
                  });
}

TEST_F(BewertungTest, BruchZuGemischt) {
    const std::string NichtFertig = "als gemischte Zahl noch nicht fertig";
    pruefeTabelle(Panel::BruchZuGemischt,
                  {
                      {{"11", "4"}, {"2", "3", "4"}, R, {}},
                      {{"-11", "4"}, {"-2", "3", "4"}, R, {}},
                      {{"6", "3"}, {"2", "0", "1"}, R, {}},
                      {{"6", "3"}, {"2", "", ""}, R, {}},
                      {{"1", "3"}, {"", "1", "3"}, R, {}},
                      {{"0", "5"}, {"0", "0", "1"}, R, {}},
                      {{"8", "4"}, {"2", "0", "4"}, Fast, {NichtGekuerzt}},
                      {{"11", "4"}, {"1", "7", "4"}, Fast, {NichtFertig}},
                      {{"11", "4"}, {"2", "6", "8"}, Fast, {NichtGekuerzt}},
                      {{"11", "4"}, {"0", "22", "8"}, Fast, {NichtGekuerzt, NichtFertig}},
                      {{"8", "4"}, {"1", "1", "1"}, Fast, {NichtFertig}},
                      {{"8", "4"}, {"1", "4", "4"}, Fast, {NichtGekuerzt, NichtFertig}},
                      {{"-7", "2"}, {"-3", "-1", "2"}, Fast, {MinusImBruch}},
                      {{"-7", "2"}, {"-3", "1", "-2"}, Fast, {MinusImBruch}},
                      {{"11", "4"}, {"2", "-3", "4"}, Fast, {MinusImBruch}},
                      {{"-7", "2"}, {"-3", "-1", "-2"}, Fast, {MinusDurchMinus}},
                      {{"11", "4"}, {"", "11", "4"}, F, {Abgeschrieben}},
                      {{"2", "6"}, {"0", "2", "6"}, F, {Abgeschrieben}},
                      {{"0", "5"}, {"", "0", "5"}, F, {Abgeschrieben}},
                      {{"11", "4"}, {"-2", "-3", "4"}, F, {Vorzeichen}},
                      {{"11", "4"}, {"3", "2", "4"}, F, {"ganze Zahl und Rest vertauscht"}},
                      {{"11", "4"}, {"2", "1", "4"}, F, {}},
                      {{"11", "4"}, {"2", "3", "5"}, F, {}},
                      {{"11", "4"}, {"2", "3", "0"}, F, {}},
                  });
}

TEST_F(BewertungTest, Addieren) {
    const std::string Einzeln = "Zähler und Nenner einzeln gerechnet";
    const std::string NichtErweitert = "Zähler nicht erweitert";
    pruefeTabelle(Panel::Addieren,
                  {
                      {{"1", "2", "1", "3"}, {"5", "6"}, R, {}},
                      {{"1", "-2", "1", "3"}, {"1", "-6"}, R, {}},
                      {{"1", "-2", "1", "3"}, {"-1", "6"}, R, {}},
                      {{"1", "2", "-1", "2"}, {"0", "1"}, R, {}},
                      {{"1", "2", "3", "4"}, {"1", "1", "4"}, R, {}},
                      {{"1", "2", "3", "4"}, {"5", "4"}, R, {}},
                      // Equal denominators: leaving the numerators as they are is right.
                      {{"1", "4", "2", "4"}, {"3", "4"}, R, {}},
                      {{"1", "2", "1", "3"}, {"10", "12"}, Fast, {NichtGekuerzt}},
                      {{"1", "-2", "1", "3"}, {"-1", "-6"}, F, {Vorzeichen}},
                      {{"1", "2", "1", "3"}, {"6", "5"}, F, {Kehrwert}},
                      {{"1", "2", "1", "3"}, {"2", "5"}, F, {Einzeln}},
                      {{"1", "2", "1", "3"}, {"2", "6"}, F, {NichtErweitert}},
                      {{"1", "2", "1", "3"}, {"2", "3"}, F, {NichtErweitert}},
                      {{"1", "2", "1", "2"}, {"2", "4"}, F, {Einzeln, NichtErweitert}},
                      {{"1", "2", "1", "3"}, {"7", "6"}, F, {ZaehlerVerrechnet}},
                      {{"1", "2", "1", "3"}, {"5", "7"}, F, {NennerVerrechnet}},
                      {{"1", "2", "1", "3"}, {"7", "9"}, F, {}},
                      {{"1", "2", "1", "3"}, {"1", "6"}, F, {"multipliziert statt addiert"}},
                      {{"5", "6", "7", "-10"}, {"23", "15"}, F, {MinusNichtBeachtet}},
                      {{"-5", "6", "7", "10"}, {"23", "15"}, F, {MinusNichtBeachtet}},
                      // Both minus signs left out turn the sign of the sum: that is named.
                      {{"-1", "2", "-1", "3"}, {"5", "6"}, F, {MinusNichtBeachtet}},
                  });
}

TEST_F(BewertungTest, Subtrahieren) {
    pruefeTabelle(Panel::Subtrahieren,
                  {
                      {{"1", "2", "1", "3"}, {"1", "6"}, R, {}},
                      {{"1", "2", "1", "2"}, {"0", "5"}, R, {}},
                      {{"3", "4", "1", "4"}, {"2", "4"}, Fast, {NichtGekuerzt}},
                      {{"1", "2", "1", "3"}, {"-1", "6"}, F, {Vorzeichen}},
                      {{"1", "2", "1", "3"},
                       {"0", "-1"},
                       F,
                       {"Zähler und Nenner einzeln gerechnet", "Zähler nicht erweitert"}},
                      {{"1", "2", "1", "3"}, {"2", "6"}, F, {ZaehlerVerrechnet}},
                      {{"1", "2", "1", "3"}, {"1", "1"}, F, {NennerVerrechnet}},
                      {{"1", "2", "1", "3"}, {"3", "2"}, F, {"dividiert statt subtrahiert"}},
                      {{"1", "2", "-1", "3"}, {"1", "6"}, F, {MinusNichtBeachtet}},
                  });
}

TEST_F(BewertungTest, Multiplizieren) {
    const std::string Kreuz = "über Kreuz multipliziert";
    const std::string NennerNicht = "Nenner nicht multipliziert";
    pruefeTabelle(Panel::Multiplizieren,
                  {
                      {{"2", "3", "4", "5"}, {"8", "15"}, R, {}},
                      {{"-2", "3", "4", "5"}, {"8", "-15"}, R, {}},
                      {{"0", "3", "4", "5"}, {"0", "1"}, R, {}},
                      // Multiplying crosswise by 5/5 gives the same value.
                      {{"2", "3", "5", "5"}, {"2", "3"}, R, {}},
                      {{"2", "3", "3", "4"}, {"6", "12"}, Fast, {NichtGekuerzt}},
                      {{"2", "3", "4", "5"}, {"15", "8"}, F, {Kehrwert}},
                      {{"2", "3", "4", "5"}, {"10", "12"}, F, {Kreuz}},
                      {{"2", "3", "4", "5"}, {"8", "3"}, F, {NennerNicht}},
                      {{"2", "3", "4", "5"}, {"8", "5"}, F, {NennerNicht}},
                      {{"2", "2", "3", "5"}, {"5", "3"}, F, {Kehrwert, Kreuz}},
                      {{"2", "3", "4", "5"}, {"22", "15"}, F, {"addiert statt multipliziert"}},
                      // Leaving out a factor's minus only turns the sign: that is named.
                      {{"-2", "3", "4", "5"}, {"8", "15"}, F, {MinusNichtBeachtet}},
                  });
}

TEST_F(BewertungTest, Dividieren) {
    pruefeTabelle(
        Panel::Dividieren,
        {
            {{"2", "3", "4", "5"}, {"5", "6"}, R, {}},
            {{"2", "3", "-4", "5"}, {"-5", "6"}, R, {}},
            // Without the reciprocal of 5/5 the value stays the same.
            {{"2", "3", "5", "5"}, {"2", "3"}, R, {}},
            {{"2", "3", "4", "5"}, {"10", "12"}, Fast, {NichtGekuerzt}},
            {{"2", "3", "-4", "5"}, {"5", "6"}, F, {MinusNichtBeachtet}},
            {{"2", "3", "4", "5"}, {"-2", "15"}, F, {"subtrahiert statt dividiert"}},
            {{"2", "3", "4", "5"}, {"8", "15"}, F, {"ohne Kehrwert gerechnet"}},
            {{"2", "3", "4", "5"}, {"12", "10"}, F, {Kehrwert, "Kehrwert vom falschen Bruch"}},
            {{"2", "3", "4", "5"}, {"5", "7"}, F, {NennerVerrechnet}},
        });
}

TEST_F(BewertungTest, Term) {
    const std::string PunktVorStrich = "Punkt vor Strich nicht beachtet";
    const std::string Klammern = "Klammern nicht beachtet";
    pruefeTabelle(Panel::Term,
                  {
                      {{"1+2*3"}, {"7", "1"}, R, {}},
                      {{"x+1"}, {"1", "1"}, R, {}},
                      {{"1/3+1/6"}, {"-1", "-2"}, Fast, {MinusDurchMinus}},
                      {{"2/4"}, {"2", "4"}, Fast, {NichtGekuerzt}},
                      {{"1-2*3"}, {"5", "1"}, F, {Vorzeichen}},
                      {{"1+2*3"}, {"9", "1"}, F, {PunktVorStrich}},
                      {{"ABS(-3)+2*2"}, {"10", "1"}, F, {PunktVorStrich}},
                      {{"0x10-2*3"}, {"42", "1"}, F, {PunktVorStrich}},
                      {{"(1+2)*3"}, {"7", "1"}, F, {Klammern}},
                      {{"-(1+2)*3"}, {"5", "1"}, F, {Klammern}},
                      {{"1+2*(3-1)"}, {"6", "1"}, F, {PunktVorStrich, Klammern}},
                      {{"1+2*3"}, {"8", "1"}, F, {ZaehlerVerrechnet}},
                      {{"1/2+1/3*3"}, {"5", "2"}, F, {PunktVorStrich}},
                      // Strictly from the left the value leaves every reach: no pattern.
                      {{"1+x*2147483647*2147483647*2147483647*2147483647*2147483647"},
                       {"2", "1"},
                       F,
                       {ZaehlerVerrechnet}},
                  });
}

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

TEST_F(BewertungTest, PointsAtTheStepWhereTheWayLeftTheRightOne) {
    struct Abzweig {
        Panel panel;
        std::vector<std::string> aufgabe;
        std::vector<std::string> antwort;
        Schrittart art;
    };
    const Abzweig faelle[] = {
        {Panel::Addieren, {"1", "2", "1", "3"}, {"2", "5"}, Schrittart::Hauptnenner},
        {Panel::Addieren, {"1", "2", "1", "3"}, {"7", "6"}, Schrittart::Zusammenfassen},
        {Panel::Multiplizieren, {"2", "3", "4", "5"}, {"10", "12"}, Schrittart::Multiplizieren},
        {Panel::Dividieren, {"2", "3", "4", "5"}, {"8", "15"}, Schrittart::Kehrwert},
        {Panel::Kuerzen, {"4", "8"}, {"1", "8"}, Schrittart::Kuerzen},
        {Panel::Erweitern, {"3", "4", "8"}, {"7"}, Schrittart::Erweiterungszahl},
        {Panel::GemischtZuBruch, {"2", "3", "4"}, {"5", "4"}, Schrittart::Umwandeln},
        {Panel::BruchZuGemischt, {"11", "4"}, {"1", "7", "4"}, Schrittart::Umwandeln},
        {Panel::Multiplizieren, {"2", "3", "3", "4"}, {"6", "12"}, Schrittart::Kreuzkuerzen},
        {Panel::Kuerzen, {"12", "18"}, {"4", "6"}, Schrittart::Kuerzen},
        // No pattern: the step that forms the result.
        {Panel::Addieren, {"1", "2", "1", "3"}, {"7", "9"}, Schrittart::Zusammenfassen},
        {Panel::Term, {"1+2*3"}, {"9", "1"}, Schrittart::Termschritt},
        {Panel::Term, {"1+2*3"}, {"8", "1"}, Schrittart::Termschritt},
        {Panel::Addieren, {"5", "6", "7", "-10"}, {"23", "15"}, Schrittart::Vorzeichen},
        {Panel::Multiplizieren, {"2", "3", "4", "5"}, {"22", "15"}, Schrittart::Multiplizieren},
        {Panel::Addieren, {"1", "2", "1", "3"}, {"1", "6"}, Schrittart::Hauptnenner},
        {Panel::Dividieren, {"2", "3", "4", "5"}, {"-2", "15"}, Schrittart::Kehrwert},
        {Panel::Kuerzen, {"12", "18"}, {"12", "18"}, Schrittart::Kuerzen},
        {Panel::Kuerzen, {"12", "18"}, {"24", "36"}, Schrittart::Kuerzen},
        {Panel::GemischtZuBruch, {"3", "4", "8"}, {"3", "1", "2"}, Schrittart::Umwandeln},
        {Panel::BruchZuGemischt, {"11", "4"}, {"", "11", "4"}, Schrittart::Umwandeln},
        // Kehrwert has no step of its own; the second pattern names one.
        {Panel::Kuerzen, {"4", "8"}, {"4", "2"}, Schrittart::Kuerzen},
    };
    for (const Abzweig& fall : faelle) {
        SCOPED_TRACE(beschreibung(fall.panel, {fall.aufgabe, fall.antwort, F, {}}));
        const Bewertung bewertung = pruefe(fall.panel, fall.aufgabe, fall.antwort);
        ASSERT_GE(bewertung.schritt, 0) << bewertung.text;
        EXPECT_EQ(loesung_.schritte.at(static_cast<std::size_t>(bewertung.schritt)).art, fall.art)
            << schrittSatz(bewertung);
    }
}

// Only the last addition of 1/2 + 19/126 = 41/63 went wrong in 40/63: the
// verdict marks that step, not the first one in parentheses; an answer no
// slip in the last operation gives marks no step at all.
TEST_F(BewertungTest, TermVerdictMarksOnlyAStepTheAnswerTouches) {
    const std::vector<std::string> aufgabe{"1/2+1/3*(4-5/6)/7"};
    const Bewertung verrechnet = pruefe(Panel::Term, aufgabe, {"40", "63"});
    EXPECT_EQ(verrechnet.fehlerbilder, Labels{ZaehlerVerrechnet});
    ASSERT_GE(verrechnet.schritt, 0);
    EXPECT_EQ(static_cast<std::size_t>(verrechnet.schritt), loesung_.schritte.size() - 1);
    EXPECT_EQ(schrittSatz(verrechnet).rfind("Ausrechnen", 0), 0u) << schrittSatz(verrechnet);
    EXPECT_EQ(pruefe(Panel::Term, aufgabe, {"1", "5"}).schritt, -1);
    EXPECT_EQ(pruefe(Panel::Term, aufgabe, {"1", "0"}).schritt, -1);
}

TEST_F(BewertungTest, RightAnswersPointAtNoStep) {
    EXPECT_EQ(pruefe(Panel::Addieren, {"1", "2", "1", "3"}, {"5", "6"}).schritt, -1);
    EXPECT_EQ(pruefe(Panel::Term, {"1+2*3"}, {"7", "1"}).schritt, -1);
}

// An answer field holds one whole number: nothing is judged that was not
// read as exactly the numbers typed.
TEST_F(BewertungTest, AnswerFieldHoldsOneWholeNumber) {
    struct Eingabe {
        std::vector<std::string> antwort;
        int feld;
        std::int32_t position;
        std::string text;
    };
    const Eingabe faelle[] = {
        {{"", "5/2", "3"}, 1, 2, "Im Feld Zähler steht „/“ – hier gehört nur eine ganze Zahl hin."},
        {{"", "X+2", "3"}, 1, 1, "Im Feld Zähler steht „X“ – hier gehört nur eine ganze Zahl hin."},
        {{"", "2,5", "3"}, 1, 2, "Im Feld Zähler steht „,“ – hier gehört nur eine ganze Zahl hin."},
        {{"", "2", "3·1"}, 2, 2, "Im Feld Nenner steht „·“ – hier gehört nur eine ganze Zahl hin."},
        {{"1½", "2", "3"},
         0,
         2,
         "Im Feld ganze Zahl steht „½“ – hier gehört nur eine ganze Zahl hin."},
        {{"", "1 2", "3"},
         1,
         2,
         "Im Feld Zähler steht ein Leerzeichen in der Zahl – hier gehört nur eine ganze Zahl "
         "hin."},
        {{"", "-", "3"},
         1,
         1,
         "Im Feld Zähler steht nur ein Vorzeichen – hier gehört eine ganze Zahl hin."},
        {{"", "2147483649", "3"},
         1,
         0,
         "Die Zahl im Feld Zähler ist zu groß – erlaubt ist höchstens 2147483648."},
        {{"", "-99999999999999999999999", "3"},
         1,
         0,
         "Die Zahl im Feld Zähler ist zu klein – erlaubt ist mindestens -2147483648."},
        {{"", "", "3"}, 1, 0, "Im Feld Zähler fehlt die Zahl."},
        {{"", "5", ""}, 2, 0, "Trag auch den Nenner ein."},
        {{"6", "5", " "}, 2, 0, "Trag auch den Nenner ein."},
        {{" ", "", ""}, 1, 0, "Trag dein Ergebnis ein."},
    };
    for (const Eingabe& fall : faelle) {
        SCOPED_TRACE(fall.text);
        const Bewertung bewertung = pruefe(Panel::Kuerzen, {"12", "18"}, fall.antwort);
        EXPECT_EQ(bewertung.urteil, Urteil::Eingabefehler);
        EXPECT_EQ(bewertung.feld, fall.feld);
        EXPECT_EQ(bewertung.position, fall.position);
        EXPECT_EQ(bewertung.text, fall.text);
        EXPECT_TRUE(bewertung.fehlerbilder.empty());
    }
    EXPECT_EQ(pruefe(Panel::Erweitern, {"3", "4", "8"}, {""}).text, "Trag dein Ergebnis ein.");
    EXPECT_EQ(pruefe(Panel::Erweitern, {"3", "4", "8"}, {"2*3"}).urteil, Urteil::Eingabefehler);
    // Blanks around the number, a plus sign and the typographic minus are read.
    EXPECT_EQ(pruefe(Panel::Kuerzen, {"-12", "18"},
                     {"",
                      " \xE2\x88\x92"
                      "2 ",
                      "+3"})
                  .urteil,
              Urteil::Richtig);
}

TEST_F(BewertungTest, TaskWithoutResultCannotBeChecked) {
    struct Fall {
        Panel panel;
        std::vector<std::string> felder;
        std::string grund;  // after "Nicht prüfbar: Die Aufgabe hat kein Ergebnis. "
    };
    const std::vector<Fall> aufgaben = {
        {Panel::Kuerzen, {"1", "0"}, "Ein Nenner ist 0, durch 0 kann man nicht teilen."},
        {Panel::Erweitern,
         {"3", "4", "6"},
         "Der neue Nenner ist kein Vielfaches des alten Nenners."},
        {Panel::Dividieren, {"1", "2", "0", "3"}, "Durch 0 kann man nicht teilen."},
        {Panel::Term, {"1+"}, "Am Ende fehlt noch eine Zahl"},
        {Panel::Term, {"1/0"}, "Der Term hat keinen Wert (Division durch Null)."},
        {Panel::Multiplizieren,
         {"65536", "1", "65536", "1"},
         "Das Ergebnis passt nicht in den Zahlenbereich."},
    };
    for (const auto& [panel, felder, grund] : aufgaben) {
        SCOPED_TRACE(felder.front());
        // Even an unreadable answer is not looked at.
        const Bewertung bewertung = pruefe(panel, felder, {"1+", "1"});
        ASSERT_FALSE(loesung_.hatErgebnis);
        EXPECT_EQ(bewertung.urteil, Urteil::NichtPruefbar);
        EXPECT_FALSE(bewertung.grund.empty());
        EXPECT_EQ(bewertung.grund, loesung_.grund);
        EXPECT_EQ(bewertung.text, "Nicht prüfbar: Die Aufgabe hat kein Ergebnis. " + grund);
    }
}

TEST_F(BewertungTest, WidestValuesStayExact) {
    pruefeTabelle(
        Panel::Multiplizieren,
        {
            {{"-2147483648", "2147483647", "2147483647", "-2147483648"}, {"1", "1"}, R, {}},
            {{"-2147483648", "2147483647", "2147483647", "-2147483648"},
             {"-1", "1"},
             F,
             {MinusNichtBeachtet}},
            {{"2147483647", "1", "1", "2147483647"},
             {"2147483647", "2147483647"},
             Fast,
             {NichtGekuerzt}},
        });
    // With its sign in front, a result reaches 2147483648.
    EXPECT_EQ(pruefe(Panel::Term, {"-2147483648/-1"}, {"2147483648", "", ""}).urteil,
              Urteil::Richtig);
    EXPECT_EQ(pruefe(Panel::Kuerzen, {"1", "-2147483648"}, {"", "-1", "2147483648"}).urteil,
              Urteil::Richtig);
    const std::vector<std::string> summe = {"-2147483648", "2147483647", "2147483647",
                                            "2147483647"};
    pruefeTabelle(Panel::Addieren, {
                                       {summe, {"-1", "2147483647"}, R, {}},
                                       {summe, {"1", "2147483647"}, F, {Vorzeichen}},
                                       {summe, {"-2147483647", "1"}, F, {Kehrwert}},
                                   });
}

TEST(Antwortfelder, FollowThePanelsResultFields) {
    EXPECT_EQ(antwortfelder(Panel::Erweitern), (Labels{"Zähler"}));
    EXPECT_EQ(antwortfelder(Panel::BruchZuGemischt), (Labels{"ganze Zahl", "Zähler", "Nenner"}));
    EXPECT_EQ(antwortfelder(Panel::Term), (Labels{"ganze Zahl", "Zähler", "Nenner"}));
    EXPECT_EQ(antwortfelder(Panel::Kuerzen), (Labels{"ganze Zahl", "Zähler", "Nenner"}));
}

}  // namespace

namespace {

std::string alsText(const std::optional<Rechenweg::Bruch>& bruch) {
    if (!bruch) return "-";
    return std::to_string(static_cast<long long>(bruch->z)) + "/" +
           std::to_string(static_cast<long long>(bruch->n));
}

// A wrong answer carries both values for the picture, each as written, the
// sign in front; a right one carries none.
TEST_F(BewertungTest, FalscheAntwortBringtBeideWerteMit) {
    struct Wertefall {
        Panel panel;
        std::vector<std::string> aufgabe;
        std::vector<std::string> antwort;
        std::string richtig;
        std::string schueler;
    };
    const std::vector<Wertefall> faelle = {
        {Panel::Addieren, {"1", "2", "1", "3"}, {"2", "5"}, "5/6", "2/5"},
        {Panel::Addieren, {"1", "2", "1", "3"}, {"4", "10"}, "5/6", "4/10"},
        {Panel::Erweitern, {"3", "4", "20"}, {"14"}, "15/20", "14/20"},
        {Panel::Kuerzen, {"6", "-4"}, {"3", "2"}, "-3/2", "3/2"},
        {Panel::BruchZuGemischt, {"-11", "4"}, {"-2", "1", "4"}, "-11/4", "-9/4"},
        {Panel::Subtrahieren, {"1", "4", "3", "4"}, {"1", "-2"}, "-", "-"},
        {Panel::Addieren, {"1", "2", "1", "3"}, {"5", "6"}, "-", "-"},
    };
    for (const Wertefall& fall : faelle) {
        SCOPED_TRACE(fall.richtig + " / " + fall.schueler);
        const Bewertung bewertung = pruefe(fall.panel, fall.aufgabe, fall.antwort);
        EXPECT_EQ(alsText(bewertung.richtigerBruch), fall.richtig) << bewertung.text;
        EXPECT_EQ(alsText(bewertung.schuelerBruch), fall.schueler) << bewertung.text;
    }
}

}  // namespace
