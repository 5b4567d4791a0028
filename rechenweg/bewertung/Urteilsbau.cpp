#include "rechenweg/bewertung/Urteilsbau.h"

#include <algorithm>
#include <utility>

#include "rechenweg/bewertung/Bewertungstext.h"
#include "rechenweg/loesung/Eingabefehlertext.h"

namespace Rechenweg {

Bewertung urteilMit(Urteil urteil, const std::vector<Fehlerart>& fehler, std::string text,
                    int schritt) {
    Bewertung bewertung;
    bewertung.urteil = urteil;
    for (const Fehlerart art : fehler) bewertung.fehlerbilder.emplace_back(bezeichnung(art));
    bewertung.text = std::move(text);
    bewertung.schritt = schritt;
    if (schritt >= 0) bewertung.text += verweisAufSchritt(schritt);
    return bewertung;
}

Bewertung eingabefehlerIm(int feld, std::string meldung, std::int32_t position) {
    Bewertung bewertung = urteilMit(Urteil::Eingabefehler, {}, meldung, -1);
    bewertung.feld = feld;
    bewertung.meldung = std::move(meldung);
    bewertung.position = position;
    return bewertung;
}

Bewertung nichtPruefbar(const Loesung& loesung) {
    Bewertung bewertung =
        urteilMit(Urteil::NichtPruefbar, {}, nichtPruefbarText(keinErgebnisSatz(loesung)), -1);
    bewertung.grund = loesung.grund;
    return bewertung;
}

int ersterSchritt(const Loesung& loesung, std::initializer_list<Schrittart> arten) {
    for (const Schrittart art : arten) {
        const auto treffer = std::find_if(loesung.schritte.begin(), loesung.schritte.end(),
                                          [art](const Schritt& s) { return s.art == art; });
        if (treffer != loesung.schritte.end())
            return static_cast<int>(treffer - loesung.schritte.begin());
    }
    return -1;
}

std::string ohneRand(const std::string& text) {
    constexpr const char* Rand = " \t\r\n";
    const std::size_t anfang = text.find_first_not_of(Rand);
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(Rand) - anfang + 1);
}

}  // namespace Rechenweg
