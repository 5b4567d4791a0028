#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Termvarianten.h"
#include "rechenweg/loesung/Zahltext.h"

namespace {

using namespace Rechenweg;

const std::string Punkt = "\xB7";  // "·" as the term field passes it on
const std::string Kreuz = "\xD7";  // "×"

std::string alsText(const std::optional<Wert>& wert) {
    if (!wert) return "nichts";
    if (wert->n == 1) return zahlAlsText(wert->z);
    return zahlAlsText(wert->z) + "/" + zahlAlsText(wert->n);
}

struct Fall {
    std::string term;
    std::string wert;
};

// The value a pupil gets who works from left to right; x and y are 0.
TEST(Termvarianten, LinksNachRechts) {
    const Fall faelle[] = {
        // + - * / strictly in order, parentheses first
        {"1+2*3", "9"},
        {"10-2-3", "5"},
        {"x+1/2*4", "2"},
        {"1+(2+3)*2", "12"},
        {"2*(1+1/2*2)", "6"},
        // a constant over a constant at the start of a product is one fraction
        {"1/2+1/3*3", "5/2"},
        {"1-3/4*4", "1"},
        {"1+1/-2*4", "2"},
        {"1+0x10/4*2", "10"},
        {"2+6/3/2", "2"},
        // no fraction right after "/": the divisions stay in order
        {"(1+1)/4/5", "1/10"},
        // the school signs
        {"1/2+1/3" + Punkt + "3", "5/2"},
        {"1:2+1:3" + Kreuz + "3", "5/2"},
        {"1+6:3" + Punkt + "2", "6"},
        {"(1+1):4:5", "1/10"},
        // a fraction after ":" is the whole divisor, as the compiler reads it
        {"1/2:1/4", "2"},
        {"2*3:2/3", "9"},
        {"3*1:2/-4", "-3/8"},
        {"1:2:4", "1/8"},
        // a literal divisor of zero is a division by zero in any order
        {"1+1/0", "nichts"},
        {"1:0+1", "nichts"},
        {"0/0", "nichts"},
        // a term that does not compile has no value
        {"1+", "nichts"},
        {"(1+2", "nichts"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.term);
        EXPECT_EQ(alsText(linksNachRechts(fall.term)), fall.wert);
    }
}

// Taking out the parentheses goes through the compiler, which reads the
// school signs itself.
TEST(Termvarianten, OhneKlammernMitSchulzeichen) {
    MeinParserXY_Math::TermEngine engine;
    EXPECT_EQ(alsText(ohneKlammern(engine, "(1+1):2" + Punkt + "3")), "5/2");
    EXPECT_EQ(alsText(ohneKlammern(engine, "(1+1)/2*3")), "5/2");
    EXPECT_EQ(alsText(ohneKlammern(engine, "2" + Kreuz + "(3-1)")), "5");
}

}  // namespace
