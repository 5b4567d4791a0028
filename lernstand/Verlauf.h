#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "lernstand/Eintrag.h"

namespace Lernstand {

// The entries of the profile in time order; entries of the same second
// keep the order given.
std::vector<Eintrag> verlauf(std::span<const Eintrag> eintraege, std::string_view profil);

}  // namespace Lernstand
