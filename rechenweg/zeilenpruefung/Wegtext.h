#pragma once

#include <cstddef>
#include <string>

#include "rechenweg/sprache/Sprechtext.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace Rechenweg {

// The teacher's sign of a mark: "✓" for Richtig and Weitergerechnet, "✗"
// for Falsch, KeineAufgabe and Unlesbar, none for the task.
std::string markenzeichen(Teilmarke marke);

// The mark in words, as a sign is never shown alone: "richtig", "richtig
// weitergerechnet", "falsch", "nicht lesbar", "nicht die Aufgabe", "Aufgabe".
std::string markenwort(Teilmarke marke);

// The corrected path for Kopieren and PDF: each part on its own line as
// typed, from the second on after "= ", with its sign and note
// ("= 5/12   ✗ Nenner addiert: der Nenner bleibt"), then the teacher's line.
// Lines end with "\n" except the last.
std::string wegAlsText(const Wegurteil& urteil);

// One part for Vorlesen and screen readers: "Zeile 2: drei Sechstel plus
// zwei Sechstel gleich fünf Zwölftel. Falsch: Nenner addiert, der Nenner
// bleibt."; the first part as "Zeile 1: Aufgabe: ein halb plus ein Drittel."
std::string sprichTeil(const Wegurteil& urteil, std::size_t teil, Sprechweise weise);

// Every part as sprichTeil reads it, then the teacher's line.
std::string sprichWeg(const Wegurteil& urteil, Sprechweise weise);

}  // namespace Rechenweg
