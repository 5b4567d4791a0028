#include <gtest/gtest.h>

#include "rechenweg/schreibweise/Schulterm.h"

namespace {

using Rechenweg::leseRechenweg;
using Rechenweg::leseSchulterm;
using Rechenweg::Schulteil;

// A path splits into its parts with line and position; a line may begin
// with "=", empty lines are skipped, and "−" counts as one character.
TEST(Rechenweg, teiltZeilenUndTeileMitStelle) {
    const std::vector<Schulteil> teile = leseRechenweg(
        "1/2 + 1/3\n\n  = 3/6 + 2/6  \r\n= 5/6 = −(−5/6)\n1/2 + 1/3 = 3/6 + 2/6 = 5/6");
    struct Ort {
        const char* text;
        int zeile;
        int stelle;
    };
    const Ort erwartet[] = {
        {"1/2 + 1/3", 1, 1}, {"3/6 + 2/6", 3, 5},  {"5/6", 4, 3},  {"−(−5/6)", 4, 9},
        {"1/2 + 1/3", 5, 1}, {"3/6 + 2/6", 5, 13}, {"5/6", 5, 25},
    };
    ASSERT_EQ(teile.size(), std::size(erwartet));
    for (std::size_t i = 0; i < teile.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(teile[i].text, erwartet[i].text);
        EXPECT_EQ(teile[i].zeile, erwartet[i].zeile);
        EXPECT_EQ(teile[i].stelle, erwartet[i].stelle);
        ASSERT_TRUE(teile[i].wert) << teile[i].fehler;
        EXPECT_EQ(teile[i].wert->n, 6);
    }
    EXPECT_TRUE(leseRechenweg("").empty());
    EXPECT_TRUE(leseRechenweg(" \n\t\n").empty());
}

// A part that does not read is named; the parts after it and the other
// lines are still read.
TEST(Rechenweg, andereTeileWerdenWeitergelesen) {
    const std::vector<Schulteil> teile = leseRechenweg("1/2 + 1/3\n= 3/6+3/ = 5/6\n=5 x\n= 5/6");
    ASSERT_EQ(teile.size(), 5U);
    EXPECT_EQ(teile[1].fehler, "Zeile 2, Stelle 7: Nach „3/“ fehlt der Nenner.");
    EXPECT_FALSE(teile[1].term);
    EXPECT_FALSE(teile[1].wert);
    EXPECT_EQ(teile[3].fehler,
              "Zeile 3, Stelle 4: „x“ ist ein Buchstabe. Schreib nur Zahlen, Brüche und "
              "Rechenzeichen.");
    for (const std::size_t gut : {0U, 2U, 4U}) {
        SCOPED_TRACE(gut);
        EXPECT_TRUE(teile[gut].wert);
        EXPECT_EQ(teile[gut].fehler, "");
    }
}

struct Meldung {
    const char* weg;
    std::size_t teil;  // the part the message belongs to
    const char* fehler;
};

// Every kind of message with its place: line and character as the pupil
// counts them (a "−", "·" or "ä" before it is one character).
TEST(Rechenweg, meldungenMitZeileUndStelle) {
    const Meldung meldungen[] = {
        {"1 +", 0, "Zeile 1, Stelle 3: Nach „+“ fehlt noch eine Zahl."},
        {"1 · (2 −", 0, "Zeile 1, Stelle 8: Nach „−“ fehlt noch eine Zahl."},
        {"1/2 ·", 0, "Zeile 1, Stelle 5: Nach „·“ fehlt noch eine Zahl."},
        {"(1+2)/", 0, "Zeile 1, Stelle 6: Nach „/“ fehlt der Nenner."},
        {"3/ + 1", 0, "Zeile 1, Stelle 1: Nach „3/“ fehlt der Nenner."},
        {"· 3", 0, "Zeile 1, Stelle 1: Vor „·“ fehlt eine Zahl."},
        {"(: 3)", 0, "Zeile 1, Stelle 2: Vor „:“ fehlt eine Zahl."},
        {"1 + · 2", 0,
         "Zeile 1, Stelle 5: „+“ und „·“ stehen direkt hintereinander: dazwischen fehlt eine "
         "Zahl, oder setz eine Klammer."},
        {"− −3", 0,
         "Zeile 1, Stelle 3: „−“ und „−“ stehen direkt hintereinander: dazwischen fehlt eine "
         "Zahl, oder setz eine Klammer."},
        {"(1 + 2", 0, "Zeile 1, Stelle 1: Die Klammer „(“ wird nicht wieder geschlossen."},
        {"2 · (", 0, "Zeile 1, Stelle 5: Die Klammer „(“ wird nicht wieder geschlossen."},
        {"1 + 2)", 0,
         "Zeile 1, Stelle 6: Die Klammer „)“ schließt, aber vorher wurde keine Klammer "
         "geöffnet."},
        {") + 1", 0,
         "Zeile 1, Stelle 1: Die Klammer „)“ schließt, aber vorher wurde keine Klammer "
         "geöffnet."},
        {"2 · ()", 0, "Zeile 1, Stelle 5: In der Klammer steht nichts."},
        {"1 2", 0, "Zeile 1, Stelle 3: Zwischen „1“ und „2“ fehlt ein Rechenzeichen."},
        {"1/2 3/4", 0, "Zeile 1, Stelle 5: Zwischen „2“ und „3“ fehlt ein Rechenzeichen."},
        {"2(1+1)", 0, "Zeile 1, Stelle 2: Zwischen „2“ und „(“ fehlt ein Rechenzeichen."},
        {"(1 + 2 3)", 0, "Zeile 1, Stelle 8: Zwischen „2“ und „3“ fehlt ein Rechenzeichen."},
        {"1/2 + 1,5", 0,
         "Zeile 1, Stelle 7: „1,5“ ist eine Kommazahl. Hier rechnest du mit Brüchen: schreib sie "
         "als Bruch, zum Beispiel 15/10."},
        {"0.25", 0,
         "Zeile 1, Stelle 1: „0.25“ ist eine Kommazahl. Hier rechnest du mit Brüchen: schreib sie "
         "als Bruch, zum Beispiel 25/100."},
        {"3, + 1", 0,
         "Zeile 1, Stelle 2: Das Zeichen „,“ gehört hier nicht hin. Schreib nur Zahlen, Brüche und "
         "Rechenzeichen."},
        {"2 · ab", 0,
         "Zeile 1, Stelle 5: „ab“ sind Buchstaben. Schreib nur Zahlen, Brüche und Rechenzeichen."},
        {"−ä", 0,
         "Zeile 1, Stelle 2: „ä“ ist ein Buchstabe. Schreib nur Zahlen, Brüche und Rechenzeichen."},
        {"1 − 2 § 3", 0,
         "Zeile 1, Stelle 7: Hier steht das Zeichen „§“, das gehört nicht in die Rechnung. Schreib "
         "nur Zahlen, Brüche und Rechenzeichen."},
        {"2 % 3", 0,
         "Zeile 1, Stelle 3: Hier steht das Prozentzeichen „%“, das gehört nicht in die Rechnung. "
         "Schreib nur Zahlen, Brüche und Rechenzeichen."},
        {"1\x01", 0,
         "Zeile 1, Stelle 2: Hier steht ein unsichtbares Zeichen (U+0001), das gehört nicht in die "
         "Rechnung. Schreib nur Zahlen, Brüche und Rechenzeichen."},
        {"1 \xff 2", 0,
         "Zeile 1, Stelle 3: Hier steht ein unsichtbares Zeichen (U+FFFD), das gehört nicht in die "
         "Rechnung. Schreib nur Zahlen, Brüche und Rechenzeichen."},
        {"1 == 1", 1, "Zeile 1, Stelle 3: Zwischen zwei „=“ fehlt die Rechnung."},
        {"1/2 + 1/3 =", 1, "Zeile 1, Stelle 11: Nach „=“ fehlt noch die Rechnung."},
        {"1\n=", 1, "Zeile 2, Stelle 1: Nach „=“ fehlt noch die Rechnung."},
        {"1\n= 3/0 + 1", 1,
         "Zeile 2, Stelle 3: Im Bruch „3/0“ ist der Nenner 0, aber durch 0 kann man nicht teilen."},
        {"= 1 1/0", 0,
         "Zeile 1, Stelle 3: Im Bruch „1 1/0“ ist der Nenner 0, aber durch 0 kann man nicht "
         "teilen."},
        {"1 : (2 − 2)", 0,
         "Zeile 1, Stelle 5: Hier wird durch 0 geteilt, aber durch 0 kann man nicht teilen."},
        {"(1+2)/0", 0,
         "Zeile 1, Stelle 7: Hier wird durch 0 geteilt, aber durch 0 kann man nicht teilen."},
    };
    for (const Meldung& m : meldungen) {
        SCOPED_TRACE(m.weg);
        const std::vector<Schulteil> teile = leseRechenweg(m.weg);
        ASSERT_GT(teile.size(), m.teil);
        const Schulteil& teil = teile[m.teil];
        EXPECT_EQ(teil.fehler, m.fehler);
        EXPECT_FALSE(teil.wert);
        EXPECT_FALSE(teil.zuGross);
    }
}

// One part on its own, as the sheet's field gives it: zeile 1, the place
// counted from the field's first character.
TEST(Rechenweg, einTeilFuerSich) {
    const Schulteil teil = leseSchulterm("  1 1/2 + 3/4 ");
    EXPECT_EQ(teil.text, "1 1/2 + 3/4");
    EXPECT_EQ(teil.zeile, 1);
    EXPECT_EQ(teil.stelle, 3);
    ASSERT_TRUE(teil.wert);
    EXPECT_EQ(teil.wert->z, 9);
    EXPECT_EQ(teil.wert->n, 4);
    EXPECT_EQ(leseSchulterm("  1 +").fehler, "Zeile 1, Stelle 5: Nach „+“ fehlt noch eine Zahl.");
    EXPECT_EQ(leseSchulterm(" ").fehler, "Zeile 1, Stelle 1: Hier steht noch keine Rechnung.");
    EXPECT_EQ(leseSchulterm("1 = 1").fehler,
              "Zeile 1, Stelle 3: Hier steht das Zeichen „=“, das gehört nicht in die Rechnung. "
              "Schreib nur Zahlen, Brüche und Rechenzeichen.");
}

}  // namespace
