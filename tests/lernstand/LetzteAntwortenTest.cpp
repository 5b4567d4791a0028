#include "lernstand/LetzteAntworten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Eintraege.h"

namespace {

using namespace Lernstand;
using Rechenweg::Panel;

Eintrag antwort(std::vector<std::string> felder, std::vector<std::string> aufgabe = {"6", "8"},
                Panel panel = Panel::Kuerzen, std::string profil = "Lena") {
    Eintrag e = eintrag(Jetzt, panel, {}, std::move(aufgabe));
    e.profil = std::move(profil);
    e.antwort.felder = std::move(felder);
    return e;
}

TEST(LetzteAntwortenTest, DieselbeAntwortZaehltEinmal) {
    LetzteAntworten letzte;
    EXPECT_TRUE(letzte.istNeu(antwort({"3", "4"})));
    letzte.merke(antwort({"3", "4"}));
    EXPECT_FALSE(letzte.istNeu(antwort({"3", "4"})));
}

// Only the answer last recorded for the task counts: going back to an
// earlier one is a new answer.
TEST(LetzteAntwortenTest, NurDieLetzteAntwortZaehlt) {
    LetzteAntworten letzte;
    letzte.merke(antwort({"6", "8"}));
    letzte.merke(antwort({"3", "4"}));
    EXPECT_FALSE(letzte.istNeu(antwort({"3", "4"})));
    EXPECT_TRUE(letzte.istNeu(antwort({"6", "8"})));
}

// What makes the same answer a new one: another pupil, task, panel or
// field text (the texts as typed: "03" is not "3").
TEST(LetzteAntwortenTest, AndereAufgabeOderPersonIstNeu) {
    const LetzteAntworten letzte(std::vector{antwort({"3", "4"})});
    EXPECT_FALSE(letzte.istNeu(antwort({"3", "4"})));
    EXPECT_TRUE(letzte.istNeu(antwort({"3", "4"}, {"6", "8"}, Panel::Kuerzen, "Mia")));
    EXPECT_TRUE(letzte.istNeu(antwort({"3", "4"}, {"9", "12"})));
    EXPECT_TRUE(letzte.istNeu(antwort({"3", "4"}, {"6", "8"}, Panel::BruchZuGemischt)));
    EXPECT_TRUE(letzte.istNeu(antwort({"03", "4"})));
    EXPECT_TRUE(letzte.istNeu(antwort({"3", "4", ""})));
}

}  // namespace
