#include "rechenweg/bild/Bildwerte.h"

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zeilentext.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {
namespace {

void sammle(const Zeile& zeile, std::vector<const Element*>& elemente) {
    for (const Element& element : zeile) {
        if (const auto* t = std::get_if<Bruchterm>(&element.inhalt)) {
            sammle(t->zaehler, elemente);
            sammle(t->nenner, elemente);
        } else if (!std::holds_alternative<Zeichen>(element.inhalt) &&
                   !std::holds_alternative<Text>(element.inhalt)) {
            elemente.push_back(&element);
        }
    }
}

bool schreibtWertUm(const Schritt& schritt) {
    switch (schritt.art) {
        case Schrittart::Aufgabe:
        case Schrittart::Vorzeichen:
        case Schrittart::Kuerzen:
        case Schrittart::Zusammenfassen:
        case Schrittart::Multiplizieren:
            return true;
        case Schrittart::Umwandeln:
            return !hatText(schritt.zeile, "Rest");
        default:
            return false;
    }
}

}  // namespace

std::optional<Bruch> exakterWert(const Element& element) {
    if (const auto* z = std::get_if<Zahl>(&element.inhalt)) return Bruch{z->wert, 1};
    if (const auto* b = std::get_if<Bruch>(&element.inhalt)) return vorzeichenVorn(*b);
    if (const auto* g = std::get_if<GemischteZahl>(&element.inhalt))
        return vorzeichenVorn(alsBruch(*g));
    return std::nullopt;
}

std::string beschriftungVon(const Element& element) {
    if (const auto* b = std::get_if<Bruch>(&element.inhalt)) {
        const Bruch vorn = vorzeichenVorn(*b);
        return zeileAlsText({bruch(vorn)});
    }
    if (const auto* g = std::get_if<GemischteZahl>(&element.inhalt)) {
        if (g->z == 0) return zeileAlsText({zahl(g->ganz)});
        if (g->ganz == 0) return zeileAlsText({bruch(vorzeichenVorn({g->z, g->n}))});
    }
    return zeileAlsText({element});
}

std::vector<Zeilenwert> werteDerZeile(const Zeile& zeile) {
    std::vector<Zeilenwert> werte;
    for (const Element& element : zeile)
        if (const auto wert = exakterWert(element))
            werte.push_back({*wert, beschriftungVon(element)});
    return werte;
}

std::vector<const Element*> alleWertelemente(const Zeile& zeile) {
    std::vector<const Element*> elemente;
    sammle(zeile, elemente);
    return elemente;
}

bool hatZeichen(const Zeile& zeile, Zeichen gesucht) {
    for (const Element& element : zeile)
        if (const auto* z = std::get_if<Zeichen>(&element.inhalt); z != nullptr && *z == gesucht)
            return true;
    return false;
}

bool hatText(const Zeile& zeile, std::string_view gesucht) {
    for (const Element& element : zeile)
        if (const auto* t = std::get_if<Text>(&element.inhalt); t != nullptr && t->text == gesucht)
            return true;
    return false;
}

std::string bruchText(Bruch wert) { return zeileAlsText({Rechenweg::wert(vorzeichenVorn(wert))}); }

std::optional<Zeilenwert> letzterWertVor(const Loesung& loesung, std::size_t schritt) {
    for (std::size_t i = schritt; i-- > 0;) {
        if (!schreibtWertUm(loesung.schritte[i])) continue;
        const std::vector<Zeilenwert> werte = werteDerZeile(loesung.schritte[i].zeile);
        if (!werte.empty()) return werte.back();
    }
    return std::nullopt;
}

}  // namespace Rechenweg
