#pragma once

// The value of a part read in school notation, computed here on its own
// from the tree with plain 128-bit fractions (not with the reader's or the
// worked solution's arithmetic), so that a check can be held against it.
// Nothing when the part has no value or a step leaves 128 bits.

#include <cstdint>
#include <optional>

#include "rechenweg/schreibweise/Schulterm.h"

namespace Fuzzhilfe {

struct Bruchwert {
    Rechenweg::Gross z = 0;
    Rechenweg::Gross n = 1;  // > 0, lowest terms
    friend bool operator==(const Bruchwert&, const Bruchwert&) = default;
};

namespace detail {

using Rechenweg::Gross;

inline Gross teiler(Gross a, Gross b) {
    // Euclid on the non-positive side, so that the smallest 128-bit value
    // needs no negation; returns minus the greatest common divisor.
    if (a > 0) a = -a;
    if (b > 0) b = -b;
    while (b != 0) {
        const Gross r = a % b;
        a = b;
        b = r > 0 ? -r : r;
    }
    return a;
}

inline std::optional<Bruchwert> normiert(Gross z, Gross n) {
    if (n == 0) return std::nullopt;
    const Gross g = teiler(z, n);  // -gcd
    if (g != -1) {
        z /= g;
        n /= g;
    }
    if (n < 0) {
        if (__builtin_mul_overflow(z, Gross(-1), &z) || __builtin_mul_overflow(n, Gross(-1), &n))
            return std::nullopt;
    }
    return Bruchwert{z, n};
}

inline std::optional<Bruchwert> verbinde(const Bruchwert& a, const Bruchwert& b, char op) {
    Gross x = 0;
    Gross y = 0;
    Gross n = 0;
    switch (op) {
        case '+':
        case '-':
            if (__builtin_mul_overflow(a.z, b.n, &x) || __builtin_mul_overflow(b.z, a.n, &y) ||
                __builtin_mul_overflow(a.n, b.n, &n) ||
                (op == '+' ? __builtin_add_overflow(x, y, &x) : __builtin_sub_overflow(x, y, &x)))
                return std::nullopt;
            return normiert(x, n);
        case '*':
            if (__builtin_mul_overflow(a.z, b.z, &x) || __builtin_mul_overflow(a.n, b.n, &n))
                return std::nullopt;
            return normiert(x, n);
        default:
            if (__builtin_mul_overflow(a.z, b.n, &x) || __builtin_mul_overflow(a.n, b.z, &n))
                return std::nullopt;
            return normiert(x, n);
    }
}

}  // namespace detail

inline std::optional<Bruchwert> teilwert(const Rechenweg::Schulterm& term, std::int32_t i) {
    using Rechenweg::Schulknotenart;
    if (i < 0 || static_cast<std::size_t>(i) >= term.knoten.size()) return std::nullopt;
    const Rechenweg::Schulknoten& k = term.knoten[static_cast<std::size_t>(i)];
    switch (k.art) {
        case Schulknotenart::Zahl:
            return Bruchwert{k.a, 1};
        case Schulknotenart::Bruch:
            return detail::normiert(k.a, k.b);
        case Schulknotenart::Gemischt: {
            // The whole number carries the sign of the whole mixed number.
            const std::optional<Bruchwert> teil = detail::normiert(k.b, k.c);
            if (!teil) return std::nullopt;
            const std::optional<Bruchwert> betrag =
                detail::verbinde(Bruchwert{k.a < 0 ? -k.a : k.a, 1}, *teil, '+');
            if (!betrag || k.a >= 0) return betrag;
            return detail::verbinde(Bruchwert{0, 1}, *betrag, '-');
        }
        case Schulknotenart::Klammer:
            return teilwert(term, k.links);
        case Schulknotenart::Gegenzahl: {
            const std::optional<Bruchwert> w = teilwert(term, k.links);
            return w ? detail::verbinde(Bruchwert{0, 1}, *w, '-') : std::nullopt;
        }
        default:
            break;
    }
    const std::optional<Bruchwert> l = teilwert(term, k.links);
    const std::optional<Bruchwert> r = l ? teilwert(term, k.rechts) : std::nullopt;
    if (!r) return std::nullopt;
    switch (k.art) {
        case Schulknotenart::Summe:
            return detail::verbinde(*l, *r, '+');
        case Schulknotenart::Differenz:
            return detail::verbinde(*l, *r, '-');
        case Schulknotenart::Produkt:
            return detail::verbinde(*l, *r, '*');
        default:
            return detail::verbinde(*l, *r, ':');
    }
}

inline std::optional<Bruchwert> teilwert(const Rechenweg::Schulteil& teil) {
    if (!teil.term) return std::nullopt;
    return teilwert(*teil.term, teil.term->wurzel);
}

}  // namespace Fuzzhilfe
