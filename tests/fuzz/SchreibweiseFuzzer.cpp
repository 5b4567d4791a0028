// Feeds arbitrary bytes to the reader of school notation as a pupil's
// worked path. Reading must never crash or hang; every part lies in its
// line, every node of a term within its part and within its parent; a part
// has a value exactly when it has no message, and that value equals an
// evaluation of its tree done here on its own, from the root down, with
// its own exact arithmetic; a term turned into the engine's text compiles
// there (or is refused only for its size or depth).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ByteCode.h"
#include "engine/Compiler.h"
#include "rechenweg/schreibweise/Schulterm.h"
#include "rechenweg/schreibweise/Termtext.h"
#include "rechenweg/schreibweise/Utf8.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

using Rechenweg::Gross;
using Rechenweg::Schulknoten;
using Rechenweg::Schulknotenart;
using Rechenweg::Schulterm;

struct Rational {
    Gross z = 0;
    Gross n = 1;
};

__extension__ using OhneVorzeichen = unsigned __int128;

OhneVorzeichen betrag(Gross v) {
    return v < 0 ? OhneVorzeichen(0) - static_cast<OhneVorzeichen>(v)
                 : static_cast<OhneVorzeichen>(v);
}

// The divisor of two values with a positive second one, so it fits Gross.
Gross ggt(Gross a, Gross b) {
    OhneVorzeichen x = betrag(a);
    OhneVorzeichen y = betrag(b);
    while (y != 0) x = std::exchange(y, x % y);
    return static_cast<Gross>(x);
}

std::optional<Rational> gekuerzt(Gross z, Gross n) {
    if (n == 0) return std::nullopt;
    if (n < 0) {
        if (__builtin_sub_overflow(Gross(0), z, &z) || __builtin_sub_overflow(Gross(0), n, &n))
            return std::nullopt;
    }
    const Gross g = ggt(z, n);
    return Rational{z / g, n / g};
}

std::optional<Rational> summe(Rational a, Rational b, bool minus) {
    Gross l = 0;
    Gross r = 0;
    Gross n = 0;
    if (__builtin_mul_overflow(a.z, b.n, &l) || __builtin_mul_overflow(b.z, a.n, &r) ||
        __builtin_mul_overflow(a.n, b.n, &n))
        return std::nullopt;
    Gross z = 0;
    if (minus ? __builtin_sub_overflow(l, r, &z) : __builtin_add_overflow(l, r, &z))
        return std::nullopt;
    return gekuerzt(z, n);
}

std::optional<Rational> produkt(Rational a, Rational b, bool geteilt) {
    if (geteilt) b = {b.n, b.z};
    Gross z = 0;
    Gross n = 0;
    if (__builtin_mul_overflow(a.z, b.z, &z) || __builtin_mul_overflow(a.n, b.n, &n))
        return std::nullopt;
    return gekuerzt(z, n);
}

// From the root down with a stack of its own, not in the order of the nodes.
std::optional<Rational> werteSelbst(const Schulterm& term) {
    const auto anzahl = static_cast<std::int32_t>(term.knoten.size());
    const auto gueltig = [anzahl](std::int32_t i) { return i >= 0 && i < anzahl; };
    FUZZ_REQUIRE(gueltig(term.wurzel));
    std::vector<std::optional<Rational>> werte(term.knoten.size());
    std::vector<std::pair<std::int32_t, bool>> stapel{{term.wurzel, false}};
    while (!stapel.empty()) {
        const auto [i, kinderFertig] = stapel.back();
        stapel.pop_back();
        const Schulknoten& k = term.knoten[static_cast<std::size_t>(i)];
        const bool einstellig =
            k.art == Schulknotenart::Gegenzahl || k.art == Schulknotenart::Klammer;
        const bool blatt = k.art == Schulknotenart::Zahl || k.art == Schulknotenart::Bruch ||
                           k.art == Schulknotenart::Gemischt;
        if (!kinderFertig && !blatt) {
            FUZZ_REQUIRE(gueltig(k.links));
            FUZZ_REQUIRE(einstellig ? k.rechts == -1 : gueltig(k.rechts));
            stapel.emplace_back(i, true);
            stapel.emplace_back(k.links, false);
            if (!einstellig) stapel.emplace_back(k.rechts, false);
            continue;
        }
        std::optional<Rational> w;
        const auto wert = [&](std::int32_t j) { return werte[static_cast<std::size_t>(j)]; };
        switch (k.art) {
            case Schulknotenart::Zahl:
                w = Rational{k.a, 1};
                break;
            case Schulknotenart::Bruch:
                w = gekuerzt(k.a, k.b);
                break;
            case Schulknotenart::Gemischt: {
                const Gross ganz = k.a < 0 ? -k.a : k.a;
                const std::optional<Rational> bruch = gekuerzt(k.b, k.c);
                const std::optional<Rational> betrag =
                    bruch ? summe({ganz, 1}, *bruch, false) : std::nullopt;
                w = betrag && k.a < 0 ? summe({0, 1}, *betrag, true) : betrag;
                break;
            }
            case Schulknotenart::Klammer:
                w = wert(k.links);
                break;
            case Schulknotenart::Gegenzahl:
                if (wert(k.links)) w = summe({0, 1}, *wert(k.links), true);
                break;
            default:
                if (!wert(k.links) || !wert(k.rechts)) break;
                if (k.art == Schulknotenart::Summe || k.art == Schulknotenart::Differenz)
                    w = summe(*wert(k.links), *wert(k.rechts), k.art == Schulknotenart::Differenz);
                else if (k.art == Schulknotenart::Produkt)
                    w = produkt(*wert(k.links), *wert(k.rechts), false);
                else if (wert(k.rechts)->z != 0)
                    w = produkt(*wert(k.links), *wert(k.rechts), true);
                break;
        }
        werte[static_cast<std::size_t>(i)] = w;
    }
    return werte[static_cast<std::size_t>(term.wurzel)];
}

// Every node within the part and within its parent; numbers as written
// are not negative, only the whole number of a mixed number carries a sign.
void pruefeStellen(const Schulterm& term, std::int32_t zeichen) {
    for (const Schulknoten& k : term.knoten) {
        FUZZ_REQUIRE(0 <= k.anfang && k.anfang < k.ende && k.ende <= zeichen);
        FUZZ_REQUIRE(k.b >= 0 && k.c >= 0 && (k.a >= 0 || k.art == Schulknotenart::Gemischt));
        for (const std::int32_t kind : {k.links, k.rechts}) {
            if (kind < 0) continue;
            const Schulknoten& u = term.knoten[static_cast<std::size_t>(kind)];
            FUZZ_REQUIRE(k.anfang <= u.anfang && u.ende <= k.ende);
        }
    }
    const Schulknoten& wurzel = term.knoten[static_cast<std::size_t>(term.wurzel)];
    FUZZ_REQUIRE(wurzel.anfang == 0 && wurzel.ende == zeichen);
}

std::vector<std::int32_t> zeilenlaengen(std::string_view text) {
    std::vector<std::int32_t> laengen;
    for (std::size_t anfang = 0; anfang <= text.size();) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) ende = text.size();
        std::string_view zeile = text.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        laengen.push_back(
            static_cast<std::int32_t>(Rechenweg::Schreibweise::zerlegeUtf8(zeile).size()));
        anfang = ende + 1;
    }
    return laengen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MeinParserXY_Math::TermEngine engine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::int32_t> laengen = zeilenlaengen(text);
    for (const Rechenweg::Schulteil& teil : Rechenweg::leseRechenweg(text)) {
        FUZZ_REQUIRE(teil.zeile >= 1 && teil.zeile <= static_cast<std::int32_t>(laengen.size()));
        const auto zeichen =
            static_cast<std::int32_t>(Rechenweg::Schreibweise::zerlegeUtf8(teil.text).size());
        FUZZ_REQUIRE(teil.stelle >= 1 && teil.stelle + zeichen <=
                                             laengen[static_cast<std::size_t>(teil.zeile - 1)] + 2);
        FUZZ_REQUIRE(teil.wert.has_value() == teil.fehler.empty());
        FUZZ_REQUIRE(!teil.wert || teil.term);
        if (!teil.fehler.empty())
            FUZZ_REQUIRE(
                teil.fehler.starts_with("Zeile " + std::to_string(teil.zeile) + ", Stelle "));
        if (!teil.term) continue;
        pruefeStellen(*teil.term, zeichen);
        FUZZ_REQUIRE(Rechenweg::wertVon(*teil.term) == teil.wert);
        const std::optional<Rational> selbst = werteSelbst(*teil.term);
        if (teil.wert && selbst)
            FUZZ_REQUIRE(teil.wert->z == selbst->z && teil.wert->n == selbst->n);

        const Rechenweg::Termtext termtext = Rechenweg::alsTermtext(*teil.term);
        FUZZ_REQUIRE(termtext.text.has_value() == termtext.fehler.empty());
        if (!termtext.text) continue;
        FUZZ_REQUIRE(termtext.text->find(' ') == std::string::npos);
        bool usesVar2 = false;
        const MeinParserXY_Math::CompileError fehler =
            MeinParserXY_Math::Compile(engine, *termtext.text, "X", "Y", usesVar2);
        FUZZ_REQUIRE(fehler == MeinParserXY_Math::NoError ||
                     fehler == MeinParserXY_Math::CodeBufferFull ||
                     fehler == MeinParserXY_Math::NestedTooDeeply);
    }
    return 0;
}
