#include "blatt/Pruefung.h"

#include <algorithm>
#include <memory>

#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace Blatt {

bool istBeantwortet(const Rechenweg::Antwort& antwort) {
    return std::any_of(antwort.felder.begin(), antwort.felder.end(), [](const std::string& feld) {
        return feld.find_first_not_of(" \t") != std::string::npos;
    });
}

bool hatRechenweg(const Aufgabenzeile& zeile) {
    return zeile.rechenweg.find_first_not_of(" \t\r\n") != std::string::npos;
}

void pruefeAlle(Aufgabenblatt& blatt, MeinParserXY_Math::TermEngine& engine) {
    for (std::size_t i = 0; i < blatt.zeilen().size(); ++i) {
        const Aufgabenzeile& zeile = blatt.zeilen()[i];
        const Rechenweg::Loesung loesung = Rechenweg::loese(zeile.aufgabe, engine);
        const bool beantwortet = istBeantwortet(zeile.antwort);
        if (!hatRechenweg(zeile)) {
            blatt.setzeWegurteil(i, nullptr);
            if (loesung.hatErgebnis && !beantwortet)
                blatt.setzeBewertung(i, std::nullopt);
            else
                blatt.setzeBewertung(i, Rechenweg::bewerte(loesung, zeile.antwort, engine));
            continue;
        }
        auto weg = std::make_shared<const Rechenweg::Wegurteil>(
            Rechenweg::pruefeRechenweg(loesung, zeile.rechenweg, zeile.antwort, engine));
        if (!loesung.hatErgebnis)
            blatt.setzeBewertung(i, Rechenweg::bewerte(loesung, zeile.antwort, engine));
        else if (beantwortet || weg->fertig)
            blatt.setzeBewertung(i, weg->ergebnis);
        else
            blatt.setzeBewertung(i, std::nullopt);
        blatt.setzeWegurteil(i, std::move(weg));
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

Rechenweg::Antwort gewerteteAntwort(const Aufgabenzeile& zeile) {
    if (istBeantwortet(zeile.antwort) || !zeile.wegurteil) return zeile.antwort;
    return zeile.wegurteil->antwort;
}

}  // namespace Blatt
