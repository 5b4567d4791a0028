#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "lernstand/Eintrag.h"

namespace Lernstand {

// The entries as a table for German spreadsheet programs, one row each in
// the order given: UTF-8 beginning with a byte order mark, fields separated
// by ";", rows ending in CR LF, the header row
//   Zeit;Profil;Aufgabenart;Stufe;Aufgabe;Antwort;Urteil;Fehler;Fehler im Rechenweg
//   Zeit         "2026-12-16 14:05:00", in UTC
//   Aufgabenart  the kind of task (Rechenweg::panelTitel): "Kürzen",
//                "Gemischte Zahl → Bruch", "Bruch → gemischte Zahl" …
//   Stufe        empty when the task was not from a generated sheet
//   Aufgabe      as the worked solution writes it, "1/2 + 1/3", "Kürze 12/18"
//                (every task is solved once for it)
//   Antwort      the answer fields as typed: "1 3/4", "5/6", "2"; for
//                expanding the numerator alone
//   Urteil       "richtig", "fast richtig" or "falsch"
//   Fehler       the answer's mistake labels joined with ", "
//   Fehler im Rechenweg
//                the named mistakes of the pupil's path with their lines,
//                "Zeile 2: Nenner addiert, Zeile 4: Vorzeichenfehler"
// A field holding ";", '"', CR or LF is put in double quotes, a quote in
// it doubled (RFC 4180).
std::string alsCsv(std::span<const Eintrag> eintraege);

// "2026-12-16 14:05:00" for the seconds since 1970 UTC.
std::string zeitAlsText(std::int64_t zeit);

}  // namespace Lernstand
