#include "lernstand/Auswertung.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "lernstand/Fehlerbilder.h"

namespace Lernstand {

namespace {

std::int64_t abgerundetGeteilt(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

void zaehleFehler(Fehlerverlauf& verlauf, const Eintrag& eintrag, std::int64_t jetzt,
                  std::int64_t woche, std::map<std::string, std::pair<int, int>>& haelften) {
    ++verlauf.gesamt;
    if (eintrag.zeit > jetzt - 7 * SekundenProTag) ++verlauf.letzte7Tage;
    if (eintrag.zeit > jetzt - 30 * SekundenProTag) ++verlauf.letzte30Tage;
    const std::int64_t zurueck = woche - kalenderwoche(eintrag.zeit);
    const auto n = static_cast<std::int64_t>(verlauf.wochen.size());
    if (zurueck < n) ++verlauf.wochen[static_cast<std::size_t>(n - 1 - zurueck)];
    auto& [juengere, aeltere] = haelften[verlauf.fehlerbild];
    if (zurueck < 4)
        ++juengere;
    else if (zurueck < 8)
        ++aeltere;
}

}  // namespace

std::int64_t kalenderwoche(std::int64_t zeit) {
    // 1970-01-01 was a Thursday, three days after a Monday.
    return abgerundetGeteilt(abgerundetGeteilt(zeit, SekundenProTag) + 3, 7);
}

Auswertung werteAus(std::span<const Eintrag> eintraege, std::string_view profil, std::int64_t jetzt,
                    int wochen) {
    const std::int64_t woche = kalenderwoche(jetzt);
    std::map<std::string, Fehlerverlauf> fehler;
    std::map<std::string, std::pair<int, int>> haelften;
    std::map<Rechenweg::Panel, Artbilanz> arten;
    // Pointers and a lookup before the copy of the fields: the window
    // evaluates a history of 100 000 entries after every check.
    std::vector<const Eintrag*> eigene;
    for (const Eintrag& eintrag : eintraege)
        if (eintrag.profil == profil) eigene.push_back(&eintrag);
    std::stable_sort(eigene.begin(), eigene.end(),
                     [](const Eintrag* a, const Eintrag* b) { return a->zeit < b->zeit; });
    std::map<Rechenweg::Panel, std::set<std::vector<std::string>>> gesehen;
    for (const Eintrag* zeiger : eigene) {
        const Eintrag& eintrag = *zeiger;
        if (eintrag.zeit > jetzt) break;
        jedesFehlerbild(eintrag, [&](const std::string& bild) {
            auto [stelle, neu] = fehler.try_emplace(bild);
            if (neu) {
                stelle->second.fehlerbild = bild;
                stelle->second.wochen.assign(static_cast<std::size_t>(std::max(wochen, 1)), 0);
            }
            zaehleFehler(stelle->second, eintrag, jetzt, woche, haelften);
        });
        std::set<std::vector<std::string>>& aufgaben = gesehen[eintrag.aufgabe.panel];
        if (aufgaben.contains(eintrag.aufgabe.felder)) continue;
        aufgaben.insert(eintrag.aufgabe.felder);
        Artbilanz& bilanz = arten[eintrag.aufgabe.panel];
        bilanz.panel = eintrag.aufgabe.panel;
        ++bilanz.aufgaben;
        switch (eintrag.urteil) {
            case Rechenweg::Urteil::Richtig:
                ++bilanz.richtigBeimErstenMal;
                break;
            case Rechenweg::Urteil::FastRichtig:
                ++bilanz.fastRichtig;
                break;
            default:
                ++bilanz.falsch;
                break;
        }
    }

    Auswertung auswertung;
    for (auto& [bild, verlauf] : fehler) {
        const auto [juengere, aeltere] = haelften[bild];
        verlauf.wirdSeltener = juengere < aeltere;
        auswertung.fehler.push_back(std::move(verlauf));
    }
    std::stable_sort(auswertung.fehler.begin(), auswertung.fehler.end(),
                     [](const Fehlerverlauf& a, const Fehlerverlauf& b) {
                         return std::tuple(b.letzte30Tage, b.gesamt) <
                                std::tuple(a.letzte30Tage, a.gesamt);
                     });
    for (auto& [panel, bilanz] : arten) auswertung.arten.push_back(bilanz);
    return auswertung;
}

}  // namespace Lernstand
