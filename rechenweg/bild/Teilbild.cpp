#include "rechenweg/bild/Teilbild.h"

#include <string>
#include <utility>
#include <variant>

#include "rechenweg/bild/Bildrahmen.h"
#include "rechenweg/bild/Bildstreifen.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/sprache/Zahlwort.h"

namespace Rechenweg {
namespace {

// "ein Viertel von 2/3 ist 1/6", "die Hälfte von 3/4 ist 3/8".
std::string teilsatz(Gross anteile, const std::string& dividend, Bruch anteil) {
    const std::string teil = anteile == 2 ? "die Hälfte" : "ein " + nennerwort(anteile);
    return teil + " von " + dividend + " ist " + bruchText(anteil);
}

std::optional<Zeilenwert> positiverWert(const Element& element) {
    const std::optional<Bruch> wert = exakterWert(element);
    if (!wert || wert->z <= 0 || wert->n <= 0) return std::nullopt;
    return Zeilenwert{*wert, beschriftungVon(element)};
}

std::optional<GanzzahligeTeilung> teilung(const Element& dividend, const Element& teiler) {
    const auto* zahl = std::get_if<Zahl>(&teiler.inhalt);
    if (zahl == nullptr || zahl->wert < 2 || zahl->wert > maxTeileBalken) return std::nullopt;
    const std::optional<Zeilenwert> wert = positiverWert(dividend);
    if (!wert) return std::nullopt;
    return GanzzahligeTeilung{*wert, zahl->wert};
}

}  // namespace

Bild teilbild(const Zeilenwert& dividend, Gross anteile, Bildform form) {
    const Bruch a = dividend.wert;
    const Gross teilung = a.n * anteile;
    Streifen streifen =
        streifenVon(aufNenner(a, teilung), dividend.text, Bildfarbe::Erster, anteile);
    streifen.faerbungen = {{0, a.z, Bildfarbe::Ergebnis},
                           {a.z, a.z * (anteile - 1), Bildfarbe::Erster}};
    const Bruch anteil = gekuerzt({a.z, teilung});
    Bild bild;
    bild.art = Bildart::Teilen;
    bild.streifen = {std::move(streifen)};
    bild.teilung = {anteile, anteil, teilsatz(anteile, dividend.text, anteil)};
    vollende(bild, form);
    return bild;
}

std::optional<GanzzahligeTeilung> ganzzahligeTeilung(const Zeile& zeile) {
    if (zeile.size() == 3) {
        const auto* zeichen = std::get_if<Zeichen>(&zeile[1].inhalt);
        if (zeichen == nullptr || *zeichen != Zeichen::Geteilt) return std::nullopt;
        return teilung(zeile[0], zeile[2]);
    }
    if (zeile.size() != 1) return std::nullopt;
    const auto* term = std::get_if<Bruchterm>(&zeile.front().inhalt);
    if (term == nullptr || term->zaehler.size() != 1 || term->nenner.size() != 1)
        return std::nullopt;
    return teilung(term->zaehler.front(), term->nenner.front());
}

}  // namespace Rechenweg
