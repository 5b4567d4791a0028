#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lernstand/Eintrag.h"

namespace Lernstand {

constexpr std::int64_t Tag = 86400;
// Wednesday, 2026-12-16 12:00 UTC.
constexpr std::int64_t Jetzt = 1797422400;

// An entry of the profile "Lena" at the time; its verdict follows from the
// mistakes unless given.
inline Eintrag eintrag(std::int64_t zeit, Rechenweg::Panel panel,
                       std::vector<std::string> fehlerbilder = {},
                       std::vector<std::string> felder = {"1", "2", "1", "3"}, int stufe = 0) {
    Eintrag e;
    e.zeit = zeit;
    e.profil = "Lena";
    e.aufgabe = {panel, std::move(felder)};
    e.stufe = stufe;
    e.urteil = fehlerbilder.empty() ? Rechenweg::Urteil::Richtig : Rechenweg::Urteil::Falsch;
    e.fehlerbilder = std::move(fehlerbilder);
    return e;
}

}  // namespace Lernstand
