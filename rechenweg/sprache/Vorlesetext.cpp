#include "rechenweg/sprache/Vorlesetext.h"

#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Klartext.h"

namespace Rechenweg {

std::vector<Vorlesezeile> vorlesezeilen(const Loesung& loesung, const std::string& urteil,
                                        Sprechweise weise) {
    std::vector<Vorlesezeile> zeilen;
    for (std::size_t i = 0; i < loesung.schritte.size(); ++i)
        zeilen.push_back({sprichSchritt(loesung.schritte[i], weise), static_cast<int>(i)});
    zeilen.push_back({sprichErgebnis(loesung, weise)});
    if (const std::string hinweis = hauptfensterSatz(loesung); !hinweis.empty())
        zeilen.push_back({sprichSatz(hinweis, weise)});
    if (!urteil.empty()) zeilen.push_back({sprichSatz(urteil, weise)});
    return zeilen;
}

std::vector<Vorlesezeile> verdeckteVorlesezeilen(const Loesung& loesung, const std::string& hinweis,
                                                 Sprechweise weise) {
    return {{"Aufgabe: " + sprichSatz(aufgabeAlsText(loesung), weise)},
            {sprichSatz(hinweis, weise)}};
}

}  // namespace Rechenweg
