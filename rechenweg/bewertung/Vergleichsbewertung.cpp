#include <optional>
#include <string>

#include "rechenweg/bewertung/Abzweig.h"
#include "rechenweg/bewertung/Bruchvergleich.h"
#include "rechenweg/bewertung/Ordnungsbewertung.h"
#include "rechenweg/bewertung/Reihenfolge.h"
#include "rechenweg/bewertung/Urteilsbau.h"
#include "rechenweg/bewertung/Weiterebewertung.h"
#include "rechenweg/schreibweise/Utf8.h"

namespace Rechenweg {

namespace {

struct Zeichenfeld {
    int zeichen = 0;
    std::string fehler;
    std::int32_t position = 0;
};

Zeichenfeld zeichenfehler(std::string text, std::size_t position) {
    return {0, std::move(text), static_cast<std::int32_t>(position)};
}

// One of "<", "=", ">" with blanks around it.
Zeichenfeld liesZeichen(std::string_view text) {
    const auto zeichen = Schreibweise::zerlegeUtf8(text);
    std::optional<int> gelesen;
    for (std::size_t i = 0; i < zeichen.size(); ++i) {
        const char32_t code = zeichen[i].code;
        if (Schreibweise::istLeer(code)) continue;
        const std::string fremd = fremdesZeichen(code);
        if (!fremd.empty()) return zeichenfehler(fremd, i + 1);
        if (gelesen) {
            if (*gelesen != 0 && code == U'=')
                return zeichenfehler(fremdesZeichen(*gelesen < 0 ? U'\u2264' : U'\u2265'), i + 1);
            return zeichenfehler(
                "Im Feld Zeichen steht mehr als ein Zeichen – hier gehört nur "
                "eines hin: <, = oder >.",
                i + 1);
        }
        const int art = vergleichszeichen(code);
        if (art == 2)
            return zeichenfehler("Im Feld Zeichen steht „" +
                                     std::string(text.substr(zeichen[i].byte, zeichen[i].laenge)) +
                                     "“ – hier gehört <, = oder > hin.",
                                 i + 1);
        gelesen = art;
    }
    if (!gelesen) return zeichenfehler("Trag ein Zeichen ein: <, = oder >.", 0);
    return {*gelesen, {}, 0};
}

}  // namespace

Bewertung bewerteVergleich(const Loesung& loesung, const Antwort& antwort,
                           MeinParserXY_Math::TermEngine& engine) {
    if (!loesung.hatErgebnis || loesung.ergebnis.empty()) return nichtPruefbar(loesung);
    const std::vector<std::optional<Vergleichsbruch>> brueche =
        aufgabenbrueche(loesung.aufgabe, engine);
    const std::string_view feld =
        antwort.felder.empty() ? std::string_view() : std::string_view(antwort.felder[0]);
    if (loesung.aufgabe.panel == Panel::Ordnen) return bewerteOrdnen(loesung, brueche, feld);
    if (brueche.size() != 2 || !brueche[0] || !brueche[1]) return nichtPruefbar(loesung);

    const Zeichenfeld gelesen = liesZeichen(feld);
    if (!gelesen.fehler.empty()) return eingabefehlerIm(0, gelesen.fehler, gelesen.position);
    const Vergleichsbruch& x = *brueche[0];
    const Vergleichsbruch& y = *brueche[1];
    if (gelesen.zeichen == loesung.ergebnis[0])
        return urteilMit(
            Urteil::Richtig, {},
            "Richtig! " + x.text + " " + zeichenVon(gelesen.zeichen) + " " + y.text + ".", -1);
    const std::optional<Fehlerart> fehler = vergleichsfehler({{&x, &y, gelesen.zeichen}});
    const int schritt =
        fehler ? abzweig(loesung, {*fehler})
               : ersterSchritt(loesung, {Schrittart::Gleichnamig, Schrittart::Vergleichen});
    return urteilMit(Urteil::Falsch, fehler ? std::vector{*fehler} : std::vector<Fehlerart>{},
                     "Leider falsch. " + vergleichserklaerung(fehler, x, y), schritt);
}

}  // namespace Rechenweg
