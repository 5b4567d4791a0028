#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Rechenweg::Schreibweise {

// The sentences the reader says about a part it cannot read or compute, in
// words a pupil of Klasse 6 understands; each quotes what stands there.
std::string fehltNenner(std::string_view bruchanfang);  // "3/"
std::string fehltZahlNach(std::string_view zeichen);    // "+" at the end
std::string fehltZahlVor(std::string_view zeichen);     // "·" at the start
std::string zweiZeichen(std::string_view erstes, std::string_view zweites);
std::string fehltRechenzeichen(std::string_view links, std::string_view rechts);
std::string leereKlammer();
std::string offeneKlammer();
std::string ungeoeffneteKlammer();
std::string zuTief();
std::string kommazahl(std::string_view zahl);  // "3,5"
std::string komma(std::string_view zeichen);
std::string buchstaben(std::string_view buchstaben);
std::string unbekanntesZeichen(char32_t code, std::string_view zeichen);
std::string leererTeilZwischen();
std::string leererTeilNach();
std::string leererTerm();
std::string zahlZuGross(std::string_view ziffern);
std::string ergebnisZuGross();
std::string nennerNull(std::string_view bruch);  // "3/0"
std::string durchNull();

// "Zeile 2, Stelle 7: " before the sentence; stelle is 1-based.
std::string mitOrt(std::int32_t zeile, std::int32_t stelle, std::string_view satz);

}  // namespace Rechenweg::Schreibweise
