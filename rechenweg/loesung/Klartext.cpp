#include "rechenweg/loesung/Klartext.h"

#include <cstdint>

#include "engine/IntegerText.h"
#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Felder.h"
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

// A minus that is a sign, not an operation: nothing stands before it that
// it could be subtracted from.
bool vorzeichenMinus(const Zeile& zeile, std::size_t i) {
    if (!istZeichen(zeile[i], Zeichen::Minus)) return false;
    if (i == 0) return true;
    const Element& davor = zeile[i - 1];
    return oeffnet(davor) || (std::holds_alternative<Zeichen>(davor.inhalt) && !schliesst(davor));
}

std::string feldAlsText(const Loesung& loesung, std::size_t i) {
    const std::string inhalt = feldtext(loesung.aufgabe, i);
    if (inhalt.empty()) return "?";
    std::int32_t wert = 0;
    if (!MeinParserXY_Math::LiesZahl(inhalt, wert)) return inhalt;
    return "(" + anzeigetext(inhalt) + ")";
}

std::string feldbruch(const Loesung& loesung, std::size_t i) {
    return feldAlsText(loesung, i) + "/" + feldAlsText(loesung, i + 1);
}

bool negativeZahl(const Loesung& loesung, std::size_t i) {
    std::int32_t wert = 0;
    return !MeinParserXY_Math::LiesZahl(feldtext(loesung.aufgabe, i), wert) && wert < 0;
}

// The fraction after an operator, in brackets when a part is negative, as
// the steps write it: "1/6 - (-94/33)".
std::string zweiterBruch(const Loesung& loesung, std::size_t i) {
    const std::string bruch = feldbruch(loesung, i);
    if (negativeZahl(loesung, i) || negativeZahl(loesung, i + 1)) return "(" + bruch + ")";
    return bruch;
}

}  // namespace

std::string zeileAlsText(const Zeile& zeile) {
    std::string text;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const bool ohneAbstand =
            i == 0 || oeffnet(zeile[i - 1]) || schliesst(zeile[i]) || vorzeichenMinus(zeile, i - 1);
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

std::string ergebnisAlsText(const Loesung& loesung) {
    if (!loesung.hatErgebnis) return "Kein Ergebnis: " + keinErgebnisSatz(loesung);
    return "Ergebnis: " + zeileAlsText(ergebnisZeile(loesung));
}

std::string loesungAlsText(const Loesung& loesung) {
    std::string text;
    for (const Schritt& schritt : loesung.schritte) text += schrittAlsText(schritt) + "\n";
    text += ergebnisAlsText(loesung);
    const std::string hinweis = hauptfensterSatz(loesung);
    return hinweis.empty() ? text : text + "\n" + hinweis;
}

std::string aufgabeAlsText(const Loesung& loesung) {
    switch (loesung.aufgabe.panel) {
        case Panel::Kuerzen:
            return "Kürze " + feldbruch(loesung, 0);
        case Panel::Erweitern:
            return "Erweitere " + feldbruch(loesung, 0) + " auf den Nenner " +
                   feldAlsText(loesung, 2);
        case Panel::GemischtZuBruch:
            return feldAlsText(loesung, 0) + " " + feldbruch(loesung, 1) + " als Bruch";
        case Panel::BruchZuGemischt:
            return feldbruch(loesung, 0) + " als gemischte Zahl";
        case Panel::Addieren:
            return feldbruch(loesung, 0) + " + " + zweiterBruch(loesung, 2);
        case Panel::Subtrahieren:
            return feldbruch(loesung, 0) + " - " + zweiterBruch(loesung, 2);
        case Panel::Multiplizieren:
            return feldbruch(loesung, 0) + " · " + zweiterBruch(loesung, 2);
        case Panel::Dividieren:
            return feldbruch(loesung, 0) + " : " + zweiterBruch(loesung, 2);
        case Panel::Term: {
            // The term as the first step writes it, in school signs; as typed
            // when it could not be read.
            for (const Schritt& schritt : loesung.schritte)
                if (schritt.art == Schrittart::Aufgabe) return zeileAlsText(schritt.zeile);
            const std::string term = feldtext(loesung.aufgabe, 0);
            return term.empty() ? "?" : anzeigetext(term);
        }
    }
    return {};
}

std::string panelTitel(Panel panel) {
    switch (panel) {
        case Panel::Kuerzen:
            return "Kürzen";
        case Panel::Erweitern:
            return "Erweitern";
        case Panel::GemischtZuBruch:
            return "Gemischte Zahl → Bruch";
        case Panel::BruchZuGemischt:
            return "Bruch → gemischte Zahl";
        case Panel::Addieren:
            return "Addieren";
        case Panel::Subtrahieren:
            return "Subtrahieren";
        case Panel::Multiplizieren:
            return "Multiplizieren";
        case Panel::Dividieren:
            return "Dividieren";
        case Panel::Term:
            return "Vier Grundrechenarten gemischt";
    }
    return {};
}

}  // namespace Rechenweg
