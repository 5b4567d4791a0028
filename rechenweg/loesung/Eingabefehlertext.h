#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Compiler.h"
#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// A field that does not compile, said in the pupil's words: what stands
// where ("An Position 2 steht ein Leerzeichen – schreib den Term ohne
// Leerzeichen") and, where there is one, the field text as it should be
// written ("1+2"). The main window's status bar keeps the engine's message.
struct Eingabefehler {
    std::string satz;
    std::optional<std::string> vorschlag;
};

// The error of one field: its text, the compile's error and its first
// error position. feldname is empty for the term panel's one field.
Eingabefehler eingabefehler(std::string_view feldtext, MeinParserXY_Math::CompileError fehler,
                            std::int32_t position, std::string_view feldname = {});

// "<satz>: <vorschlag>", or the sentence alone.
std::string eingabefehlerText(const Eingabefehler& fehler);

// The first field of the task that does not compile, as the panel reads its
// fields in order; nothing when a field before it has no value for another
// reason or every field compiles. An empty term field is "Das Feld ist leer".
std::optional<Eingabefehler> ersterEingabefehler(const Aufgabe& aufgabe);

// Why the solution has no result as a sentence: a compile error in the
// pupil's words, any other reason as grundAlsSatz says it.
std::string keinErgebnisSatz(const Loesung& loesung);

}  // namespace Rechenweg
