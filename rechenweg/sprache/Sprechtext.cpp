#include "rechenweg/sprache/Sprechtext.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/sprache/Einheitwort.h"
#include "rechenweg/sprache/Sprechteile.h"

namespace Rechenweg {
namespace {

std::string zeichenWort(Zeichen zeichen) {
    switch (zeichen) {
        case Zeichen::Plus:
            return "plus";
        case Zeichen::Minus:
            return "minus";
        case Zeichen::Mal:
            return "mal";
        case Zeichen::Geteilt:
            return "geteilt durch";
        case Zeichen::Gleich:
            return "ist gleich";
        case Zeichen::KlammerAuf:
            return "Klammer auf";
        case Zeichen::KlammerZu:
            return "Klammer zu";
        case Zeichen::BetragAuf:
            return "Betrag von";
        case Zeichen::BetragZu:
            return "Betrag Ende";
        case Zeichen::Kleiner:
            return "ist kleiner als";
        case Zeichen::Groesser:
            return "ist größer als";
    }
    return {};
}

std::string sprichZeileBis(const Zeile& zeile, Sprechweise weise, bool amEnde);

std::string ohneKomma(std::string text) {
    if (!text.empty() && text.back() == ',') text.pop_back();
    return text;
}

std::string sprichElement(const Element& element, Sprechweise weise, bool amEnde);

// The row's only item when it is a number, a fraction or a mixed number.
bool istWert(const Element& element) {
    return std::holds_alternative<Zahl>(element.inhalt) ||
           std::holds_alternative<Bruch>(element.inhalt) ||
           std::holds_alternative<GemischteZahl>(element.inhalt);
}

const Element* einzelwert(const Zeile& zeile) {
    return zeile.size() == 1 && istWert(zeile.front()) ? &zeile.front() : nullptr;
}

// A stacked quotient of values with a fraction in it, as the class reads a
// division: (3/4)/(9/8) "drei Viertel geteilt durch neun Achtel", ((3/4)/9)/8
// "drei Viertel geteilt durch neun geteilt durch acht". Nothing for a
// calculation above or below the bar, nor for whole numbers alone.
std::optional<std::string> alsQuotient(const Bruchterm& term, Sprechweise weise) {
    const Element* nenner = einzelwert(term.nenner);
    if (nenner == nullptr || term.zaehler.size() != 1) return std::nullopt;
    bool mitBruch = !std::holds_alternative<Zahl>(nenner->inhalt);
    std::string zaehler;
    if (const auto* innen = std::get_if<Bruchterm>(&term.zaehler.front().inhalt)) {
        const std::optional<std::string> links = alsQuotient(*innen, weise);
        if (!links) return std::nullopt;
        zaehler = *links;
        mitBruch = true;
    } else if (const Element* wert = einzelwert(term.zaehler)) {
        zaehler = sprichElement(*wert, weise, false);
        mitBruch = mitBruch || !std::holds_alternative<Zahl>(wert->inhalt);
    } else {
        return std::nullopt;
    }
    if (!mitBruch) return std::nullopt;
    return zaehler + " geteilt durch " + sprichElement(*nenner, weise, false);
}

// `amEnde`: nothing is read after the element, so a stacked term needs no
// "Ende des Bruchs".
std::string sprichElement(const Element& element, Sprechweise weise, bool amEnde) {
    struct Besucher {
        Sprechweise weise;
        bool amEnde;
        std::string operator()(const Zahl& z) const { return sprichZahl(z.wert, weise); }
        std::string operator()(const Bruch& b) const { return sprichBruch(b, weise); }
        std::string operator()(const GemischteZahl& g) const { return sprichGemischt(g, weise); }
        std::string operator()(Zeichen z) const { return zeichenWort(z); }
        std::string operator()(const Text& t) const { return sprichFormeltext(t.text, weise); }
        std::string operator()(const Bruchterm& b) const {
            if (auto quotient = alsQuotient(b, weise)) return *std::move(quotient);
            return "Bruch: Zähler " + ohneKomma(sprichZeileBis(b.zaehler, weise, false)) +
                   ", Nenner " + ohneKomma(sprichZeileBis(b.nenner, weise, amEnde)) +
                   (amEnde ? "" : ", Ende des Bruchs,");
        }
    };
    return std::visit(Besucher{weise, amEnde}, element.inhalt);
}

std::string_view textVon(const Element& element) {
    const auto* text = std::get_if<Text>(&element.inhalt);
    if (text == nullptr) return {};
    std::string_view inhalt = text->text;
    while (inhalt.starts_with(' ')) inhalt.remove_prefix(1);
    while (inhalt.ends_with(' ')) inhalt.remove_suffix(1);
    return inhalt;
}

bool istZeichen(const Element& element, Zeichen zeichen) {
    const auto* z = std::get_if<Zeichen>(&element.inhalt);
    return z != nullptr && *z == zeichen;
}

bool istVergleich(const Element& element) {
    return istZeichen(element, Zeichen::Gleich) || istZeichen(element, Zeichen::Kleiner) ||
           istZeichen(element, Zeichen::Groesser);
}

// A decimal as the pupil typed it in a row, "2,50" before "€": "zwei Euro
// fünfzig"; none for any other text.
std::optional<std::string> dezimalgroesse(std::string_view zahl, Einheit einheit, Sprechweise weise,
                                          bool dativ) {
    const std::size_t komma = zahl.find_first_of(",.");
    if (komma == 0 || komma == std::string_view::npos || komma + 1 == zahl.size() || komma > 30)
        return std::nullopt;
    const std::string_view nachkomma = zahl.substr(komma + 1);
    const auto ziffern = [](std::string_view teil) {
        return std::all_of(teil.begin(), teil.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!ziffern(zahl.substr(0, komma)) || !ziffern(nachkomma)) return std::nullopt;
    Gross ganz = 0;
    for (const char c : zahl.substr(0, komma)) ganz = ganz * 10 + (c - '0');
    return sprichDezimalgroesse(ganz, false, nachkomma, einheit, weise, dativ);
}

// The elements [anfang, ende) of a row: a value and the unit after it as a
// quantity, and "=" after "von" as "sind".
std::string sprichFolge(const Zeile& zeile, std::size_t anfang, std::size_t ende, Sprechweise weise,
                        bool amEnde) {
    std::string text;
    const auto dazu = [&text](const std::string& teil) {
        if (teil.empty()) return;
        if (!text.empty() && !teil.starts_with(';') && !teil.starts_with(',')) text += ' ';
        text += teil;
    };
    bool vonGesehen = false;
    for (std::size_t i = anfang; i < ende; ++i) {
        const Element& element = zeile[i];
        if (i + 1 < ende) {
            if (const auto einheit = einheitMitZeichen(textVon(zeile[i + 1]))) {
                const bool dativ = i > anfang && textVon(zeile[i - 1]) == "von";
                std::optional<std::string> groesse =
                    istWert(element) ? sprichGroesse(element, *einheit, weise, dativ)
                                     : dezimalgroesse(textVon(element), *einheit, weise, dativ);
                if (groesse) {
                    dazu(*groesse);
                    ++i;
                    continue;
                }
            }
        }
        if (const auto einheit = einheitMitZeichen(textVon(element))) {
            dazu(einheitwort(*einheit));
            continue;
        }
        if (textVon(element) == "von") vonGesehen = true;
        if (vonGesehen && istZeichen(element, Zeichen::Gleich)) {
            dazu("sind");
            vonGesehen = false;
            continue;
        }
        dazu(sprichElement(element, weise, amEnde && i + 1 == ende));
    }
    return text;
}

// A chain with "<" or ">" is read as the class reads it, each comparison on
// its own: "a < b = c" as "a ist kleiner als b, b ist gleich c".
std::string sprichZeileBis(const Zeile& zeile, Sprechweise weise, bool amEnde) {
    std::vector<std::size_t> stellen;
    bool ungleich = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        if (!istVergleich(zeile[i])) continue;
        stellen.push_back(i);
        ungleich = ungleich || !istZeichen(zeile[i], Zeichen::Gleich);
    }
    if (!ungleich || stellen.size() < 2) return sprichFolge(zeile, 0, zeile.size(), weise, amEnde);
    std::string text;
    std::size_t anfang = 0;
    for (std::size_t k = 0; k < stellen.size(); ++k) {
        const std::size_t ende = k + 1 < stellen.size() ? stellen[k + 1] : zeile.size();
        if (k > 0) text += ", ";
        text += sprichFolge(zeile, anfang, stellen[k], weise, false) + " " +
                zeichenWort(std::get<Zeichen>(zeile[stellen[k]].inhalt)) + " " +
                sprichFolge(zeile, stellen[k] + 1, ende, weise, amEnde && ende == zeile.size());
        anfang = stellen[k] + 1;
    }
    return text;
}

}  // namespace

std::string sprichZeile(const Zeile& zeile, Sprechweise weise) {
    return sprichZeileBis(zeile, weise, true);
}

std::string sprichSchritt(const Schritt& schritt, Sprechweise weise) {
    const std::string zeile = sprichZeile(schritt.zeile, weise);
    if (schritt.satz.empty()) return zeile;
    const std::string satz = sprichSatz(schritt.satz, weise);
    if (zeile.empty()) return satz;
    return satz + ": " + zeile;
}

std::string sprichErgebnis(const Loesung& loesung, Sprechweise weise) {
    if (!loesung.hatErgebnis)
        return "Kein Ergebnis: " + sprichSatz(keinErgebnisSatz(loesung), weise);
    return "Ergebnis: " + sprichZeile(ergebnisZeile(loesung), weise);
}

}  // namespace Rechenweg
