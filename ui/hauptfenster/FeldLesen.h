#pragma once

#include <QString>
#include <cstdint>

#include "engine/ByteCode.h"

class StatusLeiste;

namespace FeldLesen {

struct TermWertErgebnis {
    enum class Art {
        Gelesen,       // wert holds the value
        Termfehler,    // the text does not compile; position is the first error
        Rechenfehler,  // the text compiled but has no 32-bit value
    };
    Art art = Art::Gelesen;
    std::int32_t wert = 0;
    std::int32_t position = 0;
    QString meldung;  // empty when read
};

// Compiles a field text as an integer term in X and Y and evaluates it with
// both variables 0. Touches no window.
TermWertErgebnis TermWert(MeinParserXY_Math::TermEngine& engine, const QString& feldText);

// Reads one field through TermWert and reports on status panels 1 and 2:
// the message and "Position n" (an evaluation failure empties panel 2), or
// both emptied on success. Returns true when the field could not be read;
// wert is written only on success.
bool LiesFeld(MeinParserXY_Math::TermEngine& engine, StatusLeiste& status, const QString& feldText,
              std::int32_t& wert);

// A whole integer text only, no term; touches no status panel. Returns true
// on failure, with wert 0.
bool LiesZahl(const QString& feldText, std::int32_t& wert);

}  // namespace FeldLesen
