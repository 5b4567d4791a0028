#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "blatt/Feldpruefung.h"

namespace {

using Rechenweg::Panel;

struct Fall {
    Rechenweg::Aufgabe aufgabe;
    std::optional<std::string> ablehnung;
};

class AblehnungTest : public testing::TestWithParam<Fall> {};

// A field that does not read is named before a missing result.
TEST_P(AblehnungTest, NenntWarumDieAufgabeNichtAufsBlattKommt) {
    MeinParserXY_Math::TermEngine engine;
    EXPECT_EQ(Blatt::ablehnung(GetParam().aufgabe, engine), GetParam().ablehnung);
}

INSTANTIATE_TEST_SUITE_P(
    Aufgaben, AblehnungTest,
    testing::Values(
        Fall{{Panel::Kuerzen, {"6", "8"}}, std::nullopt},
        Fall{{Panel::Term, {"(1/2+1/3)*(3/4-1/6)"}}, std::nullopt},
        Fall{
            {Panel::Kuerzen, {"6", "4/0"}},
            "Das Feld \xE2\x80\x9ENenner\xE2\x80\x9C lässt sich nicht lesen (Division durch Null)"},
        Fall{{Panel::Kuerzen, {"6", "0"}},
             "Die Aufgabe hat kein Ergebnis. Ein Nenner ist 0, durch 0 kann man nicht teilen."},
        Fall{{Panel::Erweitern, {"1", "11", "4"}},
             "Die Aufgabe hat kein Ergebnis. Der neue Nenner ist kein Vielfaches des alten "
             "Nenners."}));

}  // namespace
