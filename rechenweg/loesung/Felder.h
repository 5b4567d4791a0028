#pragma once

#include <span>
#include <string>
#include <string_view>

#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

struct Feld {
    std::string_view name;  // begins a sentence, e.g. "Zähler des ersten Bruchs"
    bool nurGanzzahl;       // read as a whole integer text, not as a term
};

// The fields of the panel's task as the panel reads them, in the order of
// Aufgabe::felder; none for the term panel, whose one field is compiled as
// a whole term, and for the tasks with quantities.
std::span<const Feld> aufgabenfelder(Panel panel);

// The text of field i of the task; empty when the task has fewer fields.
std::string feldtext(const Aufgabe& aufgabe, std::size_t i);

// A field's single-byte text as UTF-8 to show: "·" and "×" as typed, a
// character the engine rejects (the byte 0x80) as "\uFFFD".
std::string anzeigetext(std::string_view feldtext);

}  // namespace Rechenweg
