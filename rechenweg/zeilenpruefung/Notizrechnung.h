#pragma once

#include <optional>
#include <vector>

#include "rechenweg/zeilenpruefung/Notizterm.h"
#include "rechenweg/zeilenpruefung/Notizwort.h"

namespace Rechenweg::Randnotiz {

// What was done to written numbers, told by the numbers alone.

// An operand of a chain: after "−" (or ":") when gegen.
struct Rechenglied {
    Zahlform zahl;
    bool gegen = false;
};

// The operand's value with its sign in the chain; nothing when it has none.
std::optional<Wert> gliedwert(const Rechenglied& glied, bool strich);

// One number written anew: expanded, reduced (or both, 6/8 to 9/12 by way of
// 3/4), turned into a mixed number or back; nothing when it is no such form.
std::optional<std::vector<Teilschritt>> zahlZuZahl(const Zahlform& vorher, const Zahlform& nachher);

// The operands of a sum brought to one denominator, each kept in value;
// nothing when the denominators were alike before or are not alike after.
std::optional<std::vector<Teilschritt>> aufGleichenNenner(const std::vector<Zahlform>& vorher,
                                                          const std::vector<Zahlform>& nachher);

// The operands of a chain together give the number (gegen: written after "−" or ":").
bool passtZurKette(const std::vector<Rechenglied>& glieder, bool strich, bool gegen,
                   const Zahlform& ergebnis);

// The numbers of a sum or difference added up to one.
std::vector<Teilschritt> summeAusgerechnet(const std::vector<Rechenglied>& glieder,
                                           const Zahlform& ergebnis);

// links · rechts (or links : rechts when geteilt) computed to one number.
std::vector<Teilschritt> punktAusgerechnet(const Zahlform& links, const Zahlform& rechts,
                                           bool geteilt, const Zahlform& ergebnis);

// Two factors written anew with smaller numbers and the same product: over
// the cross when a factor changed its value. Nothing when they are not smaller.
std::optional<std::vector<Teilschritt>> gekuerztesProdukt(const std::optional<Zahlform>& links,
                                                          const std::optional<Zahlform>& rechts,
                                                          const std::optional<Zahlform>& linksNeu,
                                                          const std::optional<Zahlform>& rechtsNeu);

}  // namespace Rechenweg::Randnotiz
