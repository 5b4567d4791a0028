#include "blatt/Uebungsblatt.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "blatt/Uebungsaufgaben.h"
#include "blatt/Zufall.h"

namespace Blatt {

using Rechenweg::Aufgabe;
using Rechenweg::Panel;

namespace {

// Every kind has hundreds of tasks at every Stufe; a kind whose draws keep
// failing would leave its place on the sheet empty rather than loop.
constexpr int Versuche = 2000;

std::uint64_t saat(const Uebungsvorgabe& vorgabe) {
    std::uint64_t arten = 0;
    for (const Panel panel : vorgabe.arten) arten |= std::uint64_t{1} << static_cast<int>(panel);
    return (std::uint64_t{vorgabe.blattnummer} << 32) | (arten << 8) |
           static_cast<std::uint64_t>(vorgabe.stufe);
}

using Schluessel = std::pair<Panel, std::vector<std::string>>;

// The task and, for a sum or a product, the same with its fractions swapped.
std::vector<Schluessel> schluessel(const Aufgabe& aufgabe) {
    std::vector<Schluessel> alle{{aufgabe.panel, aufgabe.felder}};
    if (aufgabe.panel == Panel::Addieren || aufgabe.panel == Panel::Multiplizieren) {
        const auto& f = aufgabe.felder;
        alle.push_back({aufgabe.panel, {f[2], f[3], f[0], f[1]}});
    }
    return alle;
}

}  // namespace

std::optional<Aufgabenblatt> erzeugeUebungsblatt(
    const Uebungsvorgabe& vorgabe, MeinParserXY_Math::TermEngine& engine,
    std::span<const Rechenweg::Fehlerart> schwerpunkte) {
    if (!istGueltig(vorgabe)) return std::nullopt;
    std::vector<Panel> arten = vorgabe.arten;
    std::sort(arten.begin(), arten.end());
    Zufall zufall(saat(vorgabe));
    Aufgabenblatt blatt;
    if (schwerpunkte.empty()) schwerpunkte = vorgabe.schwerpunkte;
    Uebungsvorgabe gespeichert = vorgabe;
    gespeichert.schwerpunkte.assign(schwerpunkte.begin(), schwerpunkte.end());
    blatt.setzeVorgabe(std::move(gespeichert));
    std::set<Schluessel> vorhanden;
    std::vector<Panel> runde;
    for (int i = 0; i < vorgabe.anzahl; ++i) {
        if (runde.empty()) {
            runde = arten;
            for (std::size_t j = runde.size(); j > 1; --j)
                std::swap(runde[j - 1], runde[static_cast<std::size_t>(
                                            zufall.zahl(0, static_cast<std::int64_t>(j) - 1))]);
        }
        const Panel panel = runde.back();
        runde.pop_back();
        for (int versuch = 0; versuch < Versuche; ++versuch) {
            // A shape so rare that the draws keep failing gives way to the
            // Stufe's own.
            const auto mitForm =
                versuch < Versuche / 2 ? schwerpunkte : std::span<const Rechenweg::Fehlerart>{};
            std::optional<Aufgabe> aufgabe =
                entwerfeAufgabe(panel, vorgabe.stufe, mitForm, zufall, engine);
            if (!aufgabe || vorhanden.contains({aufgabe->panel, aufgabe->felder})) continue;
            for (Schluessel& s : schluessel(*aufgabe)) vorhanden.insert(std::move(s));
            blatt.fuegeHinzu(std::move(*aufgabe));
            break;
        }
    }
    return blatt;
}

}  // namespace Blatt
