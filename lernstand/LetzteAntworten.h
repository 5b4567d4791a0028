#pragma once

#include <map>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "lernstand/Eintrag.h"

namespace Lernstand {

// The last recorded answer of each profile to each task, so that an answer
// is counted once: checked again unchanged, it is not a new answer. A task
// is the same when its panel and its field texts are; the answer, when its
// field texts and the named mistakes of its path with their lines are.
class LetzteAntworten {
public:
    LetzteAntworten() = default;
    // From recorded entries, oldest first.
    explicit LetzteAntworten(std::span<const Eintrag> eintraege);

    // Whether the entry's answer differs from the last one recorded for its
    // profile and task, or none is recorded yet.
    bool istNeu(const Eintrag& eintrag) const;
    // The entry is recorded now.
    void merke(const Eintrag& eintrag);

private:
    using Schluessel = std::tuple<std::string, Rechenweg::Panel, std::vector<std::string>>;
    static Schluessel schluesselVon(const Eintrag& eintrag);

    using Antwort = std::pair<std::vector<std::string>, std::vector<Wegfehler>>;
    std::map<Schluessel, Antwort> antworten_;
};

}  // namespace Lernstand
