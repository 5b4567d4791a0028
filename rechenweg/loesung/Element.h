#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Rechenweg {

// Exact values of the worked solution: wide enough for every intermediate
// value of 32-bit tasks, so nothing shown ever wraps.
__extension__ using Gross = __int128;

struct Zahl {
    Gross wert = 0;
};

// A fraction of two exact integers as it is written down: not necessarily
// reduced, the sign may stand in either part.
struct Bruch {
    Gross z = 0;
    Gross n = 1;
};

// Whole part beside a fraction. With a whole part other than 0 the number
// has the sign of the whole part and the fraction counts by its size:
// -2 3/4 is -(2 + 3/4). With the whole part 0 it is the fraction Z/N.
struct GemischteZahl {
    Gross ganz = 0;
    Gross z = 0;
    Gross n = 1;
};

enum class Zeichen {
    Plus,
    Minus,
    Mal,
    Geteilt,
    Gleich,
    KlammerAuf,
    KlammerZu,
    BetragAuf,
    BetragZu,
    Kleiner,
    Groesser,
};

// Free text inside a row, e.g. "Rest" in "11 : 4 = 2 Rest 3", or the unit
// after a number of a quantity: "20 €" is the number 20 and the text "€".
struct Text {
    std::string text;
};

struct Element;
// A row holds every parenthesis it shows, those around negative operands
// too, so that it is drawn item by item as it stands.
using Zeile = std::vector<Element>;

// A quotient of two written terms, drawn stacked: the term shows 1+2 over 3+4.
struct Bruchterm {
    Zeile zaehler;
    Zeile nenner;
};

struct Element {
    std::variant<Zahl, Bruch, GemischteZahl, Zeichen, Text, Bruchterm> inhalt;
};

}  // namespace Rechenweg
