#include "lernstand/Auswertung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Eintraege.h"

namespace {

using namespace Lernstand;
using Rechenweg::Panel;
using Rechenweg::Urteil;

const std::string Einzeln = "Zähler und Nenner einzeln gerechnet";
const std::string Kehrwert = "Kehrwert vom falschen Bruch";
const std::string Gekuerzt = "nicht vollständig gekürzt";

// Jetzt is a Wednesday: its calendar week began on Monday, 2026-12-14.
constexpr std::int64_t Montag = Jetzt - 2 * Tag - 12 * 3600;

TEST(AuswertungTest, KalenderwochenBeginnenMontags) {
    EXPECT_EQ(kalenderwoche(0), 0);              // Thursday 1970-01-01
    EXPECT_EQ(kalenderwoche(4 * Tag - 1), 0);    // Sunday 23:59:59
    EXPECT_EQ(kalenderwoche(4 * Tag), 1);        // Monday 00:00
    EXPECT_EQ(kalenderwoche(-3 * Tag), 0);       // Monday 1969-12-29
    EXPECT_EQ(kalenderwoche(-3 * Tag - 1), -1);  // Sunday before
    EXPECT_EQ(kalenderwoche(Montag), kalenderwoche(Jetzt));
    EXPECT_EQ(kalenderwoche(Montag - 1), kalenderwoche(Jetzt) - 1);
}

class AuswertungVerlaufTest : public testing::Test {
protected:
    std::vector<Eintrag> eintraege = {
        // Einzeln: 0, 1, 2, 4, 6 and 7 weeks back, the second and the
        // fourth exactly 7 and 30 days before jetzt.
        eintrag(Jetzt, Panel::Addieren, {Einzeln}),
        eintrag(Jetzt - 7 * Tag, Panel::Addieren, {Einzeln}),
        eintrag(Jetzt - 10 * Tag, Panel::Subtrahieren, {Einzeln}),
        eintrag(Jetzt - 30 * Tag, Panel::Addieren, {Einzeln}),
        eintrag(Montag - 6 * 7 * Tag + Tag, Panel::Addieren, {Einzeln}),
        eintrag(Montag - 7 * 7 * Tag, Panel::Addieren, {Einzeln}),
        // Kehrwert: three times 5 weeks back, once this week.
        eintrag(Montag - 5 * 7 * Tag, Panel::Dividieren, {Kehrwert}),
        eintrag(Montag - 5 * 7 * Tag + 1, Panel::Dividieren, {Kehrwert}),
        eintrag(Montag - 5 * 7 * Tag + 2, Panel::Dividieren, {Kehrwert}),
        eintrag(Montag, Panel::Dividieren, {Kehrwert}),
        // Before the 8 weeks only.
        eintrag(Montag - 8 * 7 * Tag - 1, Panel::Kuerzen, {Gekuerzt}, {"4", "8"}),
        // After jetzt: left out.
        eintrag(Jetzt + 1, Panel::Addieren, {Einzeln}),
    };
};

TEST_F(AuswertungVerlaufTest, ZaehltJeFehlerbild) {
    eintraege.push_back(eintraege[0]);
    eintraege.back().profil = "Tim";
    const Auswertung a = werteAus(eintraege, "Lena", Jetzt, 8);
    ASSERT_EQ(a.fehler.size(), 3u);

    const Fehlerverlauf& einzeln = a.fehler[0];
    EXPECT_EQ(einzeln.fehlerbild, Einzeln);
    EXPECT_EQ(einzeln.letzte7Tage, 1);
    EXPECT_EQ(einzeln.letzte30Tage, 3);
    EXPECT_EQ(einzeln.gesamt, 6);
    EXPECT_EQ(einzeln.wochen, (std::vector<int>{1, 1, 0, 1, 0, 1, 1, 1}));
    EXPECT_FALSE(einzeln.wirdSeltener);  // 3 in the last 4 weeks, 3 before

    const Fehlerverlauf& kehrwert = a.fehler[1];
    EXPECT_EQ(kehrwert.fehlerbild, Kehrwert);
    EXPECT_EQ(kehrwert.letzte30Tage, 1);
    EXPECT_EQ(kehrwert.wochen, (std::vector<int>{0, 0, 3, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(kehrwert.wirdSeltener);

    const Fehlerverlauf& alt = a.fehler[2];
    EXPECT_EQ(alt.gesamt, 1);
    EXPECT_EQ(alt.wochen, (std::vector<int>(8, 0)));
    EXPECT_FALSE(alt.wirdSeltener);
}

TEST_F(AuswertungVerlaufTest, WochenreiheNachWunsch) {
    const Auswertung a = werteAus(eintraege, "Lena", Jetzt, 3);
    EXPECT_EQ(a.fehler[0].wochen, (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(a.fehler[1].wirdSeltener);
}

TEST(AuswertungTest, ArtenNachDerErstenAntwortJeAufgabe) {
    const std::vector<std::string> a = {"1", "2", "1", "3"};
    const std::vector<std::string> b = {"1", "4", "1", "6"};
    std::vector<Eintrag> eintraege = {
        eintrag(Jetzt - 50, Panel::Addieren, {}, a),            // later again: no task
        eintrag(Jetzt - 90, Panel::Addieren, {Einzeln}, a),     // first: falsch
        eintrag(Jetzt - 80, Panel::Addieren, {}, b),            // richtig
        eintrag(Jetzt - 70, Panel::Subtrahieren, {}, a),        // another panel
        eintrag(Jetzt - 60, Panel::Dividieren, {Gekuerzt}, b),  // fast richtig
        eintrag(Jetzt - 40, Panel::Dividieren, {}, b),
        eintrag(Jetzt - 100, Panel::Subtrahieren, {Einzeln}, b),  // other profile
    };
    eintraege[4].urteil = Urteil::FastRichtig;
    eintraege[6].profil = "Tim";

    const Auswertung auswertung = werteAus(eintraege, "Lena", Jetzt);
    ASSERT_EQ(auswertung.arten.size(), 3u);
    const auto pruefe = [](const Artbilanz& x, Panel panel, int aufgaben, int richtig, int fast,
                           int falsch) {
        EXPECT_EQ(x.panel, panel);
        EXPECT_EQ(x.aufgaben, aufgaben);
        EXPECT_EQ(x.richtigBeimErstenMal, richtig);
        EXPECT_EQ(x.fastRichtig, fast);
        EXPECT_EQ(x.falsch, falsch);
    };
    pruefe(auswertung.arten[0], Panel::Addieren, 2, 1, 0, 1);
    pruefe(auswertung.arten[1], Panel::Subtrahieren, 1, 1, 0, 0);
    pruefe(auswertung.arten[2], Panel::Dividieren, 1, 0, 1, 0);
}

}  // namespace
