#include "Bilddaten.h"

#include <gtest/gtest.h>

#include "Bildpruefung.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/Zahltext.h"

namespace Pruefhilfe {

using namespace Rechenweg;

namespace {

const char* const Arten[] = {"Keins",  "Anteile",      "Flaeche", "Messen",
                             "Teilen", "Zahlenstrahl", "Groesse"};
const char* const Formen[] = {"Balken", "Kreis", "Zahlenstrahl"};
const char* const Farben[] = {"E", "Z", "R", "S"};

std::string text(Gross wert) { return zahlAlsText(wert); }
std::string text(Bruch wert) { return text(wert.z) + "/" + text(wert.n); }

}  // namespace

std::string daten(const Bild& bild) {
    std::string d = std::string(Arten[static_cast<int>(bild.art)]);
    if (bild.art != Bildart::Keins)
        d += std::string(" ") + Formen[static_cast<int>(bild.form)] + " -" + text(bild.ganzeLinks) +
             ".." + text(bild.ganzeRechts);
    for (const Streifen& s : bild.streifen) {
        d += " | " + s.beschriftung + ": " + text(s.wert) + " x" + text(s.ganze) + " t" +
             text(s.teileJeGanzes) + " g" + text(s.gruppe) + " [";
        for (const Faerbung& f : s.faerbungen)
            d += text(f.anfang) + "+" + text(f.anzahl) + Farben[static_cast<int>(f.farbe)];
        d += "]";
    }
    if (bild.art == Bildart::Flaeche)
        d += " | " + text(bild.flaeche.gefaerbteSpalten) + " von " + text(bild.flaeche.spalten) +
             " mal " + text(bild.flaeche.gefaerbteZeilen) + " von " + text(bild.flaeche.zeilen);
    if (bild.art == Bildart::Messen)
        d += " | " + text(bild.messung.ganzeSpruenge) + " mal " + text(bild.messung.sprung) +
             " Rest " + text(bild.messung.rest);
    if (bild.art == Bildart::Teilen)
        d += " | " + text(bild.teilung.anteile) + " Anteile je " + text(bild.teilung.anteil) +
             ": " + bild.teilung.satz;
    if (bild.art == Bildart::Groesse) {
        const Groessenbalken& g = bild.groesse;
        d += " | " + text(g.markiert) + " von " + text(g.teile) + (g.teilstriche ? "" : " ohne") +
             " " + Farben[static_cast<int>(g.farbe)] + " '" + g.ganzes + "' '" + g.teil + "' '" +
             g.markierterTeil + "'";
    }
    for (const Marke& m : bild.marken)
        d += " | " + text(m.wert) + " '" + m.beschriftung + "'" + (m.betont ? "*" : "");
    if (!bild.hinweis.empty()) d += " ! " + bild.hinweis;
    return d;
}

Loesung geloest(Panel panel, std::vector<std::string> felder) {
    MeinParserXY_Math::TermEngine engine;
    return loese({panel, std::move(felder)}, engine);
}

void pruefeSchritte(const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        const Loesung loesung = geloest(fall.panel, fall.felder);
        std::size_t i = 0;
        while (i < loesung.schritte.size() && loesung.schritte[i].art != fall.art) ++i;
        ASSERT_LT(i, loesung.schritte.size()) << loesungAlsText(loesung);
        const Bild bild = bildDesSchritts(loesung, i, fall.form);
        EXPECT_EQ(daten(bild), fall.erwartet) << schrittAlsText(loesung.schritte[i]);
        EXPECT_EQ(Pruefhilfe::bildfehler(bild), "") << schrittAlsText(loesung.schritte[i]);
    }
}

}  // namespace Pruefhilfe
