#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rechenweg/loesung/Element.h"

namespace Rechenweg {

// The shape a pupil chose for values drawn as parts of wholes. A picture
// uses it where it fits and otherwise the bar; negative values always go
// on the number line (see Bild::form).
enum class Bildform {
    Balken,
    Kreis,
    Zahlenstrahl,
};

// How a picture shows its values.
enum class Bildart {
    Keins,         // no picture; Bild::hinweis says why
    Anteile,       // strips of parts of wholes on one common scale
    Flaeche,       // the area model of a product
    Messen,        // how often the divisor fits into the dividend
    Teilen,        // the dividend shared out into equal parts by a whole number
    Zahlenstrahl,  // marked values on a number line
    Groesse,       // a quantity as a bar of equal parts, some of them marked
};

// The colours of a picture, told apart on screen by a palette safe for
// colour-blind eyes and in greyscale print by hatching.
enum class Bildfarbe {
    Erster,    // the first fraction of a task
    Zweiter,   // the second fraction
    Ergebnis,  // the result of the step
    Schueler,  // the pupil's own answer
};

// A run of coloured fine parts of a strip, counted from 0 outwards.
struct Faerbung {
    Gross anfang = 0;
    Gross anzahl = 0;
    Bildfarbe farbe = Bildfarbe::Ergebnis;
};

// One value drawn from 0 along the picture's scale: to the right when it is
// positive, to the left with a minus mark when negative. The strip covers
// `ganze` wholes (at least 1: 3/4 is a whole bar with 3 of 4 parts
// coloured; 11/4 is three bars, the last partly coloured). Each whole is cut
// into `teileJeGanzes` fine parts; a strong line follows every `gruppe` fine
// parts (12/18 reduced to 2/3: 18 fine parts, a strong line every 6; 3/4
// expanded to 15/20: 20 fine parts, a strong line every 5). With
// `teileJeGanzes` 0 the strip is proportional and draws no part lines.
// `wert` is written over the picture's fine parts (1/2 on the common
// denominator 6 is 3/6), and the faerbungen count parts of 1/wert.n of a
// whole: `teileJeGanzes` is wert.n, or 0 beyond the limits, where the same
// runs give the coloured lengths.
struct Streifen {
    std::string beschriftung;  // "3/4", "3/6 + 2/6", "Richtig", "Dein Ergebnis"
    Bruch wert;                // the exact value, sign in front, denominator > 0
    Gross ganze = 1;
    Gross teileJeGanzes = 1;
    Gross gruppe = 1;
    std::vector<Faerbung> faerbungen;
};

// The area model of Z1/N1 · Z2/N2 for proper, non-negative factors: a unit
// square cut into `spalten` columns one way and `zeilen` rows the other;
// `gefaerbteSpalten` columns and `gefaerbteZeilen` rows are coloured, their
// overlap is the product.
struct Flaechenmodell {
    Gross spalten = 1;
    Gross zeilen = 1;
    Gross gefaerbteSpalten = 0;
    Gross gefaerbteZeilen = 0;
};

// Jumps of the divisor's length along the dividend's strip (the picture's
// first strip), from 0: `ganzeSpruenge` whole jumps, then a part of a jump
// when `rest` (a fraction of one jump) is not 0.
struct Messung {
    Bruch sprung;
    Gross ganzeSpruenge = 0;
    Bruch rest;
};

// The dividend (the picture's first strip) cut from 0 into `anteile`
// equal shares of `anteil` of a whole each; the first share is marked and
// coloured as the result. `satz` says it as the class does: "ein Viertel
// von 2/3 ist 1/6".
struct Teilung {
    Gross anteile = 1;
    Bruch anteil;
    std::string satz;
};

// A labelled point on the number line; `betont` for the value of the row.
struct Marke {
    Bruch wert;
    std::string beschriftung;
    bool betont = false;
};

// A quantity as a bar: its whole cut into `teile` equal parts, the first
// `markiert` parts marked in `farbe` (3/4 von 20 €: 4 parts of 5 €, 3 of
// them marked, 15 €). A part larger than the whole (5/4 von 20 €) runs past
// the whole's end, so the bar is max(teile, markiert) parts long. Without
// `teilstriche` (more than maxTeileBalken parts) the bar is proportional.
// Each text is written where it belongs: `ganzes` under the whole, `teil`
// in each part, `markierterTeil` over the marked parts; "?" for the one
// asked, empty where the step does not know it yet.
struct Groessenbalken {
    Gross teile = 1;
    Gross markiert = 0;
    bool teilstriche = true;
    Bildfarbe farbe = Bildfarbe::Ergebnis;
    std::string ganzes;
    std::string teil;
    std::string markierterTeil;
};

// What one picture shows, computed from the step's exact values so that it
// is checked without being drawn. All strips and marks share one scale from
// -`ganzeLinks` to `ganzeRechts` wholes.
struct Bild {
    Bildart art = Bildart::Keins;
    // The shape used, which may differ from the one chosen: the bar where a
    // circle does not fit (more than maxTeileKreis parts or maxGanzeExakt
    // wholes), the number line for negative values, for jumps and for marks;
    // Balken for the area model, for shares and for a quantity.
    Bildform form = Bildform::Balken;
    Gross ganzeLinks = 0;
    Gross ganzeRechts = 1;
    std::vector<Streifen> streifen;
    Flaechenmodell flaeche;
    Messung messung;
    Teilung teilung;
    std::vector<Marke> marken;
    Groessenbalken groesse;
    // A short note beside the picture, e.g. "zu viele Teile zum Zeichnen:
    // 1 Teil = 1/840", or the reason for no picture.
    std::string hinweis;
    // What the picture shows, in words, for screen readers: "Balken in 4
    // gleiche Teile geteilt, 3 davon gefärbt".
    std::string beschreibung;
};

// The limits up to which every part is drawn.
inline constexpr Gross maxTeileBalken = 100;
inline constexpr Gross maxTeileKreis = 60;
inline constexpr Gross maxSeiteFlaeche = 12;
inline constexpr Gross maxGanzeExakt = 10;
// Beyond this many wholes no picture is drawn.
inline constexpr Gross maxGanzeProportional = 100;
// A number line marks up to this many different values of a row; beyond,
// only the row's own value, with a note.
inline constexpr std::size_t maxMarken = 20;

}  // namespace Rechenweg
