#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "blatt/Uebungsvorgabe.h"
#include "lernstand/Eintrag.h"
#include "rechenweg/bewertung/Fehlerart.h"

namespace Lernstand {

// "Das üben": a practice sheet for the profile's mistakes still in a box
// (see lernkaesten), up to jetzt (seconds since 1970 UTC):
//   arten        the panel of each such mistake, the mistake made most often
//                in the last 30 days first (then most often in total, then
//                most recently); each panel once, and only where the label
//                can happen (aufgabenartenFuer)
//   stufe        the highest Stufe of the profile's entries in the last
//                30 days, 1 when there is none
//   anzahl       10
//   blattnummer  from jetzt and the profile name, the same for the same two
// Generated with uebungsschwerpunkte, the tasks of every kind provoke the
// mistakes of that kind (see Blatt::entwerfeAufgabe). Nothing when no
// mistake is in a box.
std::optional<Blatt::Uebungsvorgabe> uebungsziel(std::span<const Eintrag> eintraege,
                                                 std::string_view profil, std::int64_t jetzt);

// The mistakes uebungsziel's sheet is for, in its order, each once: given to
// Blatt::erzeugeUebungsblatt they make the tasks take the shape that
// provokes them. Empty when uebungsziel gives nothing.
std::vector<Rechenweg::Fehlerart> uebungsschwerpunkte(std::span<const Eintrag> eintraege,
                                                      std::string_view profil, std::int64_t jetzt);

}  // namespace Lernstand
