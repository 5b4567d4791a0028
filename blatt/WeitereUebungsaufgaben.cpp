#include "blatt/WeitereUebungsaufgaben.h"

namespace Blatt {

std::optional<Rechenweg::Aufgabe> entwerfeWeitereAufgabe(Rechenweg::Panel, int,
                                                         std::span<const Rechenweg::Fehlerart>,
                                                         Zufall&, MeinParserXY_Math::TermEngine&) {
    return std::nullopt;
}

}  // namespace Blatt
