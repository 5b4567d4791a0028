#pragma once

#include <string>
#include <vector>

namespace Rechenweg {
struct Wegurteil;
}

namespace Lernstand {

// A named mistake of one step in the pupil's own path, with the line of the
// field it stands in.
struct Wegfehler {
    std::string fehlerbild;  // the fixed label (Rechenweg::bezeichnung)
    int zeile = 0;           // 1-based line of the path
    bool operator==(const Wegfehler&) const = default;
};

// Every wrong part of the checked path whose mistake has a name, in the
// order of the path; a wrong part the checker could not name ("richtig wäre
// 5/6") is left out.
std::vector<Wegfehler> wegfehlerAus(const Rechenweg::Wegurteil& weg);

}  // namespace Lernstand
