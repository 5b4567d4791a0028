#include <gtest/gtest.h>

#include <string>

#include "engine/Compiler.h"
#include "rechenweg/Termbaum.h"

namespace {

using namespace Rechenweg;

Termbaum baum(const std::string& term) {
    MeinParserXY_Math::TermEngine engine;
    bool usesVar2 = false;
    EXPECT_EQ(MeinParserXY_Math::Compile(engine, term, "x", "y", usesVar2), 0);
    auto ergebnis = baueTermbaum(engine.CodeBuf);
    EXPECT_TRUE(ergebnis.has_value());
    return ergebnis.value_or(Termbaum{});
}

TEST(Termbaum, KnotenInDerReihenfolgeDesCodes) {
    const Termbaum b = baum("1+2*-(y)");
    ASSERT_EQ(b.knoten.size(), 6u);
    EXPECT_EQ(b.knoten[2].art, Knotenart::Variable);
    EXPECT_EQ(b.knoten[2].a, 2);
    EXPECT_EQ(b.knoten[3].art, Knotenart::Gegenzahl);
    EXPECT_EQ(b.knoten[3].links, 2);
    EXPECT_EQ(b.knoten[4].art, Knotenart::Produkt);
    EXPECT_EQ(b.knoten[4].links, 1);
    EXPECT_EQ(b.knoten[4].rechts, 3);
    EXPECT_EQ(b.knoten[5].art, Knotenart::Summe);
    EXPECT_EQ(b.wurzel, 5);
}

TEST(Termbaum, QuotientZweierKonstantenIstEinBruch) {
    const Termbaum bruch = baum("-4/6");
    ASSERT_EQ(bruch.knoten.size(), 1u);
    EXPECT_EQ(bruch.knoten[0].art, Knotenart::Bruchkonstante);
    EXPECT_EQ(bruch.knoten[0].a, -4);
    EXPECT_EQ(bruch.knoten[0].b, 6);
    EXPECT_EQ(baum("4/0").knoten.back().art, Knotenart::Quotient);
    EXPECT_EQ(baum("4/x").knoten.back().art, Knotenart::Quotient);
}

TEST(Termbaum, FremderCodeErgibtKeinenBaum) {
    const std::uint8_t zuWenig[] = {MeinParserXY_Math::Add, MeinParserXY_Math::Stop};
    const std::uint8_t abgeschnitten[] = {MeinParserXY_Math::Push, 1, 0};
    const std::uint8_t ohneEnde[] = {MeinParserXY_Math::LoadVar1};
    EXPECT_FALSE(baueTermbaum(zuWenig).has_value());
    EXPECT_FALSE(baueTermbaum(abgeschnitten).has_value());
    EXPECT_FALSE(baueTermbaum(ohneEnde).has_value());
}

}  // namespace
