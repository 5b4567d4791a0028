#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/bewertung/Fehlerart.h"

// The parts every judgement of the window "Weitere Aufgaben" is built from,
// worded as bewerte words the panels' verdicts.
namespace Rechenweg {

// The verdict with its mistakes' labels; a step other than -1 is named at
// the end of the text.
Bewertung urteilMit(Urteil urteil, const std::vector<Fehlerart>& fehler, std::string text,
                    int schritt);

Bewertung eingabefehlerIm(int feld, std::string meldung, std::int32_t position);

// "Nicht prüfbar: Die Aufgabe hat kein Ergebnis. …" with the solution's reason.
Bewertung nichtPruefbar(const Loesung& loesung);

// The first step of the first of these kinds that the solution has; -1 for none.
int ersterSchritt(const Loesung& loesung, std::initializer_list<Schrittart> arten);

// The text without blanks, tabs or line ends at either end.
std::string ohneRand(const std::string& text);

}  // namespace Rechenweg
