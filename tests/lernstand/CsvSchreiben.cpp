// Writes a small history as CSV to standard output for csv_lesen.py.
#include <cstdio>
#include <vector>

#include "Eintraege.h"
#include "lernstand/Csv.h"

int main() {
    using namespace Lernstand;
    using Rechenweg::Panel;
    Eintrag a = eintrag(1797429900, Panel::Addieren, {}, {"1", "2", "1", "3"}, 2);
    a.profil = "Jürgen \"Jo\" Groß";
    a.antwort.felder = {"", "5", "6"};
    Eintrag b =
        eintrag(1797429960, Panel::Dividieren,
                {"Kehrwert vom falschen Bruch", "nicht vollständig gekürzt"}, {"3", "4", "1", "2"});
    b.profil = "Lea; Tim";
    b.antwort.felder = {"", "2", "12"};
    b.wegfehler = {{"Kehrwert vom falschen Bruch", 2}, {"Vorzeichenfehler; \"Minus\"", 3}};
    Eintrag c = eintrag(1797430020, Panel::Term, {}, {"1/2+1/3*3"}, 3);
    c.profil = "Zeile\r\nzwei";
    c.antwort.felder = {"1", "1", "2"};
    const std::string csv = alsCsv(std::vector{a, b, c});
    std::fwrite(csv.data(), 1, csv.size(), stdout);
    return 0;
}
