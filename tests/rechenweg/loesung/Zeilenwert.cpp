#include "Zeilenwert.h"

#include <cstddef>
#include <utility>
#include <variant>
#include <vector>

#include "rechenweg/loesung/Klartext.h"

namespace Pruefhilfe {

using namespace Rechenweg;

namespace {

Gross ggt(Gross a, Gross b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) a = std::exchange(b, a % b);
    return a;
}

std::optional<Rational> rational(Gross z, Gross n) {
    if (n == 0) return std::nullopt;
    if (n < 0) {
        z = -z;
        n = -n;
    }
    const Gross g = ggt(z, n);
    return g > 1 ? Rational{z / g, n / g} : Rational{z, n};
}

using R = std::optional<Rational>;

// Set when a value of the row needs more than 128 bits: such a row cannot be
// checked here and is passed over.
bool zuGross = false;

Gross mal(Gross a, Gross b) {
    Gross r = 0;
    if (__builtin_mul_overflow(a, b, &r)) zuGross = true;
    return r;
}
Gross plus(Gross a, Gross b) {
    Gross r = 0;
    if (__builtin_add_overflow(a, b, &r)) zuGross = true;
    return r;
}

R geprueft(Gross z, Gross n) { return zuGross ? std::nullopt : rational(z, n); }

R plus(R a, R b) {
    if (!a || !b) return std::nullopt;
    return geprueft(plus(mal(a->z, b->n), mal(b->z, a->n)), mal(a->n, b->n));
}
R minus(R a, R b) {
    if (!a || !b) return std::nullopt;
    return geprueft(plus(mal(a->z, b->n), mal(mal(b->z, a->n), -1)), mal(a->n, b->n));
}
R mal(R a, R b) {
    if (!a || !b) return std::nullopt;
    return geprueft(mal(a->z, b->z), mal(a->n, b->n));
}
R durch(R a, R b) {
    if (!a || !b) return std::nullopt;
    return geprueft(mal(a->z, b->n), mal(a->n, b->z));
}

// Recursive descent over the row's items.
class Leser {
public:
    explicit Leser(const Zeile& zeile) : zeile_(zeile) {}

    R ganz() {
        R wert = summe();
        if (pos_ != zeile_.size()) return std::nullopt;
        return wert;
    }

private:
    bool ist(Zeichen art) const {
        if (pos_ >= zeile_.size()) return false;
        const auto* z = std::get_if<Zeichen>(&zeile_[pos_].inhalt);
        return z != nullptr && *z == art;
    }

    R summe() {
        R wert = produkt();
        for (;;) {
            if (ist(Zeichen::Plus)) {
                ++pos_;
                wert = plus(wert, produkt());
            } else if (ist(Zeichen::Minus)) {
                ++pos_;
                wert = minus(wert, produkt());
            } else {
                return wert;
            }
        }
    }

    R produkt() {
        R wert = faktor();
        for (;;) {
            if (ist(Zeichen::Mal)) {
                ++pos_;
                wert = mal(wert, faktor());
            } else if (ist(Zeichen::Geteilt)) {
                ++pos_;
                wert = durch(wert, faktor());
            } else {
                return wert;
            }
        }
    }

    R faktor() {
        if (pos_ >= zeile_.size()) return std::nullopt;
        if (ist(Zeichen::Minus)) {
            ++pos_;
            return minus(Rational{0, 1}, faktor());
        }
        for (const auto& [auf, zu] : {std::pair{Zeichen::KlammerAuf, Zeichen::KlammerZu},
                                      std::pair{Zeichen::BetragAuf, Zeichen::BetragZu}}) {
            if (!ist(auf)) continue;
            ++pos_;
            R wert = summe();
            if (!ist(zu)) return std::nullopt;
            ++pos_;
            if (wert && auf == Zeichen::BetragAuf && wert->z < 0) wert->z = -wert->z;
            return wert;
        }
        const Element& e = zeile_[pos_++];
        if (const auto* z = std::get_if<Zahl>(&e.inhalt)) return Rational{z->wert, 1};
        if (const auto* b = std::get_if<Bruch>(&e.inhalt)) return rational(b->z, b->n);
        if (const auto* g = std::get_if<GemischteZahl>(&e.inhalt)) {
            // The whole part carries the sign, the fraction counts by its size.
            if (g->ganz == 0) return rational(g->z, g->n);
            const R teil = rational(g->z < 0 ? -g->z : g->z, g->n < 0 ? -g->n : g->n);
            const R betrag = plus(Rational{g->ganz < 0 ? -g->ganz : g->ganz, 1}, teil);
            return g->ganz < 0 ? minus(Rational{0, 1}, betrag) : betrag;
        }
        if (const auto* t = std::get_if<Bruchterm>(&e.inhalt))
            return durch(Leser(t->zaehler).ganz(), Leser(t->nenner).ganz());
        return std::nullopt;
    }

    const Zeile& zeile_;
    std::size_t pos_ = 0;
};

bool hatText(const Zeile& zeile) {
    for (const Element& e : zeile) {
        if (std::holds_alternative<Text>(e.inhalt)) return true;
        if (const auto* t = std::get_if<Bruchterm>(&e.inhalt))
            if (hatText(t->zaehler) || hatText(t->nenner)) return true;
    }
    return false;
}

}  // namespace

std::optional<Rational> zeilenwert(const Zeile& zeile) { return Leser(zeile).ganz(); }

std::string falscheGleichung(const Loesung& loesung) {
    // A row that begins with "=" continues the term of the row before it.
    // Optional values are kept apart from their flag here: the compiler
    // cannot follow them through this loop.
    bool hatVorher = false;
    Rational vorher;
    for (const Schritt& schritt : loesung.schritte) {
        // A sign step between the task and the next row is checked on its
        // own; the next row still continues the task.
        const bool zwischenschritt = schritt.art == Schrittart::Vorzeichen;
        const bool hatteVorher = hatVorher;
        const Rational vorherWert = vorher;
        hatVorher = hatVorher && schritt.art != Schrittart::Fehler && !hatText(schritt.zeile);
        if (schritt.art == Schrittart::Fehler || hatText(schritt.zeile)) continue;
        std::vector<Zeile> seiten(1);
        for (const Element& e : schritt.zeile) {
            const auto* z = std::get_if<Zeichen>(&e.inhalt);
            if (z != nullptr && *z == Zeichen::Gleich)
                seiten.emplace_back();
            else
                seiten.back().push_back(e);
        }
        const bool fortsetzung = seiten.front().empty();
        bool hatErsten = fortsetzung && hatVorher;
        Rational erster = vorher;
        // A term with a division by 0 still ahead has no value.
        const bool ohneGleichung = seiten.size() == 1 || (fortsetzung && seiten.size() == 2);
        hatVorher = false;
        for (const Zeile& seite : seiten) {
            if (seite.empty()) continue;
            zuGross = false;
            const std::optional<Rational> wert = zeilenwert(seite);
            if (!wert) {
                if (ohneGleichung || zuGross) break;
                return "kein Wert: " + schrittAlsText(schritt);
            }
            if (!hatErsten) {
                erster = *wert;
                hatErsten = true;
            }
            if (wert->z != erster.z || wert->n != erster.n)
                return "ungleich: " + schrittAlsText(schritt);
            vorher = *wert;
            hatVorher = true;
        }
        if (zwischenschritt) {
            hatVorher = hatteVorher;
            vorher = vorherWert;
        }
    }
    return {};
}

}  // namespace Pruefhilfe
