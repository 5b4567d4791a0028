#include "blatt/Aufgabenmasse.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <variant>

namespace Blatt {

using Rechenweg::Panel;

std::vector<std::int64_t> feldzahlen(const Rechenweg::Aufgabe& aufgabe) {
    std::vector<std::int64_t> w;
    for (const std::string& feld : aufgabe.felder) w.push_back(std::stoll(feld));
    return w;
}

std::pair<std::int64_t, std::int64_t> ungekuerzt(const Rechenweg::Aufgabe& aufgabe) {
    const std::vector<std::int64_t> w = feldzahlen(aufgabe);
    switch (aufgabe.panel) {
        case Panel::Kuerzen:
            return {w[0], w[1]};
        case Panel::Addieren:
        case Panel::Subtrahieren: {
            const std::int64_t h = std::lcm(w[1], w[3]);
            const std::int64_t a = w[0] * (h / w[1]);
            const std::int64_t b = w[2] * (h / w[3]);
            return {aufgabe.panel == Panel::Addieren ? a + b : a - b, h};
        }
        case Panel::Multiplizieren:
            return {w[0] * w[2], w[1] * w[3]};
        case Panel::Dividieren:
            return {w[0] * w[3], w[1] * w[2]};
        default:
            return {0, 1};
    }
}

bool zusammengesetzt(std::int64_t zahl) {
    zahl = std::abs(zahl);
    for (std::int64_t t = 2; t * t <= zahl; ++t)
        if (zahl % t == 0) return true;
    return false;
}

std::int64_t groessterNenner(const Rechenweg::Zeile& zeile) {
    std::int64_t groesster = 0;
    for (const Rechenweg::Element& element : zeile) {
        if (const auto* b = std::get_if<Rechenweg::Bruch>(&element.inhalt))
            groesster = std::max(groesster, static_cast<std::int64_t>(b->n < 0 ? -b->n : b->n));
        else if (const auto* t = std::get_if<Rechenweg::Bruchterm>(&element.inhalt))
            groesster =
                std::max({groesster, groessterNenner(t->zaehler), groessterNenner(t->nenner)});
    }
    return groesster;
}

}  // namespace Blatt
