#include "lernstand/Csv.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Eintraege.h"

namespace {

using namespace Lernstand;
using Rechenweg::Panel;
using Rechenweg::Urteil;

const std::string Kopf =
    "\xEF\xBB\xBFZeit;Profil;Aufgabenart;Stufe;Aufgabe;Antwort;Urteil;Fehler;Fehler im "
    "Rechenweg\r\n";
// 2026-12-16 14:05:00 UTC.
constexpr std::int64_t Zeit = 1797429900;

std::string zeileVon(const Eintrag& e) {
    const std::string csv = alsCsv(std::vector{e});
    EXPECT_EQ(csv.substr(0, Kopf.size()), Kopf);
    return csv.substr(Kopf.size());
}

TEST(CsvTest, KopfUndEineZeile) {
    Eintrag e = eintrag(Zeit, Panel::Addieren, {}, {"1", "2", "1", "3"}, 2);
    e.antwort.felder = {"", "5", "6"};
    EXPECT_EQ(alsCsv(std::vector{e}),
              Kopf + "2026-12-16 14:05:00;Lena;Addieren;2;1/2 + 1/3;5/6;richtig;;\r\n");
    EXPECT_EQ(alsCsv({}), Kopf);
}

TEST(CsvTest, ZeitInUtc) {
    EXPECT_EQ(zeitAlsText(0), "1970-01-01 00:00:00");
    EXPECT_EQ(zeitAlsText(Zeit), "2026-12-16 14:05:00");
    EXPECT_EQ(zeitAlsText(1709251199), "2024-02-29 23:59:59");
    EXPECT_EQ(zeitAlsText(-1), "1969-12-31 23:59:59");
}

struct Quotefall {
    std::string text;
    std::string feld;
};

void PrintTo(const Quotefall& fall, std::ostream* os) { *os << fall.text; }

class CsvQuoteTest : public testing::TestWithParam<Quotefall> {};

TEST_P(CsvQuoteTest, NurWoNoetig) {
    Eintrag e = eintrag(Zeit, Panel::Kuerzen, {}, {"4", "8"});
    e.profil = GetParam().text;
    e.antwort.felder = {"", "1", "2"};
    EXPECT_EQ(zeileVon(e),
              "2026-12-16 14:05:00;" + GetParam().feld + ";Kürzen;;Kürze 4/8;1/2;richtig;;\r\n");
}

INSTANTIATE_TEST_SUITE_P(Felder, CsvQuoteTest,
                         testing::Values(Quotefall{"Jürgen Groß", "Jürgen Groß"},
                                         Quotefall{"Lea, Tim", "Lea, Tim"},
                                         Quotefall{"Lena \"Lenny\"", "\"Lena \"\"Lenny\"\"\""},
                                         Quotefall{"\"", "\"\"\"\""}, Quotefall{"A;B", "\"A;B\""},
                                         Quotefall{"A\r\nB", "\"A\r\nB\""},
                                         Quotefall{"A\nB", "\"A\nB\""},
                                         Quotefall{"A\rB", "\"A\rB\""}, Quotefall{"", ""}));

// A term that cannot be read stays as typed, quote and all.
TEST(CsvTest, AufgabeMitAnfuehrungszeichen) {
    Eintrag e = eintrag(Zeit, Panel::Term, {}, {"1\"2;3"});
    e.antwort.felder = {"2", "", ""};
    EXPECT_EQ(
        zeileVon(e),
        "2026-12-16 14:05:00;Lena;Vier Grundrechenarten gemischt;;\"1\"\"2;3\";2;richtig;;\r\n");
}

struct Antwortfall {
    Panel panel;
    std::vector<std::string> felder;
    std::vector<std::string> antwort;
    Urteil urteil;
    std::vector<std::string> fehler;
    std::string zeile;
};

void PrintTo(const Antwortfall& fall, std::ostream* os) { *os << fall.zeile; }

class CsvAntwortTest : public testing::TestWithParam<Antwortfall> {};

TEST_P(CsvAntwortTest, WieEingetippt) {
    const Antwortfall& f = GetParam();
    Eintrag e = eintrag(Zeit, f.panel, f.fehler, f.felder, 1);
    e.antwort.felder = f.antwort;
    e.urteil = f.urteil;
    EXPECT_EQ(zeileVon(e), "2026-12-16 14:05:00;Lena;" + f.zeile + ";\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, CsvAntwortTest,
    testing::Values(
        Antwortfall{Panel::BruchZuGemischt,
                    {"7", "4"},
                    {"1", "3", "4"},
                    Urteil::Richtig,
                    {},
                    "Bruch → gemischte Zahl;1;7/4 als gemischte Zahl;1 3/4;richtig;"},
        Antwortfall{Panel::GemischtZuBruch,
                    {"2", "1", "3"},
                    {"", "7", "3"},
                    Urteil::Richtig,
                    {},
                    "Gemischte Zahl → Bruch;1;2 1/3 als Bruch;7/3;richtig;"},
        Antwortfall{Panel::Kuerzen,
                    {"6", "3"},
                    {"2", "", ""},
                    Urteil::Richtig,
                    {},
                    "Kürzen;1;Kürze 6/3;2;richtig;"},
        Antwortfall{Panel::Erweitern,
                    {"3", "4", "20"},
                    {"15"},
                    Urteil::Richtig,
                    {},
                    "Erweitern;1;Erweitere 3/4 auf den Nenner 20;15;richtig;"},
        Antwortfall{Panel::Multiplizieren,
                    {"2", "3", "3", "4"},
                    {"", "6", "12"},
                    Urteil::FastRichtig,
                    {"nicht vollständig gekürzt"},
                    "Multiplizieren;1;2/3 · 3/4;6/12;fast richtig;nicht vollständig gekürzt"},
        Antwortfall{Panel::Subtrahieren,
                    {"1", "2", "1", "3"},
                    {"", "0", "-1"},
                    Urteil::Falsch,
                    {"Zähler und Nenner einzeln gerechnet", "Vorzeichenfehler"},
                    "Subtrahieren;1;1/2 - 1/3;0/-1;falsch;Zähler und Nenner einzeln gerechnet, "
                    "Vorzeichenfehler"},
        Antwortfall{
            Panel::Vergleichen,
            {"", "1", "3", "", "1", "4"},
            {"<"},
            Urteil::Falsch,
            {"größerer Nenner, größerer Bruch"},
            "Vergleichen;1;Vergleiche 1/3 und 1/4;<;falsch;größerer Nenner, größerer Bruch"},
        Antwortfall{Panel::TeilVonGroesse,
                    {"3", "4", "20 €"},
                    {"15"},
                    Urteil::Falsch,
                    {"Einheit vergessen"},
                    "Bruchteil einer Größe;1;3/4 von 20 €;15;falsch;Einheit vergessen"},
        Antwortfall{Panel::AnteilVonGroesse,
                    {"15 €", "20 €"},
                    {"", "3", "4"},
                    Urteil::Richtig,
                    {},
                    "Anteil bestimmen;1;15 € von 20 €;3/4;richtig;"}));

// The path's named mistakes with their lines in a column of their own, the
// answer's beside them.
TEST(CsvTest, FehlerImRechenwegMitZeile) {
    Eintrag e = eintrag(Zeit, Panel::Addieren, {"Zähler und Nenner einzeln gerechnet"},
                        {"1", "2", "1", "3"});
    e.antwort.felder = {"", "2", "5"};
    e.wegfehler = {{"Nenner addiert", 2}, {"Vorzeichenfehler", 4}};
    EXPECT_EQ(zeileVon(e),
              "2026-12-16 14:05:00;Lena;Addieren;;1/2 + 1/3;2/5;falsch;Zähler und Nenner einzeln "
              "gerechnet;Zeile 2: Nenner addiert, Zeile 4: Vorzeichenfehler\r\n");
}

}  // namespace
