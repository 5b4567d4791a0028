#include "lernstand/Uebungsziel.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "lernstand/Auswertung.h"
#include "lernstand/Fehlerbilder.h"
#include "lernstand/Fehlerbild.h"
#include "lernstand/Lernkasten.h"
#include "lernstand/Verlauf.h"

namespace Lernstand {

namespace {

using Rechenweg::Fehlerart;
using Rechenweg::Panel;

constexpr std::int64_t Zeitraum = 30 * SekundenProTag;

bool juengst(const Eintrag& eintrag, std::int64_t jetzt) {
    return eintrag.zeit > jetzt - Zeitraum && eintrag.zeit <= jetzt;
}

int juengsteAnzahl(const Kasteneintrag& k, const std::vector<Eintrag>& eigene, std::int64_t jetzt) {
    return static_cast<int>(std::count_if(eigene.begin(), eigene.end(), [&](const Eintrag& e) {
        return e.aufgabe.panel == k.panel && juengst(e, jetzt) && zeigt(e, k.fehlerbild);
    }));
}

struct Ziel {
    Panel panel;
    Fehlerart art;
};

// The profile's entries up to jetzt and its mistakes in a box that can
// happen in their panel, the first to practise first.
std::pair<std::vector<Eintrag>, std::vector<Ziel>> ziele(std::span<const Eintrag> eintraege,
                                                         std::string_view profil,
                                                         std::int64_t jetzt) {
    std::vector<Eintrag> eigene = verlauf(eintraege, profil);
    std::erase_if(eigene, [jetzt](const Eintrag& e) { return e.zeit > jetzt; });
    std::vector<std::tuple<int, int, std::int64_t, Panel, Fehlerart>> rangfolge;
    for (const Kasteneintrag& k : lernkaesten(eigene, profil)) {
        const std::vector<Panel> moeglich = aufgabenartenFuer(k.fehlerbild);
        // An unknown label has no panel.
        if (std::find(moeglich.begin(), moeglich.end(), k.panel) == moeglich.end()) continue;
        rangfolge.emplace_back(-juengsteAnzahl(k, eigene, jetzt), -k.anzahl, -k.zuletzt, k.panel,
                               *fehlerartVon(k.fehlerbild));
    }
    std::stable_sort(rangfolge.begin(), rangfolge.end());
    std::vector<Ziel> liste;
    for (const auto& rang : rangfolge)
        liste.push_back({std::get<Panel>(rang), std::get<Fehlerart>(rang)});
    return {std::move(eigene), std::move(liste)};
}

template <typename T>
void fuegeEinmalHinzu(std::vector<T>& liste, T wert) {
    if (std::find(liste.begin(), liste.end(), wert) == liste.end()) liste.push_back(wert);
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
    const auto [eigene, liste] = ziele(eintraege, profil, jetzt);
    if (liste.empty()) return std::nullopt;
    Blatt::Uebungsvorgabe vorgabe;
    for (const Ziel& ziel : liste) fuegeEinmalHinzu(vorgabe.arten, ziel.panel);
    for (const Eintrag& e : eigene)
        if (juengst(e, jetzt)) vorgabe.stufe = std::clamp(e.stufe, vorgabe.stufe, 3);
    vorgabe.anzahl = 10;
    vorgabe.blattnummer = blattnummer(profil, jetzt);
    return vorgabe;
}

std::vector<Fehlerart> uebungsschwerpunkte(std::span<const Eintrag> eintraege,
                                           std::string_view profil, std::int64_t jetzt) {
    std::vector<Fehlerart> arten;
    for (const Ziel& ziel : ziele(eintraege, profil, jetzt).second)
        fuegeEinmalHinzu(arten, ziel.art);
    return arten;
}

}  // namespace Lernstand
