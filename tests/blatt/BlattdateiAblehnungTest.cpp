#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BlattdateiTest.h"
#include "blatt/Aufgabenblatt.h"
#include "blatt/Blattdatei.h"

namespace {

using namespace Blatt;

// The further kinds came with format 3: an older file that names one of
// them, or one of their mistakes, was not written by Quotano.
TEST_F(BlattdateiTest, WeitereAufgabenErstAbFormatDrei) {
    const std::string vergleich =
        R"({"panel": "Vergleichen", "felder": ["", "1", "3", "", "1", "4"]})";
    const std::string oeffnen = "„Blatt.quotano“ lässt sich nicht öffnen: ";
    for (const int format : {1, 2}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(lies(datei(vergleich, format)).meldung,
                  oeffnen +
                      "Aufgabe 1: Die Aufgabenart „Vergleichen“ gibt es erst ab Format 3, "
                      "die Datei ist beschädigt.");
        const std::string vorgabe = R"({"art": "Quotano-Aufgabenblatt", "format": )" +
                                    std::to_string(format) + R"(, "aufgaben": [], "vorgabe": )";
        EXPECT_EQ(lies(vorgabe + R"({"blattnummer": 1, "arten": ["Ordnen"], "stufe": 1,
                                     "anzahl": 10}})")
                      .meldung,
                  oeffnen + "Die Angaben zum Übungsblatt sind ungültig.");
        EXPECT_EQ(lies(vorgabe + R"({"blattnummer": 1, "arten": ["Kuerzen"], "stufe": 1,
                                     "anzahl": 10, "schwerpunkte": ["Einheit vergessen"]}})")
                      .meldung,
                  oeffnen + "Die Angaben zum Übungsblatt sind ungültig.");
        EXPECT_TRUE(lies(datei(R"({"panel": "Kuerzen", "felder": ["2", "4"]})", format)).blatt);
    }
    EXPECT_TRUE(lies(datei(vergleich, 3)).blatt);
}

// The fields of the further kinds are read as their window reads them.
TEST_F(BlattdateiTest, FelderDerWeiterenAufgabenWerdenGeprueft) {
    const std::string oeffnen = "„Blatt.quotano“ lässt sich nicht öffnen: Aufgabe 1: ";
    struct Fall {
        std::string aufgabe;
        std::string meldung;  // empty: the file opens
    };
    std::vector<Fall> faelle = {
        {R"({"panel": "Vergleichen", "felder": ["", "1", "3", "1", "1", "4"]})", ""},
        {R"({"panel": "Vergleichen", "felder": ["1,5", "1", "3", "", "1", "4"]})",
         "Das Feld „Ganze des ersten Bruchs“ lässt sich nicht lesen (nur eine ganze Zahl ist "
         "erlaubt)."},
        {R"({"panel": "Vergleichen", "felder": ["", "1", "3", "", "", "4"]})",
         "Das Feld „Zähler des zweiten Bruchs“ lässt sich nicht lesen (Fehler an Position 1: "
         "Konstante, Variable oder Funktion erwartet)."},
        {R"({"panel": "Ordnen", "felder": ["", "1", "3", "", "", "", "", "1", "4",
                                           "", "", "", "", "", "", "", "", ""]})",
         ""},
        {R"({"panel": "Ordnen", "felder": ["", "1", "3", "", "", "", "", "1", "4",
                                           "", "", "", "", "", "", "", "", "7/0"]})",
         "Das Feld „Zähler des 6. Bruchs“ lässt sich nicht lesen (Fehler an Position 1: "
         "Konstante, Variable oder Funktion erwartet)."},
        {R"({"panel": "TeilVonGroesse", "felder": ["3", "4", "20 Äpfel"]})",
         "Das Feld „Größe“ lässt sich nicht lesen"},
        {R"({"panel": "TeilVonGroesse", "felder": ["3", "1/0", "20 €"]})",
         "Das Feld „Nenner“ lässt sich nicht lesen (Division durch Null)."},
        {R"({"panel": "AnteilVonGroesse", "felder": ["15 €", ""]})",
         "Das Feld „Ganzes“ lässt sich nicht lesen"},
        {R"({"panel": "GanzesAusTeil", "felder": ["15 €\n", "3", "4"]})",
         "Das Feld „Teil“ lässt sich nicht lesen"},
    };
    // A quantity's length counts its characters as a line edit does: "€"
    // is one of them, though three bytes.
    std::string euros;
    for (std::size_t i = 0; i < GroessteFeldlaenge - 3; ++i) euros += "\xE2\x82\xAC";
    const std::string lang = R"({"panel": "TeilVonGroesse", "felder": ["3", "4", "20 )";
    faelle.push_back({lang + euros + "\"]}", "Das Feld „Größe“ lässt sich nicht lesen"});
    faelle.push_back(
        {lang + euros + "\xE2\x82\xAC\"]}", "Die Felder: ein Feld ist länger als 32767 Zeichen."});
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.aufgabe.substr(0, 200));
        const Leseergebnis gelesen = lies(datei(fall.aufgabe, 3));
        if (fall.meldung.empty()) {
            EXPECT_TRUE(gelesen.blatt) << gelesen.meldung;
        } else {
            EXPECT_FALSE(gelesen.blatt);
            EXPECT_TRUE(gelesen.meldung.starts_with(oeffnen + fall.meldung)) << gelesen.meldung;
        }
    }
}

// A file of format 1 opens as it always did, without lines, even where a
// key of that name stands in it; in format 2 the lines are checked.
TEST_F(BlattdateiTest, RechenwegNurAbFormatZwei) {
    const std::string aufgabe =
        R"({"panel": "Kuerzen", "felder": ["2", "4"], "antwort": ["", "1", "2"], "rechenweg": )";
    const Leseergebnis alt = lies(datei(aufgabe + R"("2/4 = 1/2"})"));
    ASSERT_TRUE(alt.blatt) << alt.meldung;
    EXPECT_EQ(alt.blatt->zeilen()[0].rechenweg, "");
    EXPECT_EQ(alt.blatt->zeilen()[0].antwort.felder, (std::vector<std::string>{"", "1", "2"}));
    EXPECT_TRUE(lies(datei(aufgabe + "7}")).blatt) << "format 1 does not know the key";

    const Leseergebnis neu = lies(datei(aufgabe + R"("2/4 = 1/2"})", 2));
    ASSERT_TRUE(neu.blatt) << neu.meldung;
    EXPECT_EQ(neu.blatt->zeilen()[0].rechenweg, "2/4 = 1/2");

    const std::string oeffnen = "„Blatt.quotano“ lässt sich nicht öffnen: Aufgabe 1: ";
    EXPECT_EQ(lies(datei(aufgabe + R"(["2/4"]})", 2)).meldung,
              oeffnen + "Der Rechenweg ist kein Text.");
    const std::string lang(GroessteWeglaenge - 1, '1');
    EXPECT_TRUE(lies(datei(aufgabe + "\"" + lang + "\\u2212\"}", 2)).blatt);
    EXPECT_EQ(lies(datei(aufgabe + "\"" + lang + "\\ud83d\\ude00\"}", 2)).meldung,
              oeffnen + "Der Rechenweg ist länger als 32767 Zeichen.")
        << "counted in UTF-16 units, as the field counts";
}

// Typed text is read as the panels read it: "ä" is a character the engine
// rejects, so its field does not read.
TEST_F(BlattdateiTest, FeldtexteWerdenWieGetippterTextGelesen) {
    const Leseergebnis gelesen =
        lies(datei(R"({"panel": "Term", "felder": ["1/2\u00b73"], "antwort": []})"));
    ASSERT_TRUE(gelesen.blatt) << gelesen.meldung;
    EXPECT_EQ(gelesen.blatt->zeilen()[0].aufgabe.felder[0],
              "1/2\xB7"
              "3");
    EXPECT_EQ(gelesen.blatt->zeilen()[0].antwort.felder, (std::vector<std::string>{"", "", ""}));

    EXPECT_EQ(lies(datei(R"({"panel": "Kuerzen", "felder": ["2ä", "4"]})")).meldung,
              "„Blatt.quotano“ lässt sich nicht öffnen: Aufgabe 1: Das Feld „Zähler“ lässt sich "
              "nicht lesen (Fehler an Position 2: Operator erwartet).");
}

TEST_F(BlattdateiTest, FehlerhafteDateienWerdenMitGrundAbgelehnt) {
    const std::string gut = R"({"panel": "Kuerzen", "felder": ["2", "4"]})";
    const std::string oeffnen = "„Blatt.quotano“ lässt sich nicht öffnen: ";
    const std::string keine = "„Blatt.quotano“ ist keine Aufgabenblatt-Datei (";
    struct Fall {
        std::string text;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {"Hausaufgabe vom Montag", keine + "kein gültiges JSON)."},
        {datei(gut).substr(0, 60), keine + "kein gültiges JSON)."},
        {"\xEF\xBB\xBF[1, 2", keine + "kein gültiges JSON)."},
        {"[1, 2]", keine + "die Kennung „Quotano-Aufgabenblatt“ fehlt)."},
        {R"({"art": "Notizen", "format": 1, "aufgaben": []})",
         keine + "die Kennung „Quotano-Aufgabenblatt“ fehlt)."},
        {R"({"art": "Quotano-Aufgabenblatt", "format": "1", "aufgaben": []})",
         keine + "die Formatangabe fehlt oder ist ungültig)."},
        {R"({"art": "Quotano-Aufgabenblatt", "format": 4, "aufgaben": [{"neu": true}]})",
         "„Blatt.quotano“ wurde mit einer neueren Version von Quotano gespeichert (Format 4, "
         "dieses Programm liest bis Format 3)."},
        {R"({"art": "Quotano-Aufgabenblatt", "format": 1})",
         oeffnen + "Die Liste der Aufgaben fehlt."},
        {datei(gut + R"(, {"panel": "Addieren", "felder": ["1", "2", "1", "1/0"]})"),
         oeffnen + "Aufgabe 2: Das Feld „Nenner des zweiten Bruchs“ lässt sich nicht lesen "
                   "(Division durch Null)."},
        {datei(R"({"panel": "GemischtZuBruch", "felder": ["1+1", "1", "2"]})"),
         oeffnen + "Aufgabe 1: Das Feld „Ganze“ lässt sich nicht lesen (nur eine ganze Zahl ist "
                   "erlaubt)."},
        {datei(R"({"panel": "Term", "felder": ["1/2+*3"]})"),
         oeffnen + "Aufgabe 1: Der Term lässt sich nicht lesen (Fehler an Position 5: Unbekannte "
                   "Funktion)."},
        {datei(R"({"panel": "Term", "felder": [""]})"), oeffnen + "Aufgabe 1: Der Term ist leer."},
        {datei(R"({"panel": "Wurzel", "felder": ["4"]})"),
         oeffnen + "Aufgabe 1: Die Aufgabenart ist unbekannt."},
        {datei(R"({"panel": "Addieren", "felder": ["1", "2", "1"]})"),
         oeffnen + "Aufgabe 1: 3 Felder statt 4."},
        {datei(R"({"panel": "Addieren", "felder": ["1"]})"),
         oeffnen + "Aufgabe 1: 1 Feld statt 4."},
        {datei(R"({"panel": "Kuerzen", "felder": []})"), oeffnen + "Aufgabe 1: 0 Felder statt 2."},
        {datei(R"({"panel": "Kuerzen", "felder": [2, 4]})"),
         oeffnen + "Aufgabe 1: Die Felder sind keine Texte."},
        {datei(R"({"panel": "Kuerzen"})"), oeffnen + "Aufgabe 1: Die Felder fehlen."},
        {datei(R"({"panel": "Kuerzen", "felder": ["2", "4"], "antwort": ["", "1", "2", "3"]})"),
         oeffnen + "Aufgabe 1: mehr Antworten als Antwortfelder."},
        {datei(R"({"panel": "Kuerzen", "felder": ["2", ")" +
               std::string(GroessteFeldlaenge + 1, '4') + "\"]}"),
         oeffnen + "Aufgabe 1: Die Felder: ein Feld ist länger als 32767 Zeichen."},
        {datei("\"Kuerzen 2/4\""), oeffnen + "Aufgabe 1 ist kein Eintrag mit Feldern."},
        {R"({"art": "Quotano-Aufgabenblatt", "format": 1, "aufgaben": [],
             "vorgabe": {"blattnummer": 1, "arten": ["Term"], "stufe": 4, "anzahl": 10}})",
         oeffnen + "Die Angaben zum Übungsblatt sind ungültig."},
        {R"({"art": "Quotano-Aufgabenblatt", "format": 1, "aufgaben": [],
             "vorgabe": {"blattnummer": 1, "arten": ["Term"], "stufe": 1, "anzahl": 10,
                         "schwerpunkte": ["falsch gerechnet"]}})",
         oeffnen + "Die Angaben zum Übungsblatt sind ungültig."},
        {R"({"art": "Quotano-Aufgabenblatt", "format": 1, "aufgaben": [[[[["tief"]]]]]})",
         keine + "zu tief verschachtelt oder zu groß)."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text.substr(0, 200));
        const Leseergebnis gelesen = lies(fall.text);
        EXPECT_FALSE(gelesen.blatt);
        EXPECT_EQ(gelesen.meldung, fall.meldung);
    }
}

// Before a file is written over: whatever a newer format holds, its number
// is read.
TEST_F(BlattdateiTest, FormatangabeEinerDatei) {
    struct Fall {
        std::string text;
        std::optional<std::int64_t> format;
    };
    const std::vector<Fall> faelle = {
        {datei(R"({"panel": "Kuerzen", "felder": ["2", "4"]})"), 1},
        {R"({"aufgaben": [[[[[{"format": 9}]]]]], "art": "Quotano-Aufgabenblatt", "format": 7,
             "neu": {"format": 8}})",
         7},
        {R"({"art": "Quotano-Aufgabenblatt", "format": 18446744073709551615})", std::nullopt},
        {R"({"art": "Quotano-Aufgabenblatt", "format": "2"})", std::nullopt},
        {R"({"art": "Quotano-Aufgabenblatt", "format": 0})", std::nullopt},
        {R"({"art": "Notizen", "format": 2})", std::nullopt},
        {R"([{"art": "Quotano-Aufgabenblatt", "format": 2}])", std::nullopt},
        {R"({"art": "Quotano-Aufgabenblatt", "format": 2)", std::nullopt},
        {"", std::nullopt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(formatVon(fall.text), fall.format);
    }
}

// The engine stops reading a number at its tenth digit; the file names the
// number as too large, not the digit after it.
TEST_F(BlattdateiTest, ZuGrosseZahlenWerdenAlsZuGrossGemeldet) {
    const std::string neunen(60, '9');
    const std::string feld = "Aufgabe 1: Das Feld „";
    const std::string zuGross = "“ lässt sich nicht lesen (Fehler an Position ";
    const std::string grund = ": Zahl zu groß, Zahlenbereich überschritten).";
    struct Fall {
        std::string panel;
        std::vector<std::string> felder;
        std::string meldung;  // after "„Blatt.quotano“ lässt sich nicht öffnen: "; empty: it reads
    };
    const std::vector<Fall> faelle = {
        {"Kuerzen", {neunen, "4"}, feld + "Zähler" + zuGross + "1" + grund},
        {"Kuerzen", {"2", "3*(1+" + neunen + ")"}, feld + "Nenner" + zuGross + "6" + grund},
        {"Kuerzen", {"2147483648", "4"}, feld + "Zähler" + zuGross + "1" + grund},
        {"Kuerzen", {"-2147483649", "4"}, feld + "Zähler" + zuGross + "2" + grund},
        {"Kuerzen", {"2147483647", "00000000000004"}, ""},
        {"Kuerzen", {"12345678901x", "4"}, feld + "Zähler" + zuGross + "1" + grund},
        {"Kuerzen",
         {"1234x", "4"},
         feld + "Zähler“ lässt sich nicht lesen (Fehler an Position 5: Operator erwartet)."},
        {"GemischtZuBruch", {neunen, "1", "2"}, feld + "Ganze" + zuGross + "1" + grund},
        {"Term",
         {"1/2+" + neunen + "/3"},
         "Aufgabe 1: Der Term lässt sich nicht lesen (Fehler an Position 5" + grund},
    };
    for (const Fall& fall : faelle) {
        nlohmann::json aufgabe = {{"panel", fall.panel}, {"felder", fall.felder}};
        SCOPED_TRACE(aufgabe.dump());
        const Leseergebnis gelesen = lies(datei(aufgabe.dump()));
        EXPECT_EQ(gelesen.blatt.has_value(), fall.meldung.empty());
        EXPECT_EQ(
            gelesen.meldung,
            fall.meldung.empty() ? "" : "„Blatt.quotano“ lässt sich nicht öffnen: " + fall.meldung);
    }
}

TEST_F(BlattdateiTest, ZuGrosseDateienWerdenAbgelehnt) {
    std::string aufgaben = R"({"panel": "Kuerzen", "felder": ["2", "4"]})";
    for (std::size_t i = 1; i <= GroessteZeilenzahl; ++i)
        aufgaben += R"(, {"panel": "Kuerzen", "felder": ["2", "4"]})";
    EXPECT_EQ(lies(datei(aufgaben)).meldung,
              "„Blatt.quotano“ lässt sich nicht öffnen: Das Blatt hat mehr als 1000 Aufgaben.");

    const std::string riesig = datei("") + std::string(GroessteDateigroesse, ' ');
    EXPECT_EQ(lies(riesig).meldung,
              "„Blatt.quotano“ ist zu groß für ein Aufgabenblatt (mehr als 8 MB).");
}

}  // namespace
