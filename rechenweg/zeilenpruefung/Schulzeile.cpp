#include "rechenweg/zeilenpruefung/Schulzeile.h"

#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {

namespace {

using Art = Schulknotenart;

// Deeper than a row can be drawn or followed by ear; what lies below is
// left out.
constexpr int TiefsteStufe = 200;

void fuege(const Schulterm& term, std::int32_t index, Zeile& zeile, int tiefe) {
    if (index < 0 || static_cast<std::size_t>(index) >= term.knoten.size() || tiefe > TiefsteStufe)
        return;
    const Schulknoten& k = term.knoten[static_cast<std::size_t>(index)];
    const auto zeichenAn = [&zeile](Zeichen z) { zeile.push_back(zeichen(z)); };
    switch (k.art) {
        case Art::Zahl:
            zeile.push_back(zahl(k.a));
            return;
        case Art::Bruch:
            zeile.push_back(bruch(k.a, k.b));
            return;
        case Art::Gemischt:
            zeile.push_back(gemischt(k.a, k.b, k.c));
            return;
        case Art::Klammer:
            zeichenAn(Zeichen::KlammerAuf);
            fuege(term, k.links, zeile, tiefe + 1);
            zeichenAn(Zeichen::KlammerZu);
            return;
        case Art::Gegenzahl:
            zeichenAn(Zeichen::Minus);
            fuege(term, k.links, zeile, tiefe + 1);
            return;
        case Art::Bruchstrich: {
            Zeile oben;
            Zeile unten;
            fuege(term, k.links, oben, tiefe + 1);
            fuege(term, k.rechts, unten, tiefe + 1);
            zeile.push_back(bruchterm(std::move(oben), std::move(unten)));
            return;
        }
        case Art::Summe:
        case Art::Differenz:
        case Art::Produkt:
        case Art::Geteilt:
            fuege(term, k.links, zeile, tiefe + 1);
            zeichenAn(k.art == Art::Summe       ? Zeichen::Plus
                      : k.art == Art::Differenz ? Zeichen::Minus
                      : k.art == Art::Produkt   ? Zeichen::Mal
                                                : Zeichen::Geteilt);
            fuege(term, k.rechts, zeile, tiefe + 1);
            return;
    }
}

}  // namespace

Zeile alsZeile(const Schulterm& term) {
    Zeile zeile;
    fuege(term, term.wurzel, zeile, 0);
    return zeile;
}

}  // namespace Rechenweg
