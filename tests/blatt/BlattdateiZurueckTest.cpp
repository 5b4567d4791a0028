#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "BlattdateiTest.h"
#include "blatt/Blattdatei.h"
#include "blatt/Feldpruefung.h"
#include "blatt/Pruefung.h"
#include "blatt/Uebungsblatt.h"
#include "blatt/Zusammenfassung.h"

namespace {

using namespace Blatt;
using Rechenweg::Panel;

TEST_F(BlattdateiTest, WasGespeichertIstKommtGleichZurueck) {
    Aufgabenblatt blatt;
    const std::vector<std::pair<Rechenweg::Aufgabe, std::vector<std::string>>> zeilen = {
        {{Panel::Kuerzen, {"12", "2*9"}}, {"", "2", "3"}},
        {{Panel::Erweitern, {"-3", "4", "12"}}, {"-9"}},
        {{Panel::GemischtZuBruch, {"2", "3", "4"}}, {"", "11", "4"}},
        {{Panel::BruchZuGemischt, {"11", "4"}}, {"2", " 3", "4 "}},
        {{Panel::Addieren, {"1", "2", "1", "3"}}, {"", "", ""}},
        {{Panel::Subtrahieren, {"1", "2", "-1", "3"}},
         {"",
          "\xE2\x88\x92"
          "5",
          "6"}},
        {{Panel::Multiplizieren, {"2", "3", "3", "4"}}, {"", "1", "2"}},
        {{Panel::Dividieren, {"1", "2", "1", "3"}}, {"1", "1", "2"}},
        // "·" and "×" as the panels pass them to the engine.
        {{Panel::Term,
          {"(1/2+1/3)\xB7"
           "2\xD7"
           "3"}},
         {"", "5", "ä"}},
    };
    for (const auto& [aufgabe, antwort] : zeilen) {
        blatt.fuegeHinzu(aufgabe);
        blatt.setzeAntwort(blatt.zeilen().size() - 1, {antwort});
    }
    blatt.setzeVorgabe(Uebungsvorgabe{4711, {Panel::Term, Panel::Kuerzen}, 3, 12});
    pruefeAlle(blatt, engine_);

    const std::string text = alsJson(blatt);
    EXPECT_NE(text.find("\"(1/2+1/3)\xC2\xB7"
                        "2\xC3\x97"
                        "3\""),
              std::string::npos)
        << "the file holds what the user sees, in UTF-8";
    const Leseergebnis gelesen = lies(text);
    ASSERT_TRUE(gelesen.blatt) << gelesen.meldung;
    EXPECT_TRUE(gleicherInhalt(*gelesen.blatt, blatt));
    for (const Aufgabenzeile& zeile : gelesen.blatt->zeilen()) EXPECT_FALSE(zeile.bewertung);
    EXPECT_EQ(alsJson(*gelesen.blatt), text);
}

TEST_F(BlattdateiTest, EinErzeugtesBlattKommtMitBlattnummerZurueck) {
    const auto blatt = erzeugeUebungsblatt({815, {Panel::Term, Panel::Dividieren}, 3, 30}, engine_);
    ASSERT_TRUE(blatt);
    const Leseergebnis gelesen = lies(alsJson(*blatt));
    ASSERT_TRUE(gelesen.blatt) << gelesen.meldung;
    EXPECT_TRUE(gleicherInhalt(*gelesen.blatt, *blatt));
    EXPECT_EQ(gelesen.blatt->vorgabe()->blattnummer, 815u);

    const std::vector<Rechenweg::Fehlerart> schwerpunkte = {Rechenweg::Fehlerart::NichtGekuerzt,
                                                            Rechenweg::Fehlerart::PunktVorStrich};
    const auto geuebt =
        erzeugeUebungsblatt({815, {Panel::Term, Panel::Dividieren}, 3, 30}, engine_, schwerpunkte);
    const Leseergebnis wieder = lies(alsJson(*geuebt));
    ASSERT_TRUE(wieder.blatt) << wieder.meldung;
    EXPECT_EQ(wieder.blatt->vorgabe()->schwerpunkte, schwerpunkte) << "what the sheet practises";
}

// The pupil's lines come back exactly as typed: "−" (U+2212), line ends,
// blank lines and lines that do not read; a row without lines has no
// "rechenweg" in the file.
TEST_F(BlattdateiTest, DieEigenenZeilenKommenWieGetipptZurueck) {
    const std::vector<std::string> wege = {
        "1/2 + 1/3\n= 3/6 + 2/6\n= 5/6",
        "\xE2\x88\x92"
        "1/2 \xE2\x88\x92 1/3 = \xE2\x88\x92"
        "5/6\n\n",
        "3/4 : 1/8\n= 3/\n  = 6 \xC2\xB7 1\r\n",
        "",
    };
    Aufgabenblatt blatt;
    for (const std::string& weg : wege) {
        blatt.fuegeHinzu({Panel::Addieren, {"1", "2", "1", "3"}});
        blatt.setzeRechenweg(blatt.zeilen().size() - 1, weg);
    }
    const std::string text = alsJson(blatt);
    EXPECT_NE(text.find(R"("format": 3)"), std::string::npos);
    EXPECT_NE(text.find("\"rechenweg\": \"1/2 + 1/3\\n= 3/6 + 2/6\\n= 5/6\""), std::string::npos)
        << text;
    EXPECT_EQ(nlohmann::json::parse(text)["aufgaben"][3].count("rechenweg"), 0u);
    const Leseergebnis gelesen = lies(text);
    ASSERT_TRUE(gelesen.blatt) << gelesen.meldung;
    ASSERT_EQ(gelesen.blatt->zeilen().size(), wege.size());
    for (std::size_t i = 0; i < wege.size(); ++i)
        EXPECT_EQ(gelesen.blatt->zeilen()[i].rechenweg, wege[i]);
    EXPECT_TRUE(gleicherInhalt(*gelesen.blatt, blatt));
    EXPECT_EQ(alsJson(*gelesen.blatt), text);

    Aufgabenblatt anders = *gelesen.blatt;
    anders.setzeRechenweg(0, wege[0] + "\n");
    EXPECT_FALSE(gleicherInhalt(anders, blatt)) << "a changed line is a change of the file";
}

// Every kind of the window "Weitere Aufgaben" with its quantities in UTF-8:
// "€", a mixed quantity, a comma, the typed minus "−" in an answer; number
// fields with "·" as the other kinds keep them.
TEST_F(BlattdateiTest, WeitereAufgabenKommenGleichZurueck) {
    Aufgabenblatt blatt;
    const std::vector<std::pair<Rechenweg::Aufgabe, std::vector<std::string>>> zeilen = {
        {{Panel::Vergleichen,
          {"", "3", "4", "-2", "1",
           "2\xB7"
           "2"}},
         {">"}},
        {{Panel::Ordnen,
          {"", "1", "2", "-2", "3", "4", "", "3", "4", "", "", "", "", "", "", "", "", ""}},
         {"\xE2\x88\x92"
          "2 3/4 < 1/2 < 3/4"}},
        {{Panel::TeilVonGroesse, {"3", "4", "20 \xE2\x82\xAC"}}, {"15 \xE2\x82\xAC"}},
        {{Panel::GanzesAusTeil, {"1 1/2 h", "3", "4"}}, {"2 h"}},
        {{Panel::AnteilVonGroesse, {"1,5 kg", "2 kg"}}, {"3/4"}},
    };
    for (const auto& [aufgabe, antwort] : zeilen) {
        ASSERT_TRUE(blatt.fuegeHinzu(aufgabe));
        blatt.setzeAntwort(blatt.zeilen().size() - 1, {antwort});
    }
    blatt.setzeVorgabe(Uebungsvorgabe{12,
                                      {Panel::Ordnen, Panel::TeilVonGroesse},
                                      2,
                                      10,
                                      {Rechenweg::Fehlerart::EinheitVergessen}});

    const std::string text = alsJson(blatt);
    EXPECT_NE(text.find(R"("format": 3)"), std::string::npos);
    EXPECT_NE(text.find("\"20 \xE2\x82\xAC\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"2\xC2\xB7"
                        "2\""),
              std::string::npos)
        << text;
    const Leseergebnis gelesen = lies(text);
    ASSERT_TRUE(gelesen.blatt) << gelesen.meldung;
    EXPECT_TRUE(gleicherInhalt(*gelesen.blatt, blatt));
    EXPECT_EQ(gelesen.blatt->zeilen()[2].aufgabe.felder[2], "20 \xE2\x82\xAC");
    EXPECT_EQ(gelesen.blatt->zeilen()[0].aufgabe.felder[5],
              "2\xB7"
              "2");
    EXPECT_EQ(alsJson(*gelesen.blatt), text);
}

// The sheet refuses such tasks when typed; a file keeps them, marked, and
// writes them back as they were.
TEST_F(BlattdateiTest, AufgabenOhneErgebnisWerdenAlsNichtPruefbarMarkiert) {
    const std::string text = datei(
        R"({"panel": "Kuerzen", "felder": ["3", "0"], "antwort": ["", "1", "0"]},
           {"panel": "Term", "felder": ["1/0"]},
           {"panel": "Kuerzen", "felder": ["2", "4"]})");
    Leseergebnis gelesen = lies(text);
    ASSERT_TRUE(gelesen.blatt) << gelesen.meldung;
    Aufgabenblatt& blatt = *gelesen.blatt;
    ASSERT_EQ(blatt.zeilen().size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("Zeile " + std::to_string(i + 1));
        const auto& bewertung = blatt.zeilen()[i].bewertung;
        ASSERT_TRUE(bewertung);
        EXPECT_EQ(bewertung->urteil, Rechenweg::Urteil::NichtPruefbar);
        EXPECT_EQ(keinErgebnisText(bewertung->grund),
                  ablehnung(blatt.zeilen()[i].aufgabe, engine_));
    }
    EXPECT_EQ(keinErgebnisText(blatt.zeilen()[0].bewertung->grund),
              "Die Aufgabe hat kein Ergebnis. Ein Nenner ist 0, durch 0 kann man nicht teilen.");
    EXPECT_FALSE(blatt.zeilen()[2].bewertung);

    pruefeAlle(blatt, engine_);
    EXPECT_EQ(zusammenfassungstext(fasseZusammen(blatt)),
              "0 von 3 richtig, 2 nicht prüfbar, 1 ohne Antwort");
    const Leseergebnis wieder = lies(alsJson(blatt));
    ASSERT_TRUE(wieder.blatt);
    EXPECT_TRUE(gleicherInhalt(*wieder.blatt, blatt));
    EXPECT_EQ(wieder.blatt->zeilen()[1].aufgabe.felder, std::vector<std::string>{"1/0"});
}

}  // namespace
