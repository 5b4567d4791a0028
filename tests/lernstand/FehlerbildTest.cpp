#include "lernstand/Fehlerbild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Lernstand;
using Rechenweg::Fehlerart;
using Rechenweg::Panel;

TEST(FehlerbildTest, JedesFehlerbildHatSeineArtUndAufgaben) {
    for (int i = 0; i < Rechenweg::AnzahlFehlerarten; ++i) {
        const auto art = static_cast<Fehlerart>(i);
        SCOPED_TRACE(Rechenweg::bezeichnung(art));
        EXPECT_EQ(fehlerartVon(Rechenweg::bezeichnung(art)), art);
        EXPECT_FALSE(aufgabenartenFuer(Rechenweg::bezeichnung(art)).empty());
    }
    EXPECT_FALSE(fehlerartVon("Kehrwert"));
    EXPECT_TRUE(aufgabenartenFuer("").empty());
}

TEST(FehlerbildTest, AufgabenartenWoDerFehlerVorkommt) {
    const auto fuer = [](Fehlerart art) { return aufgabenartenFuer(Rechenweg::bezeichnung(art)); };
    EXPECT_EQ(fuer(Fehlerart::EinzelnGerechnet),
              (std::vector{Panel::Addieren, Panel::Subtrahieren}));
    EXPECT_EQ(fuer(Fehlerart::KehrwertVomFalschenBruch), std::vector{Panel::Dividieren});
    EXPECT_EQ(fuer(Fehlerart::OhneKehrwert), std::vector{Panel::Dividieren});
    EXPECT_EQ(fuer(Fehlerart::UeberKreuz), std::vector{Panel::Multiplizieren});
    EXPECT_EQ(fuer(Fehlerart::GanzeZahlNichtMalNenner), std::vector{Panel::GemischtZuBruch});
    EXPECT_EQ(fuer(Fehlerart::GanzeZahlUndRestVertauscht), std::vector{Panel::BruchZuGemischt});
    EXPECT_EQ(fuer(Fehlerart::NurZaehlerGekuerzt), std::vector{Panel::Kuerzen});
    EXPECT_EQ(fuer(Fehlerart::ErweiterungszahlAddiert), std::vector{Panel::Erweitern});
    EXPECT_EQ(fuer(Fehlerart::PunktVorStrich), std::vector{Panel::Term});
    EXPECT_EQ(fuer(Fehlerart::KlammernNichtBeachtet), std::vector{Panel::Term});
    EXPECT_EQ(fuer(Fehlerart::Vorzeichenfehler).size(), 9u);
    EXPECT_EQ(fuer(Fehlerart::VorzeichenNichtBeachtet),
              (std::vector{Panel::Addieren, Panel::Subtrahieren, Panel::Multiplizieren,
                           Panel::Dividieren}));
    EXPECT_EQ(fuer(Fehlerart::MultipliziertStattAddiert), std::vector{Panel::Addieren});
    EXPECT_EQ(fuer(Fehlerart::SubtrahiertStattDividiert), std::vector{Panel::Dividieren});
    EXPECT_EQ(fuer(Fehlerart::ErweitertStattGekuerzt), std::vector{Panel::Kuerzen});
    EXPECT_EQ(fuer(Fehlerart::AufgabeAbgeschrieben),
              (std::vector{Panel::Kuerzen, Panel::GemischtZuBruch, Panel::BruchZuGemischt}));
    const std::vector<Panel> gemischt = fuer(Fehlerart::MinusImBruchteil);
    EXPECT_EQ(gemischt.size(), 7u);
    EXPECT_EQ(std::count(gemischt.begin(), gemischt.end(), Panel::GemischtZuBruch), 0);
    const std::vector<Panel> gekuerzt = fuer(Fehlerart::NichtGekuerzt);
    EXPECT_EQ(gekuerzt.size(), 8u);
    EXPECT_EQ(std::count(gekuerzt.begin(), gekuerzt.end(), Panel::Erweitern), 0);
}

}  // namespace
