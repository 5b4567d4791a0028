#pragma once

#include <string>
#include <string_view>

#include "rechenweg/loesung/Element.h"
#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// How fractions are read out.
enum class Sprechweise {
    Schule,   // "drei Viertel", "zwei und drei Viertel", "zweieinhalb"
    Durch,    // "drei durch vier", "zwei und drei durch vier"
    Ziffern,  // "Zähler drei, Nenner vier"; every number digit by digit
};

std::string sprichZahl(Gross wert, Sprechweise weise);

// A fraction as written: "minus drei Viertel", "ein halb", "drei Halbe",
// "fünf" for 5/1, "drei durch minus vier" (the sign in the denominator as it
// stands there); a denominator word of more than 30 letters as "eins durch
// zwei Milliarden …".
std::string sprichBruch(const Bruch& bruch, Sprechweise weise);

// "zwei und drei Viertel", "zweieinhalb", "eineinhalb", "ein und ein
// Viertel", "minus zwei und drei Viertel"; with the whole part 0 the
// fraction, with the fraction 0 the whole number.
std::string sprichGemischt(const GemischteZahl& zahl, Sprechweise weise);

// A written row: numbers, fractions, "plus", "minus", "mal", "geteilt
// durch", "ist gleich", "Klammer auf" … "Klammer zu", a stacked term as
// "Bruch: Zähler …, Nenner …", a stacked quotient of fractions as a
// division: "drei Viertel geteilt durch neun Achtel".
std::string sprichZeile(const Zeile& zeile, Sprechweise weise);

// A German sentence of the program (a step's sentence, a verdict, a
// picture's description) with the numbers, fractions and signs in it read
// out: "Der ggT ist 1, also ist 3/4 schon vollständig gekürzt" becomes
// "Der g g T ist eins, also ist drei Viertel schon vollständig gekürzt".
std::string sprichSatz(std::string_view satz, Sprechweise weise);

// "<sentence>: <row>".
std::string sprichSchritt(const Schritt& schritt, Sprechweise weise);

// "Ergebnis: zwei Drittel", "Kein Ergebnis: <reason>".
std::string sprichErgebnis(const Loesung& loesung, Sprechweise weise);

}  // namespace Rechenweg
