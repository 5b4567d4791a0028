#pragma once

#include <string>

#include "rechenweg/loesung/Loesung.h"
// Every text here is made of the texts of rows and steps.
#include "rechenweg/loesung/Zeilentext.h"

namespace Rechenweg {

// "Ergebnis: 19/12", "Ergebnis: -2/3" or "Kein Ergebnis: <reason as a sentence>".
std::string ergebnisAlsText(const Loesung& loesung);

// One line per step, then the result line and, where the main window shows
// the result in another form, the line that says so; lines end with "\n"
// except the last.
std::string loesungAlsText(const Loesung& loesung);

// The task in one line from the field texts, e.g. "3/4 + 5/6" or "Kürze 12/18";
// a term in school signs, "1/2 + 1/3 · 3".
std::string aufgabeAlsText(const Loesung& loesung);

// The name of the kind of task wherever one is named: the panel's caption
// in the main window, for the two tasks of "Gemischte Zahlen" their
// direction ("Gemischte Zahl → Bruch", "Bruch → gemischte Zahl").
std::string panelTitel(Panel panel);

}  // namespace Rechenweg
