// Feeds arbitrary bytes to the reader of quantities and to the worked
// solutions of parts of quantities. The first byte picks the job: the
// reader alone, or one of the three kinds of task; the rest, split at '|',
// gives the quantity text or the task's fields, each cut to a few dozen
// bytes.
//
// A quantity read is positive with a positive denominator and reads back
// from its own text as the same value; a text not read has a German message
// pointing at a character the user sees, or just past the last. A solution
// ends with a result exactly when its last step does not fail; a result is
// reduced with a positive denominator and leads back to the task's
// quantity; without one there is a reason.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Groesse.h"
#include "rechenweg/loesung/Groessenaufgaben.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

namespace mp = MeinParserXY_Math;
using namespace Rechenweg;

constexpr Panel Panels[] = {Panel::TeilVonGroesse, Panel::GanzesAusTeil, Panel::AnteilVonGroesse};
constexpr std::size_t FieldLimit = 40;

// Each lead byte starts one character, as the reader counts: a broken
// sequence counts one character per byte, which is never fewer.
std::int32_t mostCharacters(std::string_view text) {
    return static_cast<std::int32_t>(text.size());
}

Gross gcd(Gross a, Gross b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const Gross r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// An exact value a/b, reduced, b > 0; `overflow` set where 128 bits do not
// suffice, and the check is then passed over.
struct Exact {
    Gross z = 0;
    Gross n = 1;
};

struct Arithmetic {
    bool overflow = false;

    Gross mul(Gross a, Gross b) {
        Gross r = 0;
        if (__builtin_mul_overflow(a, b, &r)) overflow = true;
        return r;
    }
    Exact make(Gross z, Gross n) {
        if (n < 0) {
            z = -z;
            n = -n;
        }
        const Gross g = gcd(z, n);
        return g > 1 ? Exact{z / g, n / g} : Exact{z, n};
    }
    Exact mul(Exact a, Exact b) {
        const Gross g1 = gcd(a.z, b.n) > 0 ? gcd(a.z, b.n) : 1;
        const Gross g2 = gcd(b.z, a.n) > 0 ? gcd(b.z, a.n) : 1;
        return make(mul(a.z / g1, b.z / g2), mul(a.n / g2, b.n / g1));
    }
    Exact inSmallest(const Groesse& g) {
        return mul(make(g.wert.z, g.wert.n), Exact{inKleinsterEinheit(g.einheit), 1});
    }
};

void checkReader(std::string_view text) {
    const Groessenlesung lesung = liesGroesse(text);
    if (!lesung.groesse) {
        FUZZ_REQUIRE(!lesung.fehler.empty());
        FUZZ_REQUIRE(lesung.position >= 1 && lesung.position <= mostCharacters(text) + 1);
        return;
    }
    const Groesse& g = *lesung.groesse;
    FUZZ_REQUIRE(g.wert.n > 0 && g.wert.z >= 0);
    const Groessenlesung zurueck = liesGroesse(groesseAlsText(g));
    FUZZ_REQUIRE(zurueck.groesse);
    FUZZ_REQUIRE(zurueck.groesse->einheit == g.einheit);
    Arithmetic a;
    const Exact vorher = a.make(g.wert.z, g.wert.n);
    const Exact nachher = a.make(zurueck.groesse->wert.z, zurueck.groesse->wert.n);
    FUZZ_REQUIRE(vorher.z == nachher.z && vorher.n == nachher.n);
}

// The result times what the task divides by over what it multiplies by is
// the quantity given.
void checkWayBack(const Loesung& loesung, mp::TermEngine& engine) {
    const auto werte = groessenwerte(loesung.aufgabe, engine);
    FUZZ_REQUIRE(werte.has_value());
    const std::vector<std::int32_t>& e = loesung.ergebnis;
    Arithmetic a;
    switch (loesung.aufgabe.panel) {
        case Panel::TeilVonGroesse: {
            FUZZ_REQUIRE(e.size() == 3 && werte->anteil && werte->ganzes);
            const Groesse teil{{e[0], e[1]}, static_cast<Einheit>(e[2])};
            FUZZ_REQUIRE(groessenart(teil.einheit) == groessenart(werte->ganzes->einheit));
            const Exact zurueck =
                a.mul(a.inSmallest(teil), a.make(werte->anteil->n, werte->anteil->z));
            const Exact ganzes = a.inSmallest(*werte->ganzes);
            if (werte->anteil->z == 0)
                FUZZ_REQUIRE(e[0] == 0);
            else if (!a.overflow)
                FUZZ_REQUIRE(zurueck.z == ganzes.z && zurueck.n == ganzes.n);
            break;
        }
        case Panel::GanzesAusTeil: {
            FUZZ_REQUIRE(e.size() == 3 && werte->anteil && werte->teil);
            const Groesse ganzes{{e[0], e[1]}, static_cast<Einheit>(e[2])};
            const Exact zurueck =
                a.mul(a.inSmallest(ganzes), a.make(werte->anteil->z, werte->anteil->n));
            const Exact teil = a.inSmallest(*werte->teil);
            if (!a.overflow) FUZZ_REQUIRE(zurueck.z == teil.z && zurueck.n == teil.n);
            break;
        }
        default: {
            FUZZ_REQUIRE(e.size() == 2 && werte->teil && werte->ganzes);
            const Exact zurueck = a.mul(a.inSmallest(*werte->ganzes), a.make(e[0], e[1]));
            const Exact teil = a.inSmallest(*werte->teil);
            if (!a.overflow) FUZZ_REQUIRE(zurueck.z == teil.z && zurueck.n == teil.n);
            break;
        }
    }
    FUZZ_REQUIRE(e[1] > 0 && e[0] >= 0);
    FUZZ_REQUIRE(gcd(e[0], e[1]) == (e[0] == 0 ? e[1] : 1));
}

void checkTask(Panel panel, std::string_view bytes, mp::TermEngine& engine) {
    Aufgabe aufgabe{panel, {}};
    for (std::size_t start = 0; aufgabe.felder.size() < feldanzahl(panel);) {
        const std::size_t bar = bytes.find('|', start);
        aufgabe.felder.emplace_back(bytes.substr(start, bar - start).substr(0, FieldLimit));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    aufgabe.felder.resize(feldanzahl(panel));
    const Loesung loesung = loese(aufgabe, engine);
    FUZZ_REQUIRE(!loesung.schritte.empty());
    FUZZ_REQUIRE((loesung.schritte.back().art == Schrittart::Fehler) == !loesung.hatErgebnis);
    FUZZ_REQUIRE(!aufgabeAlsText(loesung).empty());
    FUZZ_REQUIRE(!loesungAlsText(loesung).empty());
    FUZZ_REQUIRE(ergebnisZeile(loesung).empty() == !loesung.hatErgebnis);
    if (loesung.hatErgebnis)
        checkWayBack(loesung, engine);
    else
        FUZZ_REQUIRE(!loesung.grund.empty() && !keinErgebnisSatz(loesung).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t job = data[0] % 4;
    if (job == 0) {
        checkReader(rest.substr(0, FieldLimit));
        return 0;
    }
    mp::TermEngine engine;
    checkTask(Panels[job - 1], rest, engine);
    return 0;
}
