#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rechenweg/loesung/Groesse.h"

namespace {

using namespace Rechenweg;

struct Gelesen {
    std::string text;
    Gross z;
    Gross n;
    Einheit einheit;
};

TEST(Groesse, LiestJedeEinheitUndJedeSchreibweise) {
    const std::vector<Gelesen> faelle = {
        {"20 €", 20, 1, Einheit::Euro},
        {"20€", 20, 1, Einheit::Euro},
        {"  20 ct  ", 20, 1, Einheit::Cent},
        {"7 km", 7, 1, Einheit::Kilometer},
        {"7 m", 7, 1, Einheit::Meter},
        {"7 cm", 7, 1, Einheit::Zentimeter},
        {"7 mm", 7, 1, Einheit::Millimeter},
        {"7 t", 7, 1, Einheit::Tonne},
        {"7 kg", 7, 1, Einheit::Kilogramm},
        {"7 g", 7, 1, Einheit::Gramm},
        {"7 h", 7, 1, Einheit::Stunde},
        {"7min", 7, 1, Einheit::Minute},
        {"7 s", 7, 1, Einheit::Sekunde},
        {"7 l", 7, 1, Einheit::Liter},
        {"7 ml", 7, 1, Einheit::Milliliter},
        {"0 €", 0, 1, Einheit::Euro},
        {"3/4 h", 3, 4, Einheit::Stunde},
        {"6/8 h", 6, 8, Einheit::Stunde},
        {"1 1/2 kg", 3, 2, Einheit::Kilogramm},
        {"1\xC2\xA0\x31/2\xC2\xA0kg", 3, 2, Einheit::Kilogramm},  // no-break spaces
        {"2147483647 €", 2147483647, 1, Einheit::Euro},
        {"1/2147483647 €", 1, 2147483647, Einheit::Euro},
        // A decimal in the first smaller unit that makes it whole.
        {"1,5 kg", 1500, 1, Einheit::Gramm},
        {"1.5 kg", 1500, 1, Einheit::Gramm},
        {"2,50 €", 250, 1, Einheit::Cent},
        {"2,5€", 250, 1, Einheit::Cent},
        {"1,25 m", 125, 1, Einheit::Zentimeter},
        {"1,255 m", 1255, 1, Einheit::Millimeter},
        {"0,000001 km", 1, 1, Einheit::Millimeter},
        {"1,5 h", 90, 1, Einheit::Minute},
        {"0,01 h", 36, 1, Einheit::Sekunde},
        {"0,5 l", 500, 1, Einheit::Milliliter},
        {"20,00 €", 20, 1, Einheit::Euro},
        {"5,0 ct", 5, 1, Einheit::Cent},
        {"2147483,647 km", 2147483647, 1, Einheit::Meter},
        {"2147483647 1/2 €", 4294967295, 2, Einheit::Euro},
    };
    for (const Gelesen& fall : faelle) {
        const Groessenlesung lesung = liesGroesse(fall.text);
        ASSERT_TRUE(lesung.groesse) << fall.text << ": " << lesung.fehler;
        EXPECT_EQ(lesung.groesse->wert.z, fall.z) << fall.text;
        EXPECT_EQ(lesung.groesse->wert.n, fall.n) << fall.text;
        EXPECT_EQ(lesung.groesse->einheit, fall.einheit) << fall.text;
    }
}

struct Abgelehnt {
    std::string text;
    std::string fehler;
    std::int32_t position;
};

TEST(Groesse, NenntFehlerMitDerStelleDieManSieht) {
    const std::vector<Abgelehnt> faelle = {
        {"", "Das Feld ist leer", 1},
        {"   ", "Das Feld ist leer", 1},
        {"-3 €", "Eine Größe ist nie negativ – schreibe sie ohne Minus", 1},
        {" \xE2\x88\x92\x33 €", "Eine Größe ist nie negativ – schreibe sie ohne Minus", 2},
        {"€", "Vor der Einheit fehlt die Zahl, zum Beispiel „20 €“", 1},
        {" kg", "Vor der Einheit fehlt die Zahl, zum Beispiel „20 €“", 2},
        {"€ 20", "Die Einheit steht hinter der Zahl: schreibe „20 €“", 1},
        {" min1 1/2 ", "Die Einheit steht hinter der Zahl: schreibe „1 1/2 min“", 2},
        {"zwanzig €",
         "An Position 1 steht „zwanzig“ – eine Größe beginnt mit einer Zahl, zum Beispiel „20 €“",
         1},
        {"+3 €", "An Position 1 steht „+“ – eine Größe beginnt mit einer Zahl, zum Beispiel „20 €“",
         1},
        {"20", "Am Ende fehlt die Einheit, zum Beispiel „20 €“", 3},
        {"3/4", "Am Ende fehlt die Einheit, zum Beispiel „20 €“", 4},
        // "€" counts as one character.
        {"20 € x", "An Position 6 steht „x“ – nach der Einheit gehört nichts mehr in das Feld", 6},
        {"20€€", "An Position 4 steht „€“ – nach der Einheit gehört nichts mehr in das Feld", 4},
        // Two units, as a class may write a quantity, are asked in one.
        {"2 € 50 ct",
         "An Position 5 steht „5“ – schreib die Größe in nur einer Einheit, zum Beispiel „90 min“ "
         "statt „1 h 30 min“",
         5},
        {"20 kgs",
         "An Position 4 steht „kgs“ – diese Einheit kenne ich nicht; erlaubt sind €, ct, km, m, "
         "cm, "
         "mm, t, kg, g, h, min, s, l und ml",
         4},
        {"20 Min",
         "An Position 4 steht „Min“ – diese Einheit kenne ich nicht; erlaubt sind €, ct, km, m, "
         "cm, "
         "mm, t, kg, g, h, min, s, l und ml",
         4},
        {"20 %", "An Position 4 steht „%“ – hier gehört die Einheit hin, zum Beispiel „20 €“", 4},
        {"20 5 €",
         "An Position 4 steht eine zweite Zahl – eine gemischte Zahl schreibst du mit Bruch, zum "
         "Beispiel „1 1/2 kg“",
         4},
        {"3/ €", "Nach dem Bruchstrich an Position 2 fehlt der Nenner", 3},
        {"3/0 €", "Der Nenner an Position 3 ist 0 – durch 0 kann man nicht teilen", 3},
        {"1 1/0 kg", "Der Nenner an Position 5 ist 0 – durch 0 kann man nicht teilen", 5},
        {"2147483648 €", "Die Zahl an Position 1 ist zu groß (höchstens 2147483647)", 1},
        {"1/99999999999 €", "Die Zahl an Position 3 ist zu groß (höchstens 2147483647)", 3},
        {"1,€", "Nach dem Komma an Position 2 fehlen die Ziffern", 3},
        {"1,5/2 kg",
         "An Position 4 steht ein Bruchstrich nach einer Kommazahl – schreibe entweder die "
         "Kommazahl oder den Bruch",
         4},
        {"0,5 mm",
         "0,5 mm kann ich nicht genau in eine kleinere Einheit umrechnen; schreibe 1/2 mm.", 2},
        {"1,25 ct",
         "1,25 ct kann ich nicht genau in eine kleinere Einheit umrechnen; schreibe 1 1/4 ct.", 2},
        {"0,001 h",
         "0,001 h kann ich nicht genau in eine kleinere Einheit umrechnen; schreibe 1/1000 h.", 2},
        // Every number of the quantity read, as the school writes it, is in
        // the range.
        {"2147483,648 km",
         "Die Zahl an Position 1 ist zu groß: 2147483,648 km sind 2147483648 m (höchstens "
         "2147483647)",
         1},
        {"2147483647 2/2 €",
         "Die gemischte Zahl an Position 1 ist zu groß (höchstens 2147483647 Ganze)", 1},
        {"1,0000000001 km", "Die Zahl an Position 1 hat zu viele Stellen nach dem Komma", 1},
        // A byte that is no UTF-8 is one character.
        {"20 \xFF", "An Position 4 steht „\xFF“ – hier gehört die Einheit hin, zum Beispiel „20 €“",
         4},
    };
    for (const Abgelehnt& fall : faelle) {
        const Groessenlesung lesung = liesGroesse(fall.text);
        EXPECT_FALSE(lesung.groesse) << fall.text;
        EXPECT_EQ(lesung.fehler, fall.fehler) << fall.text;
        EXPECT_EQ(lesung.position, fall.position) << fall.text;
    }
}

TEST(Groesse, EinheitenUndIhreUmrechnung) {
    struct Kette {
        Einheit einheit;
        Groessenart art;
        Gross kleinste;
        std::optional<Einheit> kleiner;
    };
    const Kette ketten[] = {
        {Einheit::Euro, Groessenart::Geld, 100, Einheit::Cent},
        {Einheit::Cent, Groessenart::Geld, 1, std::nullopt},
        {Einheit::Kilometer, Groessenart::Laenge, 1000000, Einheit::Meter},
        {Einheit::Meter, Groessenart::Laenge, 1000, Einheit::Zentimeter},
        {Einheit::Zentimeter, Groessenart::Laenge, 10, Einheit::Millimeter},
        {Einheit::Millimeter, Groessenart::Laenge, 1, std::nullopt},
        {Einheit::Tonne, Groessenart::Gewicht, 1000000, Einheit::Kilogramm},
        {Einheit::Kilogramm, Groessenart::Gewicht, 1000, Einheit::Gramm},
        {Einheit::Gramm, Groessenart::Gewicht, 1, std::nullopt},
        {Einheit::Stunde, Groessenart::Zeit, 3600, Einheit::Minute},
        {Einheit::Minute, Groessenart::Zeit, 60, Einheit::Sekunde},
        {Einheit::Sekunde, Groessenart::Zeit, 1, std::nullopt},
        {Einheit::Liter, Groessenart::Volumen, 1000, Einheit::Milliliter},
        {Einheit::Milliliter, Groessenart::Volumen, 1, std::nullopt},
    };
    for (const Kette& k : ketten) {
        EXPECT_EQ(groessenart(k.einheit), k.art) << einheitenzeichen(k.einheit);
        EXPECT_EQ(inKleinsterEinheit(k.einheit), k.kleinste) << einheitenzeichen(k.einheit);
        EXPECT_EQ(kleinereEinheit(k.einheit), k.kleiner) << einheitenzeichen(k.einheit);
        // Every sign reads back as its unit.
        const Groessenlesung lesung = liesGroesse(std::string("1 ") + einheitenzeichen(k.einheit));
        ASSERT_TRUE(lesung.groesse);
        EXPECT_EQ(lesung.groesse->einheit, k.einheit);
    }
}

TEST(Groesse, AlsTextInDerSchulform) {
    EXPECT_EQ(groesseAlsText({{20, 1}, Einheit::Euro}), "20 €");
    EXPECT_EQ(groesseAlsText({{200, 3}, Einheit::Cent}), "66 2/3 ct");
    EXPECT_EQ(groesseAlsText({{6, 8}, Einheit::Stunde}), "3/4 h");
    EXPECT_EQ(groesseAlsText({{-3, -4}, Einheit::Stunde}), "3/4 h");
    EXPECT_EQ(groesseAlsText({{12, 4}, Einheit::Minute}), "3 min");
    EXPECT_EQ(groesseAlsText({{0, 5}, Einheit::Liter}), "0 l");
}

}  // namespace
