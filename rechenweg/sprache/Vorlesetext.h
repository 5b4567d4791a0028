#pragma once

#include <string>
#include <vector>

#include "rechenweg/loesung/Loesung.h"
#include "rechenweg/sprache/Sprechtext.h"

namespace Rechenweg {

// One piece read out in a row: its text and the step shown while it is
// read (-1: none).
struct Vorlesezeile {
    std::string text;
    int schritt = -1;
};

// What is read out of a worked solution: every step, then the result line
// and the line about the main window's form where there is one, then the
// verdict when there is one (as its written text).
std::vector<Vorlesezeile> vorlesezeilen(const Loesung& loesung, const std::string& urteil,
                                        Sprechweise weise);

// While the steps are covered only the task and the hint are read out.
std::vector<Vorlesezeile> verdeckteVorlesezeilen(const Loesung& loesung, const std::string& hinweis,
                                                 Sprechweise weise);

}  // namespace Rechenweg
