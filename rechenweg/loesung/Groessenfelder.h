#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Groessenaufgaben.h"

namespace Rechenweg {

// Why a field of a quantity task has no value: the failing step's row and
// sentence and the reason, a whole sentence.
struct Groessenfeldfehler {
    Zeile zeile;
    std::string satz;
    std::string grund;
};

// The fields of a quantity task read in order, the first that cannot be
// read ending the reading: the fraction's fields as the panels read them
// (a field that is not simply its number gets a step with its value), the
// quantity fields by liesGroesse. The fraction stays as typed; its
// denominator may be 0 or negative.
struct Groessenfelder {
    std::optional<Bruch> anteil;
    std::optional<Groesse> ganzes;
    std::optional<Groesse> teil;
    std::vector<Schritt> schritte;
    std::optional<Groessenfeldfehler> fehler;
};
Groessenfelder liesGroessenfelder(const Aufgabe& aufgabe, MeinParserXY_Math::TermEngine& engine);

// A quantity as the task shows it: a decimal as typed ("1,5 kg"), any other
// as read, in the school's form.
Zeile getippteGroesse(const std::string& feldtext, const Groesse& gelesen);

// A quantity field's text without the blanks the reader skips around it.
std::string ohneRand(std::string_view text);

// The typed text was a decimal, read in a smaller unit or without its comma.
bool istKommazahl(const std::string& feldtext);

}  // namespace Rechenweg
