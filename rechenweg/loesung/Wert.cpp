#include "rechenweg/loesung/Wert.h"

#include <utility>

namespace Rechenweg {

namespace {

__extension__ using Betrag = unsigned __int128;

Betrag groesse(Gross wert) {
    return wert < 0 ? Betrag(0) - static_cast<Betrag>(wert) : static_cast<Betrag>(wert);
}

Betrag ggt(Betrag a, Betrag b) {
    while (b != 0) a = std::exchange(b, a % b);
    return a;
}

std::optional<Gross> produkt(Gross a, Gross b) {
    Gross ergebnis = 0;
    if (__builtin_mul_overflow(a, b, &ergebnis)) return std::nullopt;
    return ergebnis;
}

}  // namespace

std::optional<Wert> wertVon(Gross z, Gross n) {
    if (n == 0) return std::nullopt;
    if (n < 0) {
        if (__builtin_sub_overflow(Gross(0), z, &z) || __builtin_sub_overflow(Gross(0), n, &n))
            return std::nullopt;
    }
    const Betrag g = ggt(groesse(z), groesse(n));
    return Wert{z / static_cast<Gross>(g), n / static_cast<Gross>(g)};
}

std::optional<Wert> wertVon(Bruch bruch) { return wertVon(bruch.z, bruch.n); }

std::optional<Wert> plus(Wert a, Wert b) {
    const auto links = produkt(a.z, b.n);
    const auto rechts = produkt(b.z, a.n);
    const auto nenner = produkt(a.n, b.n);
    Gross summe = 0;
    if (!links || !rechts || !nenner || __builtin_add_overflow(*links, *rechts, &summe))
        return std::nullopt;
    return wertVon(summe, *nenner);
}

std::optional<Wert> minus(Wert a, Wert b) {
    const auto gegen = negativ(b);
    if (!gegen) return std::nullopt;
    return plus(a, *gegen);
}

std::optional<Wert> mal(Wert a, Wert b) {
    const auto z = produkt(a.z, b.z);
    const auto n = produkt(a.n, b.n);
    if (!z || !n) return std::nullopt;
    return wertVon(*z, *n);
}

std::optional<Wert> durch(Wert a, Wert b) {
    const auto umgekehrt = kehrwert(b);
    if (!umgekehrt) return std::nullopt;
    return mal(a, *umgekehrt);
}

std::optional<Wert> negativ(Wert a) { return wertVon(a.z, -a.n); }

std::optional<Wert> kehrwert(Wert a) { return wertVon(a.n, a.z); }

std::optional<Wert> betragVon(Wert a) { return a.z < 0 ? negativ(a) : a; }

bool istGanz(Wert a) { return a.n == 1; }

}  // namespace Rechenweg
