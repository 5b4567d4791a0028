/*
 * Checks how lernkaesten turns a list of entries into boxes for one profile. A mistake puts its
 * pair of task kind and label into box 1; each later entry of that kind without the label moves it
 * one box up, and the fifth removes it. The table cases build entries from short steps, call the
 * function and compare the boxes; a separate test covers entries out of time order and of another
 * profile.
 */
#include "lernstand/Lernkasten.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "Eintraege.h"

namespace {

using namespace Lernstand;
using Rechenweg::Panel;

const std::string Einzeln = "Zähler und Nenner einzeln gerechnet";
const std::string Verrechnet = "Zähler verrechnet";

struct Schritt {
    Panel panel;
    std::vector<std::string> fehler;
};

struct Kasten {
    Panel panel;
    std::string fehlerbild;
    int kasten;
    int anzahl;
    // Compares all four fields; with EXPECT_EQ on the vectors the order of the boxes counts too.
    friend bool operator==(const Kasten&, const Kasten&) = default;
};

void PrintTo(const Kasten& k, std::ostream* os) {
    *os << static_cast<int>(k.panel) << " " << k.fehlerbild << " Kasten " << k.kasten << " x"
        << k.anzahl;
}

struct Fall {
    std::string name;
    std::vector<Schritt> schritte;  // one minute apart
    std::vector<Kasten> erwartet;
};

void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.name; }

// Must stay below Einzeln and above Faelle: objects at namespace scope are initialised in the
// order they are defined, and the later ones copy the earlier.
const Schritt Fehler{Panel::Addieren, {Einzeln}};
const Schritt Chance{Panel::Addieren, {}};
const Schritt Andere{Panel::Multiplizieren, {}};

// The count survives learning: after a mistake and five chances the box is gone, yet the next
// mistake gives box 1 with count 2.
const std::vector<Fall> Faelle = {
    {"ohne Fehler kein Kasten", {Chance, Chance}, {}},
    {"Fehler in Kasten 1", {Fehler}, {{Panel::Addieren, Einzeln, 1, 1}}},
    {"jede Chance einen Kasten hoeher",
     {Fehler, Chance, Chance},
     {{Panel::Addieren, Einzeln, 3, 1}}},
    {"vier Chancen: Kasten 5",
     {Fehler, Chance, Chance, Chance, Chance},
     {{Panel::Addieren, Einzeln, 5, 1}}},
    {"fuenf Chancen: gelernt", {Fehler, Chance, Chance, Chance, Chance, Chance}, {}},
    {"wieder gemacht: zurueck in Kasten 1",
     {Fehler, Chance, Chance, Chance, Fehler, Chance},
     {{Panel::Addieren, Einzeln, 2, 2}}},
    {"nach dem Lernen wieder gemacht",
     {Fehler, Chance, Chance, Chance, Chance, Chance, Chance, Fehler},
     {{Panel::Addieren, Einzeln, 1, 2}}},
    {"andere Aufgabenart ist keine Chance",
     {Fehler, Andere, Andere, Andere, Andere, Andere},
     {{Panel::Addieren, Einzeln, 1, 1}}},
    {"derselbe Fehler in zwei Arten zaehlt getrennt",
     {{Panel::Addieren, {Verrechnet}}, {Panel::Multiplizieren, {Verrechnet}}, Chance},
     {{Panel::Multiplizieren, Verrechnet, 1, 1}, {Panel::Addieren, Verrechnet, 2, 1}}},
    {"ein anderer Fehler ist eine Chance",
     {{Panel::Addieren, {Einzeln, Verrechnet}}, {Panel::Addieren, {Verrechnet}}},
     {{Panel::Addieren, Verrechnet, 1, 2}, {Panel::Addieren, Einzeln, 2, 1}}},
};

class LernkastenTest : public testing::TestWithParam<Fall> {};

TEST_P(LernkastenTest, FolgtDenKaesten) {
    std::vector<Eintrag> eintraege;
    for (const Schritt& s : GetParam().schritte)
        eintraege.push_back(
            eintrag(Jetzt + 60 * static_cast<std::int64_t>(eintraege.size()), s.panel, s.fehler));
    std::vector<Kasten> kaesten;
    for (const Kasteneintrag& k : lernkaesten(eintraege, "Lena"))
        kaesten.push_back({k.panel, k.fehlerbild, k.kasten, k.anzahl});
    EXPECT_EQ(kaesten, GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, LernkastenTest, testing::ValuesIn(Faelle), [](const auto& info) {
    std::string name;
    // Test names may not hold blanks or colons, and isalnum needs a non-negative value. The names
    // must still differ once shortened.
    for (const char c : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
});

// The store may hand entries over in any order and with every profile.
TEST(LernkastenTest, NachZeitUndNurDasProfil) {
    // Read by time, the mistake at +100 is followed by chances at +200 and +300, so it reaches box
    // 3; in list order only +200 would follow it and give box 2.
    std::vector<Eintrag> eintraege = {
        eintrag(Jetzt + 300, Panel::Addieren, {}),
        eintrag(Jetzt + 100, Panel::Addieren, {Einzeln}),
        eintrag(Jetzt + 200, Panel::Addieren, {}),
        eintrag(Jetzt + 400, Panel::Addieren, {Einzeln}),
    };
    eintraege[3].profil = "Tim";
    const std::vector<Kasteneintrag> kaesten = lernkaesten(eintraege, "Lena");
    ASSERT_EQ(kaesten.size(), 1u);
    EXPECT_EQ(kaesten[0].kasten, 3);
    EXPECT_EQ(kaesten[0].anzahl, 1);
    EXPECT_EQ(kaesten[0].zuletzt, Jetzt + 100);
}

}  // namespace
