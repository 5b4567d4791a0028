#include <gtest/gtest.h>

#include <string>

#include "engine/Compiler.h"
#include "rechenweg/loesung/Termbaum.h"

namespace {

using namespace Rechenweg;

Termbaum baum(const std::string& term) {
    MeinParserXY_Math::TermEngine engine;
    bool usesVar2 = false;
    EXPECT_EQ(MeinParserXY_Math::Compile(engine, term, "x", "y", usesVar2), 0);
    auto ergebnis = baueTermbaum(engine.CodeBuf, engine.ColonDivisions);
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

struct Wurzelfall {
    std::string term;
    Knotenart wurzel;
    Knotenart links;
    Knotenart rechts;
};

// ":" is a division of its own kind, never a fraction of two constants; a
// product ending in a constant over a constant takes that fraction as its
// factor when the panel computes the same fraction both ways.
TEST(Termbaum, DoppelpunktUndBruchAlsFaktor) {
    using enum Knotenart;
    const Wurzelfall faelle[] = {
        {"3/4:9/8", Geteilt, Bruchkonstante, Bruchkonstante},
        {"6:3/4", Geteilt, Konstante, Bruchkonstante},
        {"1:2", Geteilt, Konstante, Konstante},
        {"3:4/x", Quotient, Geteilt, Variable},
        {"2/3*3/4", Produkt, Bruchkonstante, Bruchkonstante},
        {"x*3/4", Produkt, Variable, Bruchkonstante},
        {"2*3:4", Geteilt, Produkt, Konstante},
        {"2*3/x", Quotient, Produkt, Variable},
        {"2*3/0", Quotient, Produkt, Konstante},
        {"0*8/10", Quotient, Produkt, Konstante},
        {"65536*65536/65536", Quotient, Produkt, Konstante},
        {"2*(1+3)/4", Quotient, Produkt, Konstante},
    };
    for (const Wurzelfall& fall : faelle) {
        SCOPED_TRACE(fall.term);
        const Termbaum b = baum(fall.term);
        const Knoten& w = b.knoten[static_cast<std::size_t>(b.wurzel)];
        EXPECT_EQ(w.art, fall.wurzel);
        EXPECT_EQ(b.knoten[static_cast<std::size_t>(w.links)].art, fall.links);
        EXPECT_EQ(b.knoten[static_cast<std::size_t>(w.rechts)].art, fall.rechts);
        EXPECT_EQ(b.wurzel + 1, static_cast<std::int32_t>(b.knoten.size()));
    }
    const Termbaum b = baum("1+2/3*3/4");
    ASSERT_EQ(b.knoten.size(), 5u);
    EXPECT_EQ(b.knoten[2].art, Knotenart::Bruchkonstante);
    EXPECT_EQ(b.knoten[2].a, 3);
    EXPECT_EQ(b.knoten[2].b, 4);
    EXPECT_EQ(b.knoten[3].links, 1);
    EXPECT_EQ(b.knoten[3].rechts, 2);

    MeinParserXY_Math::TermEngine engine;
    bool usesVar2 = false;
    MeinParserXY_Math::Compile(engine, "1:2", "x", "y", usesVar2);
    EXPECT_EQ(baueTermbaum(engine.CodeBuf)->knoten.back().art, Knotenart::Bruchkonstante);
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
