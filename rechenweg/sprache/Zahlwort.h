#pragma once

#include <string>

#include "rechenweg/loesung/Element.h"

namespace Rechenweg {

// Numbers with more digits than this are read digit by digit in groups of
// three; up to it they are read as words.
inline constexpr int LesbareStellen = 12;

bool alsWortLesbar(Gross wert);

// The cardinal number in German words as spoken on its own: "eins",
// "einundzwanzig", "zwei Milliarden einhundertsiebenundvierzig Millionen
// vierhundertdreiundachtzigtausendsechshundertachtundvierzig"; "minus …"
// for a negative value; beyond LesbareStellen the digits in groups:
// "vier sechs eins, eins sechs acht, …".
std::string zahlwort(Gross wert);

// As zahlwort, in the form before a noun: "ein Drittel", "einundzwanzig
// Drittel", "eineinhalb".
std::string zahlwortVorNomen(Gross wert);

// Every digit on its own: "minus eins zwei".
std::string ziffernwort(Gross wert);

// The noun for a denominator, for |nenner| = 1 or at least 3 and
// alsWortLesbar: "Eintel", "Drittel", "Siebtel", "Sechzehntel",
// "Zwanzigstel", "Hundertstel", "Hunderteintel", "Millionstel". The sign is
// ignored.
std::string nennerwort(Gross nenner);

}  // namespace Rechenweg
