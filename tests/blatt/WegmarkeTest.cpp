#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blatt/Wegmarke.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace {

using Rechenweg::Panel;

TEST(WegmarkeTest, ZeichenUndWorteNennenDieZeile) {
    struct Fall {
        std::string weg;
        std::string zeichen;
        std::string worte;
        Rechenweg::Urteil farbe;
    };
    const std::vector<Fall> faelle = {
        {"1/2 + 1/3\n= 3/6 + 2/6\n= 5/6", "\xE2\x9C\x93", "Rechenweg richtig",
         Rechenweg::Urteil::Richtig},
        // Folgefehler: only the wrong step is named.
        {"1/2 + 1/3\n= 3/6 + 2/6\n= 5/12\n= 10/24", "\xE2\x9C\x97", "Zeile 3 falsch",
         Rechenweg::Urteil::Falsch},
        // Lines, not parts: two wrong parts on line 2, one on line 4.
        {"1/2 + 1/3\n= 2/6 + 2/6 = 1/6\n= 1/6\n= 7/6", "\xE2\x9C\x97", "Zeilen 2 und 4 falsch",
         Rechenweg::Urteil::Falsch},
        {"1/2 + 1/4\n= 2/4 + 1/4\n= 3/4", "\xE2\x9C\x97", "Zeile 1 falsch",
         Rechenweg::Urteil::Falsch},
        {"1/2 + 1/3\n= 3/ + 2/6\n= 5/6", "?", "Zeile 2 nicht lesbar",
         Rechenweg::Urteil::Eingabefehler},
        {"1/2 + 1/3\n= 3/6 + 2/6", "\xE2\x80\xA6", "Rechenweg nicht fertig",
         Rechenweg::Urteil::NichtPruefbar},
    };
    MeinParserXY_Math::TermEngine engine;
    const Rechenweg::Loesung loesung =
        Rechenweg::loese({Panel::Addieren, {"1", "2", "1", "3"}}, engine);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.weg);
        const Blatt::Wegmarke marke =
            Blatt::wegmarke(Rechenweg::pruefeRechenweg(loesung, fall.weg, {}, engine));
        EXPECT_EQ(marke.zeichen, fall.zeichen);
        EXPECT_EQ(marke.worte, fall.worte);
        EXPECT_EQ(marke.farbe, fall.farbe);
    }
}

}  // namespace
