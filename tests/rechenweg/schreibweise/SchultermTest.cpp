#include <gtest/gtest.h>

#include "Baumtext.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/schreibweise/Schulterm.h"

namespace {

using Rechenweg::leseSchulterm;
using Rechenweg::Schulteil;

std::string wertText(const Schulteil& teil) {
    if (!teil.wert) return "-";
    return Rechenweg::zahlAlsText(teil.wert->z) + "/" + Rechenweg::zahlAlsText(teil.wert->n);
}

struct Form {
    const char* text;
    const char* baum;  // nodes with their characters, as baumtext writes them
    const char* wert;
};

// Every form the book writes, with the tree it reads to, the characters of
// each node (counted as the pupil sees them: "−" and "·" are one each) and
// the exact value.
TEST(Schulterm, liestJedeFormMitBaumStellenUndWert) {
    const Form formen[] = {
        {"7", "Zahl[0,1] 7", "7/1"},
        {"3/4", "Bruch[0,3] 3/4", "3/4"},
        {"3 / 4", "Bruch[0,5] 3/4", "3/4"},
        {"6/8", "Bruch[0,3] 6/8", "3/4"},
        {"3/4 : 9/8", "Geteilt[0,9](Bruch[0,3] 3/4, Bruch[6,9] 9/8)", "2/3"},
        {"1 : 3/4", "Geteilt[0,7](Zahl[0,1] 1, Bruch[4,7] 3/4)", "4/3"},
        {"2 · 3/4", "Produkt[0,7](Zahl[0,1] 2, Bruch[4,7] 3/4)", "3/2"},
        {"(1+2)/3",
         "Bruchstrich[0,7](Klammer[0,5](Summe[1,4](Zahl[1,2] 1, Zahl[3,4] 2)), Zahl[6,7] 3)",
         "1/1"},
        {"3/4/5", "Bruchstrich[0,5](Bruch[0,3] 3/4, Zahl[4,5] 5)", "3/20"},
        {"1 1/2", "Gemischt[0,5] 1 1/2", "3/2"},
        {"−2 3/4", "Gemischt[0,6] -2 3/4", "-11/4"},
        {"-2 3/4", "Gemischt[0,6] -2 3/4", "-11/4"},
        {"1 − 2 3/4", "Differenz[0,9](Zahl[0,1] 1, Gemischt[4,9] 2 3/4)", "-7/4"},
        {"3 · −2 1/2", "Produkt[0,10](Zahl[0,1] 3, Gemischt[4,10] -2 1/2)", "-15/2"},
        {"−0 3/4", "Gegenzahl[0,6](Gemischt[1,6] 0 3/4)", "-3/4"},
        {"−(2 + 3/4)", "Gegenzahl[0,10](Klammer[1,10](Summe[2,9](Zahl[2,3] 2, Bruch[6,9] 3/4)))",
         "-11/4"},
        {"−3/4", "Gegenzahl[0,4](Bruch[1,4] 3/4)", "-3/4"},
        {"3 · −4", "Produkt[0,6](Zahl[0,1] 3, Gegenzahl[4,6](Zahl[5,6] 4))", "-12/1"},
        {"1/2 + 1/3 · 3",
         "Summe[0,13](Bruch[0,3] 1/2, Produkt[6,13](Bruch[6,9] 1/3, Zahl[12,13] 3))", "3/2"},
        {"1 − 2 − 3", "Differenz[0,9](Differenz[0,5](Zahl[0,1] 1, Zahl[4,5] 2), Zahl[8,9] 3)",
         "-4/1"},
        {"12 : 3 : 2", "Geteilt[0,10](Geteilt[0,6](Zahl[0,2] 12, Zahl[5,6] 3), Zahl[9,10] 2)",
         "2/1"},
        {"2×3*4", "Produkt[0,5](Produkt[0,3](Zahl[0,1] 2, Zahl[2,3] 3), Zahl[4,5] 4)", "24/1"},
        {"2 ÷ 4", "Geteilt[0,5](Zahl[0,1] 2, Zahl[4,5] 4)", "1/2"},
        {"3/−4", "Bruchstrich[0,4](Zahl[0,1] 3, Gegenzahl[2,4](Zahl[3,4] 4))", "-3/4"},
        {"1\t+\u00A02", "Summe[0,5](Zahl[0,1] 1, Zahl[4,5] 2)", "3/1"},
        {"007/010", "Bruch[0,7] 7/10", "7/10"},
    };
    for (const Form& form : formen) {
        SCOPED_TRACE(form.text);
        const Schulteil teil = leseSchulterm(form.text);
        ASSERT_TRUE(teil.term) << teil.fehler;
        EXPECT_EQ(baumtext(*teil.term), form.baum);
        EXPECT_EQ(wertText(teil), form.wert);
        EXPECT_EQ(teil.fehler, "");
        EXPECT_FALSE(teil.zuGross);
    }
}

// Numbers beyond the exact range are "zu groß" and never a wrapped value;
// values up to the edge of the range are exact.
TEST(Schulterm, jenseitsDesBereichsZuGross) {
    const std::string groesste = "170141183460469231731687303715884105727";  // 2^127 − 1
    const Schulteil rand = leseSchulterm(groesste + "/1");
    ASSERT_TRUE(rand.wert) << rand.fehler;
    EXPECT_EQ(Rechenweg::zahlAlsText(rand.wert->z), groesste);

    struct Fall {
        std::string text;
        bool gelesen;  // a tree, only its value leaves the range
    };
    const Fall faelle[] = {
        {"170141183460469231731687303715884105728", false},
        {"1/" + std::string(60, '9'), false},
        {"2 " + std::string(45, '3') + "/7", false},
        {groesste + " · 2", true},
        {groesste + " + 1", true},
        {"−" + groesste + " − 2", true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        const Schulteil teil = leseSchulterm(fall.text);
        EXPECT_FALSE(teil.wert);
        EXPECT_TRUE(teil.zuGross);
        EXPECT_EQ(teil.term.has_value(), fall.gelesen);
        EXPECT_NE(teil.fehler.find("zu groß"), std::string::npos) << teil.fehler;
    }
}

}  // namespace
