#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/bewertung/Vergleich.h"

namespace Rechenweg {

// The verdict texts, with the numbers of the task, for a pupil of about 12.

// "Richtig! 1/2 + 1/3 = 5/6."
std::string richtigText(const Vergleich& vergleich);

// "Fast richtig: nicht vollständig gekürzt. Du kannst 10/12 noch durch 2 kürzen: 5/6."
std::string fastText(const Vergleich& vergleich, const std::vector<Fehlerart>& fehler);

// "Leider falsch. Zähler und Nenner einzeln gerechnet: 1/2 + 1/3 ist nicht
// 2/5. Bring die Brüche zuerst auf den Hauptnenner 6."
std::string falschText(const Vergleich& vergleich, const std::vector<Fehlerart>& fehler);

// For an answer of the right value in a form the task does not ask for:
// "Leider falsch. Das ist noch die Aufgabe: 12/18. Teile Zähler und Nenner
// durch ihren ggT 6."
std::string formFalschText(const Vergleich& vergleich, Fehlerart fehler);

// "Nicht prüfbar: Die Aufgabe hat kein Ergebnis. <why, as a sentence>"
std::string nichtPruefbarText(const std::string& grundSatz);

}  // namespace Rechenweg
