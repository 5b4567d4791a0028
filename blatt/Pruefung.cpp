#include "blatt/Pruefung.h"

#include <algorithm>

#include "rechenweg/loesung/Loeser.h"

namespace Blatt {

bool istBeantwortet(const Rechenweg::Antwort& antwort) {
    return std::any_of(antwort.felder.begin(), antwort.felder.end(), [](const std::string& feld) {
        return feld.find_first_not_of(" \t") != std::string::npos;
    });
}

void pruefeAlle(Aufgabenblatt& blatt, MeinParserXY_Math::TermEngine& engine) {
    for (std::size_t i = 0; i < blatt.zeilen().size(); ++i) {
        const Aufgabenzeile& zeile = blatt.zeilen()[i];
        const Rechenweg::Loesung loesung = Rechenweg::loese(zeile.aufgabe, engine);
        if (loesung.hatErgebnis && !istBeantwortet(zeile.antwort)) {
            blatt.setzeBewertung(i, std::nullopt);
            continue;
        }
        blatt.setzeBewertung(i, Rechenweg::bewerte(loesung, zeile.antwort, engine));
    }
}

void markiereOhneErgebnis(Aufgabenblatt& blatt, MeinParserXY_Math::TermEngine& engine) {
    for (std::size_t i = 0; i < blatt.zeilen().size(); ++i) {
        const Aufgabenzeile& zeile = blatt.zeilen()[i];
        const Rechenweg::Loesung loesung = Rechenweg::loese(zeile.aufgabe, engine);
        if (!loesung.hatErgebnis)
            blatt.setzeBewertung(i, Rechenweg::bewerte(loesung, zeile.antwort, engine));
    }
}

}  // namespace Blatt
