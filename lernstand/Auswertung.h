#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lernstand/Eintrag.h"
#include "rechenweg/loesung/Aufgabe.h"

namespace Lernstand {

// How often one mistake label was made, over all kinds of task.
struct Fehlerverlauf {
    std::string fehlerbild;
    int letzte7Tage = 0;   // entries with jetzt - 7 days < zeit <= jetzt
    int letzte30Tage = 0;  // the same for 30 days
    int gesamt = 0;
    // Entries per calendar week (Monday to Sunday, UTC) for the last weeks,
    // the week of jetzt last.
    std::vector<int> wochen;
    // Getting rarer: the 4 calendar weeks up to the week of jetzt hold fewer
    // entries with the mistake than the 4 weeks before them (so those held
    // at least one).
    bool wirdSeltener = false;
};

// One kind of task by the first recorded answer to each task. A task is
// the same panel with the same field texts, for the one profile.
struct Artbilanz {
    Rechenweg::Panel panel = Rechenweg::Panel::Kuerzen;
    int aufgaben = 0;
    int richtigBeimErstenMal = 0;
    int fastRichtig = 0;  // first answer FastRichtig
    int falsch = 0;       // first answer Falsch
};

struct Auswertung {
    // Every label the profile ever made, the most in the last 30 days first,
    // then the most in total, then by label.
    std::vector<Fehlerverlauf> fehler;
    // Every kind the profile answered, in the order of Rechenweg::Panel.
    std::vector<Artbilanz> arten;
};

constexpr std::int64_t SekundenProTag = 86400;

// The profile's entries up to jetzt (seconds since 1970 UTC); entries after
// jetzt and of other profiles are left out. wochen is the length of each
// Fehlerverlauf::wochen; below 1 it counts as 1.
Auswertung werteAus(std::span<const Eintrag> eintraege, std::string_view profil, std::int64_t jetzt,
                    int wochen = 8);

// The calendar week of the time, counted in weeks from the one of
// 1970-01-01; a week begins on Monday 00:00 UTC.
std::int64_t kalenderwoche(std::int64_t zeit);

}  // namespace Lernstand
