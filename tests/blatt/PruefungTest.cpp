#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "blatt/Pruefung.h"
#include "blatt/Zusammenfassung.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace {

using namespace Blatt;
using Rechenweg::Panel;
using Rechenweg::Urteil;

struct Zeile {
    Rechenweg::Aufgabe aufgabe;
    std::vector<std::string> antwort;
    std::string rechenweg = {};
};

const Rechenweg::Aufgabe Halb_Drittel{Panel::Addieren, {"1", "2", "1", "3"}};
const Rechenweg::Aufgabe Sechstel_Drittel{Panel::Addieren, {"1", "6", "1", "3"}};
const Rechenweg::Aufgabe Ohne_Ergebnis{Panel::Kuerzen, {"3", "0"}};

// Answers that the judgement names, for 1/2 + 1/3 and 1/6 + 1/3.
const Zeile Richtig{Halb_Drittel, {"", "5", "6"}};
const Zeile Einzeln{Halb_Drittel, {"", "2", "5"}};         // Zähler und Nenner einzeln gerechnet
const Zeile Kehrwert{Halb_Drittel, {"", "6", "5"}};        // Kehrwert statt des Ergebnisses
const Zeile Ungekuerzt{Sechstel_Drittel, {"", "3", "6"}};  // nicht vollständig gekürzt

class PruefungTest : public ::testing::Test {
protected:
    Aufgabenblatt geprueft(const std::vector<Zeile>& zeilen) {
        Aufgabenblatt blatt;
        for (const Zeile& zeile : zeilen) {
            blatt.fuegeHinzu(zeile.aufgabe);
            blatt.setzeAntwort(blatt.zeilen().size() - 1, {zeile.antwort});
            blatt.setzeRechenweg(blatt.zeilen().size() - 1, zeile.rechenweg);
        }
        pruefeAlle(blatt, engine_);
        return blatt;
    }

    std::string zusammenfassung(const std::vector<Zeile>& zeilen) {
        return zusammenfassungstext(fasseZusammen(geprueft(zeilen)));
    }

    MeinParserXY_Math::TermEngine engine_;
};

TEST_F(PruefungTest, JedeBeantworteteZeileBekommtDasUrteilDesRechenwegs) {
    const std::vector<Zeile> zeilen = {
        Richtig,
        Ungekuerzt,
        Einzeln,
        {Ohne_Ergebnis, {"", "1", "0"}},
        {Halb_Drittel, {"", "5a", "6"}},
        {Halb_Drittel, {" ", "\t", ""}},
        {{Panel::Erweitern, {"2", "3", "12"}}, {"8"}},
    };
    const std::vector<std::optional<Urteil>> urteile = {
        Urteil::Richtig,       Urteil::FastRichtig, Urteil::Falsch,  Urteil::NichtPruefbar,
        Urteil::Eingabefehler, std::nullopt,        Urteil::Richtig,
    };
    const Aufgabenblatt blatt = geprueft(zeilen);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE("Zeile " + std::to_string(i + 1));
        const auto& bewertung = blatt.zeilen()[i].bewertung;
        ASSERT_EQ(bewertung.has_value(), urteile[i].has_value());
        if (!bewertung) continue;
        EXPECT_EQ(bewertung->urteil, *urteile[i]);
        const Rechenweg::Bewertung einzeln = Rechenweg::bewerte(
            Rechenweg::loese(zeilen[i].aufgabe, engine_), {zeilen[i].antwort}, engine_);
        EXPECT_EQ(bewertung->text, einzeln.text);
        EXPECT_EQ(bewertung->schritt, einzeln.schritt);
    }
}

TEST_F(PruefungTest, EineGeloeschteAntwortVerliertIhrUrteilBeimNaechstenPruefen) {
    Aufgabenblatt blatt = geprueft({Richtig});
    blatt.setzeAntwort(0, {{"", "", ""}});
    blatt.setzeBewertung(0, Rechenweg::Bewertung{});
    pruefeAlle(blatt, engine_);
    EXPECT_FALSE(blatt.zeilen()[0].bewertung);
}

TEST_F(PruefungTest, Zusammenfassungszeile) {
    const Zeile leer{Halb_Drittel, {"", "", ""}};
    const Zeile ungelesen{Halb_Drittel, {"", "x", ""}};
    const Zeile nichtPruefbar{Ohne_Ergebnis, {"", "1", "2"}};
    struct Fall {
        std::vector<Zeile> zeilen;
        std::string text;
    };
    const std::vector<Fall> faelle = {
        {{Richtig, Richtig, Richtig, Richtig, Richtig, Richtig, Richtig, Ungekuerzt, Ungekuerzt,
          Einzeln},
         "7 von 10 richtig, 2 fast richtig, 1 falsch \xE2\x80\x94 häufigster Fehler: Zähler und "
         "Nenner einzeln gerechnet"},
        {{Richtig, Richtig}, "2 von 2 richtig"},
        {{Richtig, Ungekuerzt},
         "1 von 2 richtig, 1 fast richtig \xE2\x80\x94 häufigster Fehler: "
         "nicht vollständig gekürzt"},
        {{Kehrwert, Einzeln, Einzeln},
         "0 von 3 richtig, 3 falsch \xE2\x80\x94 häufigster Fehler: Zähler und Nenner einzeln "
         "gerechnet"},
        {{Kehrwert, Einzeln},
         "0 von 2 richtig, 2 falsch \xE2\x80\x94 häufigste Fehler: Kehrwert statt des Ergebnisses "
         "und Zähler und Nenner einzeln gerechnet"},
        {{Richtig, nichtPruefbar, ungelesen, leer, leer},
         "1 von 5 richtig, 1 nicht prüfbar, 1 nicht lesbar, 2 ohne Antwort"},
        {{}, "Keine Aufgaben auf dem Blatt"},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(zusammenfassung(fall.zeilen), fall.text);
}

TEST_F(PruefungTest, ZusammenfassungZaehltEineNachDemPruefenGeaenderteAntwortNichtMit) {
    Aufgabenblatt blatt = geprueft({Richtig, Einzeln});
    blatt.setzeAntwort(1, {{"", "5", "6"}});
    EXPECT_EQ(zusammenfassungstext(fasseZusammen(blatt)), "1 von 2 richtig, 1 noch nicht geprüft");
}

// A row with lines is judged by its lines together with its answer, as the
// Rechenweg window judges them; its verdict is that of its end.
TEST_F(PruefungTest, ZeilenMitRechenwegWerdenMitIhrerAntwortGeprueft) {
    const std::vector<std::string> leer = {"", "", ""};
    struct Fall {
        Zeile zeile;
        std::optional<Urteil> urteil;       // of the row
        std::vector<std::string> gewertet;  // the answer the verdict judged
    };
    const std::vector<Fall> faelle = {
        {{Halb_Drittel, leer, "1/2 + 1/3\n= 3/6 + 2/6\n= 5/6"}, Urteil::Richtig, {"", "5", "6"}},
        // Folgefehler on one line, the last part taken as the answer.
        {{Halb_Drittel, leer, "1/2 + 1/3 = 3/6 + 2/6 = 5/12"}, Urteil::Falsch, {"", "5", "12"}},
        {{Halb_Drittel, leer,
          "\xE2\x88\x92(\xE2\x88\x92"
          "1/2) + 1/3\n= 3/6 + 2/6\n= 5/6\n"},
         Urteil::Richtig,
         {"", "5", "6"}},
        // The answer fields count over the last part.
        {{Halb_Drittel, {"", "5", "6"}, "1/2 + 1/3\n= 2/5"}, Urteil::Richtig, {"", "5", "6"}},
        // Stops before the result: no verdict, "nicht fertig".
        {{Halb_Drittel, leer, "1/2 + 1/3\n= 3/6 + 2/6"}, std::nullopt, leer},
        {{Sechstel_Drittel, leer, "1/6 + 1/3 = 1/6 + 2/6 = 3/6"},
         Urteil::FastRichtig,
         {"", "3", "6"}},
        {{Ohne_Ergebnis, leer, "3/0"}, Urteil::NichtPruefbar, leer},
    };
    std::vector<Zeile> zeilen;
    for (const Fall& fall : faelle) zeilen.push_back(fall.zeile);
    const Aufgabenblatt blatt = geprueft(zeilen);
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(faelle[i].zeile.rechenweg);
        const Aufgabenzeile& zeile = blatt.zeilen()[i];
        const Rechenweg::Loesung loesung = Rechenweg::loese(zeile.aufgabe, engine_);
        const Rechenweg::Wegurteil einzeln =
            Rechenweg::pruefeRechenweg(loesung, zeile.rechenweg, zeile.antwort, engine_);
        ASSERT_TRUE(zeile.wegurteil);
        EXPECT_EQ(zeile.wegurteil->zusammenfassung, einzeln.zusammenfassung);
        EXPECT_EQ(zeile.wegurteil->urteile.size(), einzeln.urteile.size());
        ASSERT_EQ(zeile.bewertung.has_value(), faelle[i].urteil.has_value());
        if (zeile.bewertung) {
            EXPECT_EQ(zeile.bewertung->urteil, *faelle[i].urteil);
        }
        EXPECT_EQ(gewerteteAntwort(zeile).felder, faelle[i].gewertet);
    }
    EXPECT_EQ(blatt.zeilen()[1].wegurteil->urteile[2].marke, Rechenweg::Teilmarke::Falsch);
    EXPECT_EQ(zusammenfassungstext(fasseZusammen(blatt)),
              "3 von 7 richtig, 1 fast richtig, 1 falsch, 1 nicht prüfbar, 1 nicht fertig "
              "\xE2\x80\x94 häufigster Fehler: Nenner verrechnet");
}

// Lines of blanks are no path; lines changed since the check are counted as
// answers not yet checked, and lose the verdict of the path.
TEST_F(PruefungTest, LeereUndGeaenderteZeilen) {
    Aufgabenblatt blatt = geprueft(
        {{Halb_Drittel, {"", "", ""}, " \n\t\n"}, {Halb_Drittel, {"", "", ""}, "1/2 + 1/3 = 5/6"}});
    EXPECT_FALSE(blatt.zeilen()[0].wegurteil);
    EXPECT_FALSE(blatt.zeilen()[0].bewertung);
    ASSERT_TRUE(blatt.zeilen()[1].wegurteil);
    blatt.setzeRechenweg(1, "1/2 + 1/3 = 2/5");
    EXPECT_EQ(zusammenfassungstext(fasseZusammen(blatt)),
              "0 von 2 richtig, 1 ohne Antwort, 1 noch nicht geprüft");
    blatt.setzeRechenweg(1, "");
    pruefeAlle(blatt, engine_);
    EXPECT_FALSE(blatt.zeilen()[1].wegurteil) << "a path deleted since keeps its old verdict";
}

TEST(ZusammenfassungstextTest, NenntHoechstensDreiGleichHaeufigeFehler) {
    Zusammenfassung z;
    z.aufgaben = z.falsch = 4;
    z.fehler = {"A", "B", "C", "D"};
    z.haeufigste = 4;
    EXPECT_EQ(zusammenfassungstext(z),
              "0 von 4 richtig, 4 falsch \xE2\x80\x94 häufigste Fehler: A, B und 2 weitere");
    z.haeufigste = 3;
    EXPECT_EQ(zusammenfassungstext(z),
              "0 von 4 richtig, 4 falsch \xE2\x80\x94 häufigste Fehler: A, B und C");
}

}  // namespace
