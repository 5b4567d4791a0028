#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rechenweg/loesung/Element.h"
#include "rechenweg/loesung/Wert.h"

namespace Rechenweg {

// One part of a pupil's calculation as the exercise book writes it:
// "3/6 + 2/6", "1 1/2 · (−3/4)", "3/4 : 9/8".
enum class Schulknotenart {
    Zahl,         // a: the whole number
    Bruch,        // a/b, two whole numbers over one fraction bar, as written
    Gemischt,     // a b/c: the whole number a carries the sign (−2 3/4 is −11/4)
    Summe,        // links + rechts
    Differenz,    // links − rechts
    Produkt,      // links · rechts ("·", "×", "*")
    Geteilt,      // links : rechts
    Bruchstrich,  // links / rechts where one side is not a whole number, e.g. (1+2)/3
    Gegenzahl,    // − links, a minus in front
    Klammer,      // ( links ), kept so that a step can tell what was written
};

struct Schulknoten {
    Schulknotenart art = Schulknotenart::Zahl;
    Gross a = 0;
    Gross b = 0;
    Gross c = 0;
    std::int32_t links = -1;
    std::int32_t rechts = -1;
    // The characters of the part this node was read from, 0-based,
    // counted in characters the pupil sees (not bytes), end exclusive.
    std::int32_t anfang = 0;
    std::int32_t ende = 0;
};

// Operands stand before their operation, so the nodes can be evaluated in
// order; wurzel is the whole part.
struct Schulterm {
    std::vector<Schulknoten> knoten;
    std::int32_t wurzel = -1;
};

// One part between two "=" (or the start or end of a line).
struct Schulteil {
    std::string text;               // as typed, without the "=" and outer blanks
    std::int32_t zeile = 0;         // 1-based line of the field
    std::int32_t stelle = 0;        // 1-based character in that line where the part starts
    std::optional<Schulterm> term;  // nothing when the part does not read
    // The exact value; nothing when the part does not read, divides by
    // zero or leaves the exact range (then zuGross).
    std::optional<Wert> wert;
    bool zuGross = false;
    // Why the part has no value, as a whole German sentence with its
    // place: "Zeile 2, Stelle 7: Nach „3/“ fehlt der Nenner."; empty when it has one.
    std::string fehler;
};

// Every part of every line of a worked path typed by a pupil. A line may
// begin with "=" (it continues the line before) or not; "1/2 + 1/3 = 3/6 +
// 2/6 = 5/6" is three parts; empty lines are skipped.
std::vector<Schulteil> leseRechenweg(std::string_view text);

// One part read on its own, for the sheet's typed task; zeile is 1.
Schulteil leseSchulterm(std::string_view text);

// The value of a term read above; nothing as in Schulteil::wert.
std::optional<Wert> wertVon(const Schulterm& term);

}  // namespace Rechenweg
