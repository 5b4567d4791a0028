#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "blatt/Aufgabenblatt.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace {

using namespace Blatt;
using Rechenweg::Panel;

// A sheet of Kürzen tasks 1/2, 2/4, … as numbered.
Aufgabenblatt nummeriert(int anzahl) {
    Aufgabenblatt blatt;
    for (int i = 1; i <= anzahl; ++i)
        blatt.fuegeHinzu({Panel::Kuerzen, {std::to_string(i), std::to_string(2 * i)}});
    return blatt;
}

std::vector<std::string> reihenfolge(const Aufgabenblatt& blatt) {
    std::vector<std::string> zaehler;
    for (const Aufgabenzeile& zeile : blatt.zeilen()) zaehler.push_back(zeile.aufgabe.felder[0]);
    return zaehler;
}

TEST(AufgabenblattTest, VerschiebenSetztDieZeileAnDieZielstelle) {
    struct Fall {
        std::size_t von, nach;
        std::vector<std::string> ergebnis;
    };
    const Fall faelle[] = {
        {0, 3, {"2", "3", "4", "1"}}, {3, 0, {"4", "1", "2", "3"}}, {1, 2, {"1", "3", "2", "4"}},
        {2, 1, {"1", "3", "2", "4"}}, {2, 2, {"1", "2", "3", "4"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.von) + " -> " + std::to_string(fall.nach));
        Aufgabenblatt blatt = nummeriert(4);
        const auto stand = blatt.stand();
        blatt.verschiebe(fall.von, fall.nach);
        EXPECT_EQ(reihenfolge(blatt), fall.ergebnis);
        EXPECT_EQ(blatt.stand() != stand, fall.von != fall.nach);
    }
}

TEST(AufgabenblattTest, EntfernenNimmtNurDieseZeile) {
    Aufgabenblatt blatt = nummeriert(3);
    blatt.entferne(1);
    EXPECT_EQ(reihenfolge(blatt), (std::vector<std::string>{"1", "3"}));
}

TEST(AufgabenblattTest, AntwortHatGenauEinFeldJeAntwortfeld) {
    Aufgabenblatt blatt;
    blatt.fuegeHinzu({Panel::Addieren, {"1", "2", "1", "3"}});
    blatt.fuegeHinzu({Panel::Erweitern, {"1", "2", "6"}});
    EXPECT_EQ(blatt.zeilen()[0].antwort.felder, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(blatt.zeilen()[1].antwort.felder, (std::vector<std::string>{""}));
    blatt.setzeAntwort(0, {{"", "5"}});
    EXPECT_EQ(blatt.zeilen()[0].antwort.felder, (std::vector<std::string>{"", "5", ""}));
    blatt.setzeAntwort(1, {{"3", "6"}});
    EXPECT_EQ(blatt.zeilen()[1].antwort.felder, (std::vector<std::string>{"3"}));
}

// "Unsaved" follows stand(): every change a file keeps raises it, a verdict
// or an answer set to what it was does not.
TEST(AufgabenblattTest, StandZaehltNurWasDieDateiBehaelt) {
    Aufgabenblatt blatt = nummeriert(2);
    auto stand = blatt.stand();
    blatt.setzeAntwort(0, {{"", "1", "2"}});
    EXPECT_GT(blatt.stand(), stand);

    stand = blatt.stand();
    blatt.setzeAntwort(0, {{"", "1", "2"}});
    blatt.setzeBewertung(0, Rechenweg::Bewertung{});
    EXPECT_EQ(blatt.stand(), stand);
    EXPECT_TRUE(blatt.zeilen()[0].bewertung);

    blatt.setzeAntwort(0, {{"", "2", "4"}});
    EXPECT_GT(blatt.stand(), stand);
    EXPECT_FALSE(blatt.zeilen()[0].bewertung) << "a changed answer keeps an old verdict";

    stand = blatt.stand();
    blatt.setzeVorgabe(Uebungsvorgabe{7, {Panel::Term}, 2, 5});
    EXPECT_GT(blatt.stand(), stand);
}

// The pupil's lines are kept like the answer: a change raises stand() and
// drops both verdicts, the same lines again change nothing.
TEST(AufgabenblattTest, EigeneZeilenZaehlenWieDieAntwort) {
    Aufgabenblatt blatt = nummeriert(2);
    const auto geprueft = [&blatt] {
        blatt.setzeBewertung(0, Rechenweg::Bewertung{});
        blatt.setzeWegurteil(0, std::make_shared<const Rechenweg::Wegurteil>());
    };
    auto stand = blatt.stand();
    blatt.setzeRechenweg(0, "1/2 = 1/2");
    EXPECT_GT(blatt.stand(), stand);
    EXPECT_EQ(blatt.zeilen()[0].rechenweg, "1/2 = 1/2");

    geprueft();
    stand = blatt.stand();
    blatt.setzeRechenweg(0, "1/2 = 1/2");
    EXPECT_EQ(blatt.stand(), stand);
    EXPECT_TRUE(blatt.zeilen()[0].bewertung && blatt.zeilen()[0].wegurteil);

    blatt.setzeRechenweg(0, "1/2\n= 1/2");
    EXPECT_GT(blatt.stand(), stand);
    EXPECT_FALSE(blatt.zeilen()[0].bewertung);
    EXPECT_FALSE(blatt.zeilen()[0].wegurteil) << "changed lines keep an old verdict of the path";

    geprueft();
    blatt.setzeAntwort(0, {{"", "1", "2"}});
    EXPECT_FALSE(blatt.zeilen()[0].wegurteil)
        << "a changed answer keeps an old verdict of the path";
    EXPECT_EQ(blatt.zeilen()[1].rechenweg, "") << "another row";
}

TEST(AufgabenblattTest, EinVollesBlattNimmtKeineAufgabeMehr) {
    Aufgabenblatt blatt = nummeriert(static_cast<int>(GroessteZeilenzahl));
    const auto stand = blatt.stand();
    EXPECT_FALSE(blatt.fuegeHinzu({Panel::Kuerzen, {"2", "4"}}));
    EXPECT_EQ(blatt.zeilen().size(), GroessteZeilenzahl);
    EXPECT_EQ(blatt.stand(), stand);
}

}  // namespace
