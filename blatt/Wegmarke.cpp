#include "blatt/Wegmarke.h"

#include <cstdint>
#include <vector>

namespace Blatt {

namespace {

using Rechenweg::Teilmarke;

// The lines of the parts with one of the marks, each once, in order.
std::vector<std::int32_t> zeilenMit(const Rechenweg::Wegurteil& w, Teilmarke a, Teilmarke b) {
    std::vector<std::int32_t> zeilen;
    for (std::size_t i = 0; i < w.urteile.size() && i < w.teile.size(); ++i) {
        const Teilmarke marke = w.urteile[i].marke;
        if (marke != a && marke != b) continue;
        if (zeilen.empty() || zeilen.back() != w.teile[i].zeile) zeilen.push_back(w.teile[i].zeile);
    }
    return zeilen;
}

// "Zeile 2", "Zeilen 2 und 4", "Zeilen 2, 4 und 5".
std::string zeilenText(const std::vector<std::int32_t>& zeilen) {
    std::string text = zeilen.size() == 1 ? "Zeile " : "Zeilen ";
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0) text += i + 1 == zeilen.size() ? " und " : ", ";
        text += std::to_string(zeilen[i]);
    }
    return text;
}

}  // namespace

Wegmarke wegmarke(const Rechenweg::Wegurteil& urteil) {
    if (const auto falsch = zeilenMit(urteil, Teilmarke::Falsch, Teilmarke::KeineAufgabe);
        !falsch.empty())
        return {"\xE2\x9C\x97", zeilenText(falsch) + " falsch", Rechenweg::Urteil::Falsch};
    if (const auto unlesbar = zeilenMit(urteil, Teilmarke::Unlesbar, Teilmarke::Unlesbar);
        !unlesbar.empty())
        return {"?", zeilenText(unlesbar) + " nicht lesbar", Rechenweg::Urteil::Eingabefehler};
    if (!urteil.fertig)
        return {"\xE2\x80\xA6", "Rechenweg nicht fertig", Rechenweg::Urteil::NichtPruefbar};
    return {"\xE2\x9C\x93", "Rechenweg richtig", Rechenweg::Urteil::Richtig};
}

}  // namespace Blatt
