#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "WeiterebewertungTest.h"
#include "rechenweg/loesung/Groesse.h"

namespace {

using namespace Rechenweg;
using namespace Pruefhilfe;

const std::string Vertauscht = "Zähler und Nenner vertauscht";
const std::string TeilUndGanzes = "Teil und Ganzes verwechselt";
const std::string EinheitVergessen = "Einheit vergessen";
const std::string NichtUmgerechnet = "Einheit nicht umgerechnet";

TEST_F(WeiterebewertungTest, BruchteilEinerGroesse) {
    const std::vector<std::string> euro{"3", "4", "20 €"};
    const std::vector<std::string> stunde{"3", "4", "1 h"};
    pruefeFaelle(
        Panel::TeilVonGroesse,
        {
            {euro, "15 €", R, {}, "Richtig! 3/4 von 20 € = 15 €."},
            {euro, " 15€ ", R, {}, ""},
            {euro, "1500 ct", R, {}, ""},
            {euro, "15,00 €", R, {}, ""},
            {stunde, "45 min", R, {}, ""},
            {stunde, "3/4 h", R, {}, ""},
            {stunde, "2700 s", R, {}, ""},
            {{"2", "3", "1 €"}, "66 2/3 ct", R, {}, ""},
            {{"2", "3", "1 €"}, "2/3 €", R, {}, ""},
            {stunde, "6/8 h", Fast, {NichtGekuerzt}, "Fast richtig: nicht vollständig"},
            {euro, "15", F, {EinheitVergessen}, "Leider falsch. Einheit vergessen:"},
            {euro, "16", F, {EinheitVergessen}, ""},
            // The number that is right in another unit is named with it.
            {stunde,
             "3/4",
             F,
             {EinheitVergessen},
             "Leider falsch. Einheit vergessen: Zu einer Größe gehört ihre Einheit: 3/4 h."},
            {stunde,
             "2700",
             F,
             {EinheitVergessen},
             "Leider falsch. Einheit vergessen: Zu einer Größe gehört ihre Einheit: 2700 s."},
            {stunde, "3/4 min", F, {NichtUmgerechnet}, "Leider falsch. Einheit nicht "},
            {stunde, "45 h", F, {NichtUmgerechnet}, ""},
            {euro,
             "26 2/3 €",
             F,
             {Vertauscht},
             "Leider falsch. Zähler und Nenner vertauscht: Teile durch den Nenner 4"},
            {euro, "15 kg", F, {}, "Leider falsch. Gesucht ist ein Geldbetrag"},
            {euro, "16 €", F, {}, "Leider falsch. 3/4 von 20 € sind nicht 16 €."},
            {euro, "20 €", F, {}, ""},
            {euro, "", Offen, {}, "Trag die Größe"},
            {euro, "15 Taler", Offen, {}, ""},
            {{"3", "0", "20 €"}, "15 €", Unpruefbar, {}, ""},
        });
}

TEST_F(WeiterebewertungTest, DasGanzeBestimmen) {
    const std::vector<std::string> euro{"15 €", "3", "4"};
    pruefeFaelle(Panel::GanzesAusTeil,
                 {
                     {euro, "20 €", R, {}, "Richtig! 15 € sind 3/4 von 20 €."},
                     {euro, "2000ct", R, {}, ""},
                     {euro,
                      "11 1/4 €",
                      F,
                      {TeilUndGanzes},
                      "Leider falsch. Teil und Ganzes verwechselt: 15 € ist schon der Teil"},
                     {euro, "20", F, {EinheitVergessen}, ""},
                     {{"45 min", "3", "4"},
                      "1",
                      F,
                      {EinheitVergessen},
                      "Leider falsch. Einheit vergessen: Zu einer Größe gehört ihre Einheit: 1 h."},
                     // The part as it was typed.
                     {{"1,5 kg", "1", "2"}, "3 kg", R, {}, "Richtig! 1,5 kg sind 1/2 von 3 kg."},
                     {euro, "20 €", R, {}, ""},
                     {euro, "5 €", F, {}, "Leider falsch. Das Ganze ist nicht 5 €."},
                     {euro, "20 m", F, {}, ""},
                 });
}

TEST_F(WeiterebewertungTest, AnteilBestimmen) {
    struct Fall {
        std::vector<std::string> aufgabe;
        std::vector<std::string> antwort;
        Urteil urteil;
        Labels fehlerbilder;
        std::string anfang;
    };
    const std::vector<std::string> euro{"15 €", "20 €"};
    const std::vector<std::string> zeit{"1 h", "90 min"};
    for (const Fall& fall : std::vector<Fall>{
             {euro, {"3", "4"}, R, {}, "Richtig! 15 € von 20 € sind 3/4."},
             {zeit, {"2", "3"}, R, {}, ""},
             {{"30 min", "1 h"}, {"1", "2"}, R, {}, ""},
             {{"40 €", "20 €"}, {"2", "", ""}, R, {}, ""},
             {euro, {"15", "20"}, Fast, {NichtGekuerzt}, "Fast richtig: nicht vollständig gekürzt"},
             {euro, {"-3", "-4"}, Fast, {MinusDurchMinus}, ""},
             {euro, {"20", "15"}, F, {Vertauscht}, "Leider falsch. Zähler und Nenner vertauscht"},
             {euro, {"4", "3"}, F, {Vertauscht}, ""},
             {zeit, {"1", "90"}, F, {NichtUmgerechnet}, "Leider falsch. Einheit nicht umgerechnet"},
             {euro, {"2", "3"}, F, {}, "Leider falsch. 15 € von 20 € sind nicht 2/3."},
             {euro, {"3", "0"}, F, {}, ""},
             {euro, {"-2147483648", "1"}, F, {}, ""},
             {euro, {"3", ""}, Offen, {}, ""},
             {euro, {"", ""}, Offen, {}, ""},
             {euro, {"3x", "4"}, Offen, {}, ""},
         }) {
        SCOPED_TRACE(fall.aufgabe[0] + " von " + fall.aufgabe[1]);
        const Bewertung b = pruefe(Panel::AnteilVonGroesse, fall.aufgabe, fall.antwort);
        EXPECT_EQ(b.urteil, fall.urteil) << b.text;
        EXPECT_EQ(b.fehlerbilder, fall.fehlerbilder) << b.text;
        EXPECT_EQ(b.text.substr(0, fall.anfang.size()), fall.anfang);
    }
}

TEST_F(WeiterebewertungTest, ZufaelligeGroessen) {
    std::mt19937 zufall(6);
    const std::vector<std::string> einheiten{"€",  "ct", "km", "m",   "cm", "mm", "t",
                                             "kg", "g",  "h",  "min", "s",  "l",  "ml"};
    auto wuerfel = [&zufall](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    for (int runde = 0; runde < 300; ++runde) {
        const std::string z = std::to_string(wuerfel(1, 9));
        const std::string n = std::to_string(wuerfel(2, 12));
        const std::string einheit = einheiten[static_cast<std::size_t>(wuerfel(0, 13))];
        const std::string menge = std::to_string(wuerfel(1, 500)) + " " + einheit;
        SCOPED_TRACE(z + "/" + n + ", " + menge);

        for (const Panel panel : {Panel::TeilVonGroesse, Panel::GanzesAusTeil}) {
            const std::vector<std::string> aufgabe = panel == Panel::TeilVonGroesse
                                                         ? std::vector{z, n, menge}
                                                         : std::vector{menge, z, n};
            // A result beyond the exact range in the smallest unit has none.
            if (pruefe(panel, aufgabe, {""}).urteil == Unpruefbar) continue;
            const auto& e = loesung_.ergebnis;
            const Groesse richtig{{e[0], e[1]}, static_cast<Einheit>(e[2])};
            const Bewertung b = pruefe(panel, aufgabe, {groesseAlsText(richtig)});
            EXPECT_EQ(b.urteil, R) << b.text;

            // Without its unit, in the task's own number, or with the
            // fraction the wrong way round.
            const std::string zahl = groesseAlsText({richtig.wert, richtig.einheit});
            const std::string ohneEinheit = zahl.substr(0, zahl.rfind(' '));
            const Bewertung f = pruefe(panel, aufgabe, {ohneEinheit});
            EXPECT_EQ(f.fehlerbilder, Labels{EinheitVergessen}) << f.text;
            if (z != n) {
                const Bewertung v =
                    pruefe(panel, aufgabe, {ohneEinheit + " " + (einheit == "€" ? "m" : "€")});
                EXPECT_EQ(v.urteil, F) << v.text;
            }
        }

        const std::string ganzes = std::to_string(wuerfel(1, 500)) + " " + einheit;
        if (pruefe(Panel::AnteilVonGroesse, {menge, ganzes}, {"", ""}).urteil == Unpruefbar)
            continue;
        const std::string zaehler = std::to_string(loesung_.ergebnis[0]);
        const std::string nenner = std::to_string(loesung_.ergebnis[1]);
        EXPECT_EQ(pruefe(Panel::AnteilVonGroesse, {menge, ganzes}, {zaehler, nenner}).urteil, R);
        if (zaehler != nenner) {
            const Bewertung v = pruefe(Panel::AnteilVonGroesse, {menge, ganzes}, {nenner, zaehler});
            EXPECT_EQ(v.fehlerbilder, Labels{Vertauscht}) << v.text;
        }
    }
}

// A wrong fraction carries both fractions for the picture; an unreadable
// quantity points at its character.
TEST_F(WeiterebewertungTest, BruecheUndStellenDerAntwort) {
    const Bewertung anteil = pruefe(Panel::AnteilVonGroesse, {"15 €", "20 €"}, {"1", "2", "3"});
    ASSERT_EQ(anteil.urteil, F) << anteil.text;
    ASSERT_TRUE(anteil.richtigerBruch && anteil.schuelerBruch);
    EXPECT_EQ(anteil.richtigerBruch->z, 3);
    EXPECT_EQ(anteil.richtigerBruch->n, 4);
    EXPECT_EQ(anteil.schuelerBruch->z, 5);
    EXPECT_EQ(anteil.schuelerBruch->n, 3);

    const Bewertung groesse = pruefe(Panel::TeilVonGroesse, {"3", "4", "20 €"}, {" 15 Taler"});
    EXPECT_EQ(groesse.urteil, Offen);
    EXPECT_EQ(groesse.feld, 0);
    EXPECT_EQ(groesse.position, 5) << groesse.meldung;
    EXPECT_FALSE(groesse.richtigerBruch);
}

}  // namespace
