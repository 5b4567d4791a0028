#pragma once

#include <optional>
#include <span>

#include "blatt/Aufgabenblatt.h"
#include "blatt/Uebungsvorgabe.h"
#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Fehlerart.h"

namespace Blatt {

// "Neues Übungsblatt…": the sheet of the settings, the same on every
// machine, its tasks without answers, each solved by the engine and none
// twice (a sum or product with its operands swapped counts as the same).
// The kinds take turns in an order drawn anew for every round; the order
// in which they are listed does not matter, the count does not change
// which tasks come first. Nothing for settings that are not valid.
// schwerpunkte: mistakes the sheet is to provoke (see entwerfeAufgabe),
// those of the settings when none are given, kept in the sheet's settings;
// those that need no shape of their own leave the sheet as the settings
// make it. A place whose provoking draws keep failing gets a task of the
// Stufe's own.
std::optional<Aufgabenblatt> erzeugeUebungsblatt(
    const Uebungsvorgabe& vorgabe, MeinParserXY_Math::TermEngine& engine,
    std::span<const Rechenweg::Fehlerart> schwerpunkte = {});

}  // namespace Blatt
