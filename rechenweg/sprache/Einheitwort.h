#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rechenweg/loesung/Element.h"
#include "rechenweg/loesung/Groesse.h"
#include "rechenweg/sprache/Sprechtext.h"

namespace Rechenweg {

// The unit written with this sign, as einheitenzeichen gives it ("€", "ct", "km",
// "h", …); none for any other text.
std::optional<Einheit> einheitMitZeichen(std::string_view zeichen);

// The unit's word on its own: "Euro", "Stunde"; "Stunden" in the plural.
std::string einheitwort(Einheit einheit, bool mehrzahl = false);

// A number, fraction or mixed number with its unit, in the number form a
// teacher says: "ein Euro", "zwanzig Euro", "hundert Milliliter", "eine
// Stunde", "zwei Stunden", "drei Viertel Stunde", "eine halbe Stunde",
// "fünf Viertel Stunden", "eineinhalb Kilogramm", "sechsundsechzig zwei
// Drittel Cent". Any other element is read as sprichZeile reads it.
// `dativ`: after "von", "von einem Euro", "von einer halben Stunde".
std::string sprichGroesse(const Element& wert, Einheit einheit, Sprechweise weise,
                          bool dativ = false);

// A decimal as typed, the digits before and after its comma, with its unit:
// "eins Komma fünf Kilogramm", "zwei Euro fünfzig".
std::string sprichDezimalgroesse(Gross ganz, bool negativ, std::string_view nachkomma,
                                 Einheit einheit, Sprechweise weise, bool dativ = false);

// The digits after a decimal comma one by one: "Komma zwei fünf".
std::string kommaziffern(std::string_view nachkomma);

}  // namespace Rechenweg
