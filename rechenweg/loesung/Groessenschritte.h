#pragma once

#include <string>

#include "rechenweg/loesung/Groessenfelder.h"

// What the three workers of the quantity tasks share.
namespace Rechenweg {

void loeseTeilVonGroesse(Loesung& loesung, const Groessenfelder& felder);
void loeseGanzesAusTeil(Loesung& loesung, const Groessenfelder& felder);
void loeseAnteilVonGroesse(Loesung& loesung, const Groessenfelder& felder);

// The task's row with the fraction given: "3/4 von 20 €", "15 € sind 3/4
// des Ganzen", "15 € von 20 €"; a decimal quantity as typed.
Zeile groessenaufgabenzeile(const Aufgabe& aufgabe, const Groessenfelder& felder, Bruch anteil);

// Steps that change the quantity to the next smaller unit while
// dividing it by `teiler` would leave a fraction and a smaller unit is
// there, each row "<vorsatz> 1 h = <vorsatz> 60 min"; then the division,
// unless by 1. Returns the quotient.
Groesse teileMitSchritten(Loesung& loesung, Groesse groesse, Gross teiler, const Zeile& vorsatz,
                          std::string satz);

// The step that multiplies the quantity, unless by 1. Returns the product.
Groesse vervielfacheMitSchritt(Loesung& loesung, Groesse groesse, Gross faktor, std::string satz);

// Ends the solution with the quantity as the result, or with "zu groß"
// where it has no 32-bit numerator and denominator.
void ergibtGroesse(Loesung& loesung, const Groesse& groesse);

// Ends the solution at a result beyond the number range: "Das Ergebnis …
// ist zu groß".
void scheitertZuGross(Loesung& loesung, const Zeile& ergebnis);

}  // namespace Rechenweg
