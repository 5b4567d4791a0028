#pragma once

#include <string>

#include "rechenweg/loesung/Element.h"

namespace Rechenweg {

Element zahl(Gross wert);
Element bruch(Gross z, Gross n);
Element bruch(Bruch wert);
Element gemischt(Gross ganz, Gross z, Gross n);
Element zeichen(Zeichen art);
Element text(std::string inhalt);
Element bruchterm(Zeile zaehler, Zeile nenner);

// A number, fraction or mixed number with a negative part, or a stacked
// quotient whose numerator or denominator begins negative.
bool istNegativ(const Element& element);

// The row begins with a minus sign or a negative item.
bool beginntNegativ(const Zeile& zeile);

// Appends an operand that follows an operator; a negative one is put in
// parentheses, as it is written by hand.
void operandAn(Zeile& zeile, Element operand);

// a op b, the second operand as by operandAn.
Zeile rechnung(Element a, Zeichen op, Element b);

void anhaengen(Zeile& zeile, const Zeile& weitere);

// The fraction as a number when its denominator is 1.
Element wert(Bruch b);

}  // namespace Rechenweg
