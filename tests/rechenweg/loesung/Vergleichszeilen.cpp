#include "Vergleichszeilen.h"

#include <optional>
#include <variant>
#include <vector>

#include "Zeilenwert.h"
#include "rechenweg/loesung/Zeilentext.h"

namespace Pruefhilfe {

using namespace Rechenweg;

namespace {

std::optional<Zeichen> beziehung(const Element& e) {
    const auto* z = std::get_if<Zeichen>(&e.inhalt);
    if (z == nullptr) return std::nullopt;
    if (*z == Zeichen::Kleiner || *z == Zeichen::Gleich || *z == Zeichen::Groesser) return *z;
    return std::nullopt;
}

// -1, 0, 1; both denominators are positive and the values of a row stay
// far inside 128 bits.
int vergleich(const Rational& a, const Rational& b) {
    const Gross links = a.z * b.n;
    const Gross rechts = b.z * a.n;
    return links < rechts ? -1 : (links > rechts ? 1 : 0);
}

bool gilt(Zeichen z, int v) {
    return (z == Zeichen::Kleiner && v < 0) || (z == Zeichen::Gleich && v == 0) ||
           (z == Zeichen::Groesser && v > 0);
}

// A run of the row between texts, cut at its relation signs: the terms and
// the sign before each term but the first.
std::string falscheKette(const std::vector<Zeile>& terme, const std::vector<Zeichen>& zeichen) {
    for (std::size_t i = 1; i < terme.size(); ++i) {
        if (terme[i - 1].empty() || terme[i].empty()) continue;
        const std::optional<Rational> links = zeilenwert(terme[i - 1]);
        const std::optional<Rational> rechts = zeilenwert(terme[i]);
        if (!links || !rechts) return "kein Wert";
        if (!gilt(zeichen[i - 1], vergleich(*links, *rechts))) return "falsch";
    }
    return {};
}

}  // namespace

std::string falscherVergleich(const Loesung& loesung) {
    for (const Schritt& schritt : loesung.schritte) {
        if (schritt.art == Schrittart::Fehler) continue;
        std::vector<Zeile> terme(1);
        std::vector<Zeichen> zeichen;
        const auto pruefe = [&]() {
            const std::string fehler = falscheKette(terme, zeichen);
            terme.assign(1, {});
            zeichen.clear();
            return fehler;
        };
        for (const Element& e : schritt.zeile) {
            std::string fehler;
            if (std::holds_alternative<Text>(e.inhalt)) {
                fehler = pruefe();
            } else if (const std::optional<Zeichen> z = beziehung(e)) {
                zeichen.push_back(*z);
                terme.emplace_back();
            } else {
                terme.back().push_back(e);
            }
            if (!fehler.empty()) return fehler + ": " + schrittAlsText(schritt);
        }
        if (const std::string fehler = pruefe(); !fehler.empty())
            return fehler + ": " + schrittAlsText(schritt);
    }
    return {};
}

}  // namespace Pruefhilfe
