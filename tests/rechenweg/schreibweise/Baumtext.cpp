#include "Baumtext.h"

#include "rechenweg/loesung/Zahltext.h"

namespace {

using Rechenweg::Schulknotenart;
using Rechenweg::zahlAlsText;

std::string name(Schulknotenart art) {
    switch (art) {
        case Schulknotenart::Zahl:
            return "Zahl";
        case Schulknotenart::Bruch:
            return "Bruch";
        case Schulknotenart::Gemischt:
            return "Gemischt";
        case Schulknotenart::Summe:
            return "Summe";
        case Schulknotenart::Differenz:
            return "Differenz";
        case Schulknotenart::Produkt:
            return "Produkt";
        case Schulknotenart::Geteilt:
            return "Geteilt";
        case Schulknotenart::Bruchstrich:
            return "Bruchstrich";
        case Schulknotenart::Gegenzahl:
            return "Gegenzahl";
        case Schulknotenart::Klammer:
            return "Klammer";
    }
    return "?";
}

std::string knotentext(const Rechenweg::Schulterm& term, std::int32_t i) {
    const Rechenweg::Schulknoten& k = term.knoten.at(static_cast<std::size_t>(i));
    std::string text =
        name(k.art) + "[" + std::to_string(k.anfang) + "," + std::to_string(k.ende) + "]";
    switch (k.art) {
        case Schulknotenart::Zahl:
            return text + " " + zahlAlsText(k.a);
        case Schulknotenart::Bruch:
            return text + " " + zahlAlsText(k.a) + "/" + zahlAlsText(k.b);
        case Schulknotenart::Gemischt:
            return text + " " + zahlAlsText(k.a) + " " + zahlAlsText(k.b) + "/" + zahlAlsText(k.c);
        case Schulknotenart::Gegenzahl:
        case Schulknotenart::Klammer:
            return text + "(" + knotentext(term, k.links) + ")";
        default:
            return text + "(" + knotentext(term, k.links) + ", " + knotentext(term, k.rechts) + ")";
    }
}

}  // namespace

std::string baumtext(const Rechenweg::Schulterm& term) { return knotentext(term, term.wurzel); }
