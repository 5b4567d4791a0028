#include "tests/rechenweg/zeilenpruefung/Schultext.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Zahltext.h"

namespace Pruefhilfe {

using namespace Rechenweg;

namespace {

std::string zahl(Gross wert, const Schreibwahl& wahl) {
    const std::string text = zahlAlsText(wert);
    if (wert < 0 && wahl(2) == 1) return "−" + text.substr(1);
    return text;
}

std::optional<std::string> zeichen(Zeichen z, const Schreibwahl& wahl) {
    const std::string luft = wahl(3) == 2 ? "" : " ";
    switch (z) {
        case Zeichen::Plus:
            return luft + "+" + luft;
        case Zeichen::Minus: {
            static const char* const minus[] = {"-", "−"};
            return luft + minus[wahl(2)] + luft;
        }
        case Zeichen::Mal: {
            static const char* const mal[] = {"·", "*", "×"};
            return luft + mal[wahl(3)] + luft;
        }
        case Zeichen::Geteilt:
            return luft + ":" + luft;
        case Zeichen::Gleich:
            return " = ";
        case Zeichen::KlammerAuf:
            return std::string("(");
        case Zeichen::KlammerZu:
            return std::string(")");
        default:
            return std::nullopt;
    }
}

std::optional<std::string> element(const Element& e, const Schreibwahl& wahl) {
    if (const auto* z = std::get_if<Zahl>(&e.inhalt)) return zahl(z->wert, wahl);
    if (const auto* b = std::get_if<Bruch>(&e.inhalt))
        return zahl(b->z, wahl) + "/" + zahl(b->n, wahl);
    if (const auto* g = std::get_if<GemischteZahl>(&e.inhalt))
        return zahl(g->ganz, wahl) + " " + zahl(g->z, wahl) + "/" + zahl(g->n, wahl);
    if (const auto* z = std::get_if<Zeichen>(&e.inhalt)) return zeichen(*z, wahl);
    if (const auto* t = std::get_if<Bruchterm>(&e.inhalt)) {
        const std::optional<std::string> oben = schultext(t->zaehler, wahl);
        const std::optional<std::string> unten = schultext(t->nenner, wahl);
        if (!oben || !unten) return std::nullopt;
        return "(" + *oben + ")/(" + *unten + ")";
    }
    return std::nullopt;
}

bool aufDemWeg(Schrittart art) {
    switch (art) {
        case Schrittart::Aufgabe:
        case Schrittart::Kuerzen:
        case Schrittart::Erweitern:
        case Schrittart::Zusammenfassen:
        case Schrittart::Kehrwert:
        case Schrittart::Kreuzkuerzen:
        case Schrittart::Multiplizieren:
        case Schrittart::Umwandeln:
        case Schrittart::Termschritt:
            return true;
        default:
            return false;
    }
}

bool hatText(const Zeile& zeile) {
    for (const Element& e : zeile) {
        if (std::holds_alternative<Text>(e.inhalt)) return true;
        if (const auto* t = std::get_if<Bruchterm>(&e.inhalt))
            if (hatText(t->zaehler) || hatText(t->nenner)) return true;
    }
    return false;
}

bool istGleich(const Element& e) {
    const auto* z = std::get_if<Zeichen>(&e.inhalt);
    return z != nullptr && *z == Zeichen::Gleich;
}

}  // namespace

std::optional<std::string> schultext(const Zeile& zeile, const Schreibwahl& wahl) {
    std::string text;
    for (const Element& e : zeile) {
        const std::optional<std::string> stueck = element(e, wahl);
        if (!stueck) return std::nullopt;
        text += *stueck;
    }
    return text;
}

std::optional<std::string> eigenerWeg(const Loesung& loesung, const Schreibwahl& wahl) {
    std::string weg;
    std::string letzterTeil;
    const auto schreibe = [&](Zeile zeile) {
        const auto gleich = std::find_if(zeile.begin(), zeile.end(), istGleich);
        if (gleich != zeile.end() && zeileAlsText(Zeile(zeile.begin(), gleich)) == letzterTeil)
            zeile.erase(zeile.begin(), gleich);
        const auto letztesGleich = std::find_if(zeile.rbegin(), zeile.rend(), istGleich);
        letzterTeil = zeileAlsText(Zeile(letztesGleich.base(), zeile.end()));
        const std::optional<std::string> text = schultext(zeile, wahl);
        if (!text) return false;
        // A line that goes on with "=" may as well stand at the end of the line before.
        const bool weiter = text->starts_with(" = ");
        if (weg.empty())
            weg = weiter ? text->substr(1) : *text;
        else if (weiter && wahl(3) == 0)
            weg += *text;
        else
            weg += "\n" + (weiter ? text->substr(1) : *text);
        return true;
    };
    for (const Schritt& schritt : loesung.schritte) {
        if (hatText(schritt.zeile)) continue;
        const Zeile& zeile = schritt.zeile;
        const auto gleich = std::find_if(zeile.begin(), zeile.end(), istGleich);
        // A sign put right on the whole term is a step of the path, on one
        // operand a calculation beside it.
        const bool vorzeichenDesTerms = schritt.art == Schrittart::Vorzeichen &&
                                        zeileAlsText(Zeile(zeile.begin(), gleich)) == letzterTeil;
        if ((aufDemWeg(schritt.art) || vorzeichenDesTerms) && !schreibe(zeile)) return std::nullopt;
    }
    Zeile ergebnis = ergebnisZeile(loesung);
    if (zeileAlsText(ergebnis) != letzterTeil) {
        ergebnis.insert(ergebnis.begin(), Element{Zeichen::Gleich});
        if (!schreibe(ergebnis)) return std::nullopt;
    }
    return weg;
}

}  // namespace Pruefhilfe
