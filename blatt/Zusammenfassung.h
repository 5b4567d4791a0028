#pragma once

#include <string>
#include <vector>

#include "blatt/Aufgabenblatt.h"

namespace Blatt {

// The sheet counted after a check.
struct Zusammenfassung {
    int aufgaben = 0;
    int richtig = 0;
    int fastRichtig = 0;
    int falsch = 0;
    int nichtPruefbar = 0;  // the task has no result
    int eingabefehler = 0;  // the answer could not be read
    int ohneAntwort = 0;
    int nichtFertig = 0;  // the pupil's path stops before the result, no answer given
    int ungeprueft = 0;   // answered, or lines changed, since the last check
    // The mistakes the wrong answers show, most frequent first, equally
    // frequent ones in the order they first appear on the sheet; without a
    // wrong answer, what keeps the almost right ones from being finished.
    std::vector<std::string> fehler;
    int haeufigste = 0;  // how many of fehler share the highest count
};

Zusammenfassung fasseZusammen(const Aufgabenblatt& blatt);

// "7 von 10 richtig, 2 fast richtig, 1 falsch — häufigster Fehler: Zähler
// und Nenner einzeln gerechnet". A count of 0 is left out (but "0 von 10
// richtig"); mistakes equally frequent are "häufigste Fehler: A und B",
// at most three of them named.
std::string zusammenfassungstext(const Zusammenfassung& zusammenfassung);

}  // namespace Blatt
