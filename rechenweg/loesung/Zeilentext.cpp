#include "rechenweg/loesung/Zeilentext.h"

#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {
namespace {

std::string bruchText(Gross z, Gross n) { return zahlAlsText(z) + "/" + zahlAlsText(n); }

std::string zeichenText(Zeichen art) {
    switch (art) {
        case Zeichen::Plus:
            return "+";
        case Zeichen::Minus:
            return "-";
        case Zeichen::Mal:
            return "·";
        case Zeichen::Geteilt:
            return ":";
        case Zeichen::Gleich:
            return "=";
        case Zeichen::KlammerAuf:
            return "(";
        case Zeichen::KlammerZu:
            return ")";
        case Zeichen::BetragAuf:
        case Zeichen::BetragZu:
            return "|";
        case Zeichen::Kleiner:
            return "<";
        case Zeichen::Groesser:
            return ">";
    }
    return {};
}

std::string bruchtermTeil(const Zeile& teil) {
    const std::string inhalt = zeileAlsText(teil);
    if (teil.size() == 1 && std::holds_alternative<Zahl>(teil.front().inhalt)) return inhalt;
    return "(" + inhalt + ")";
}

std::string elementText(const Element& element) {
    struct Besucher {
        std::string operator()(const Zahl& z) const { return zahlAlsText(z.wert); }
        std::string operator()(const Bruch& b) const { return bruchText(b.z, b.n); }
        std::string operator()(const GemischteZahl& g) const {
            return zahlAlsText(g.ganz) + " " + bruchText(g.z, g.n);
        }
        std::string operator()(Zeichen z) const { return zeichenText(z); }
        std::string operator()(const Text& t) const { return t.text; }
        std::string operator()(const Bruchterm& b) const {
            return bruchtermTeil(b.zaehler) + "/" + bruchtermTeil(b.nenner);
        }
    };
    return std::visit(Besucher{}, element.inhalt);
}

bool istZeichen(const Element& element, Zeichen art) {
    const auto* z = std::get_if<Zeichen>(&element.inhalt);
    return z != nullptr && *z == art;
}

bool oeffnet(const Element& e) {
    return istZeichen(e, Zeichen::KlammerAuf) || istZeichen(e, Zeichen::BetragAuf);
}

bool schliesst(const Element& e) {
    return istZeichen(e, Zeichen::KlammerZu) || istZeichen(e, Zeichen::BetragZu);
}

// A separator between the values of a list, written against the value
// before it: "1/2; 3/4".
bool trennt(const Element& e) {
    const auto* t = std::get_if<Text>(&e.inhalt);
    return t != nullptr && (t->text == ";" || t->text == ",");
}

// A minus that is a sign, not an operation: nothing stands before it that
// it could be subtracted from.
bool vorzeichenMinus(const Zeile& zeile, std::size_t i) {
    if (!istZeichen(zeile[i], Zeichen::Minus)) return false;
    if (i == 0) return true;
    const Element& davor = zeile[i - 1];
    return oeffnet(davor) || (std::holds_alternative<Zeichen>(davor.inhalt) && !schliesst(davor));
}

}  // namespace

std::string zeileAlsText(const Zeile& zeile) {
    std::string text;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const bool ohneAbstand = i == 0 || oeffnet(zeile[i - 1]) || schliesst(zeile[i]) ||
                                 trennt(zeile[i]) || vorzeichenMinus(zeile, i - 1);
        if (!ohneAbstand) text += ' ';
        text += elementText(zeile[i]);
    }
    return text;
}

std::string schrittAlsText(const Schritt& schritt) {
    const std::string zeile = zeileAlsText(schritt.zeile);
    if (schritt.satz.empty()) return zeile;
    if (zeile.empty()) return schritt.satz;
    return schritt.satz + ": " + zeile;
}

}  // namespace Rechenweg
