#include "lernstand/Uebungsziel.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "lernstand/Aufgabenarten.h"
#include "lernstand/Auswertung.h"
#include "lernstand/Lernkasten.h"
#include "lernstand/Verlauf.h"

namespace Lernstand {

namespace {

constexpr std::int64_t Zeitraum = 30 * SekundenProTag;

bool juengst(const Eintrag& eintrag, std::int64_t jetzt) {
    return eintrag.zeit > jetzt - Zeitraum && eintrag.zeit <= jetzt;
}

int juengsteAnzahl(const Kasteneintrag& k, const std::vector<Eintrag>& eigene, std::int64_t jetzt) {
    return static_cast<int>(std::count_if(eigene.begin(), eigene.end(), [&](const Eintrag& e) {
        return e.aufgabe.panel == k.panel && juengst(e, jetzt) &&
               std::find(e.fehlerbilder.begin(), e.fehlerbilder.end(), k.fehlerbild) !=
                   e.fehlerbilder.end();
    }));
}

// FNV-1a over the name, then SplitMix64's finaliser over it and the time.
std::uint32_t blattnummer(std::string_view profil, std::int64_t jetzt) {
    std::uint64_t h = 14695981039346656037u;
    for (const char c : profil) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
    h ^= static_cast<std::uint64_t>(jetzt) + 0x9E3779B97F4A7C15u;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9u;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBu;
    h ^= h >> 31;
    return Blatt::KleinsteBlattnummer +
           static_cast<std::uint32_t>(
               h % (Blatt::GroessteBlattnummer - Blatt::KleinsteBlattnummer + 1));
}

}  // namespace

std::optional<Blatt::Uebungsvorgabe> uebungsziel(std::span<const Eintrag> eintraege,
                                                 std::string_view profil, std::int64_t jetzt) {
    std::vector<Eintrag> eigene = verlauf(eintraege, profil);
    std::erase_if(eigene, [jetzt](const Eintrag& e) { return e.zeit > jetzt; });
    std::vector<Kasteneintrag> kaesten = lernkaesten(eigene, profil);
    std::vector<std::tuple<int, int, std::int64_t, Rechenweg::Panel>> rangfolge;
    for (const Kasteneintrag& k : kaesten) {
        const std::vector<Rechenweg::Panel> moeglich = aufgabenartenFuer(k.fehlerbild);
        if (std::find(moeglich.begin(), moeglich.end(), k.panel) == moeglich.end()) continue;
        rangfolge.emplace_back(-juengsteAnzahl(k, eigene, jetzt), -k.anzahl, -k.zuletzt, k.panel);
    }
    if (rangfolge.empty()) return std::nullopt;
    std::stable_sort(rangfolge.begin(), rangfolge.end());

    Blatt::Uebungsvorgabe vorgabe;
    for (const auto& rang : rangfolge) {
        const Rechenweg::Panel panel = std::get<Rechenweg::Panel>(rang);
        if (std::find(vorgabe.arten.begin(), vorgabe.arten.end(), panel) == vorgabe.arten.end())
            vorgabe.arten.push_back(panel);
    }
    for (const Eintrag& e : eigene)
        if (juengst(e, jetzt)) vorgabe.stufe = std::clamp(e.stufe, vorgabe.stufe, 3);
    vorgabe.anzahl = 10;
    vorgabe.blattnummer = blattnummer(profil, jetzt);
    return vorgabe;
}

}  // namespace Lernstand
