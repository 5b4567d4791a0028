/*
 * Translates error codes of the term engine into German messages for the user.
 */
#include "ui/StatusTexte.h"

#include "engine/Compiler.h"

using MeinParserXY_Math::Outcome;

QString CompileFehlerText(std::int32_t fehlerNr) {
    // The number is used as an index without a check, so it must come from the engine's own list.
    return QString::fromUtf8(MeinParserXY_Math::FehlerText[static_cast<std::size_t>(fehlerNr)]);
}

QString RechenfehlerText(Outcome outcome) {
    switch (outcome) {
        case Outcome::DivisionByZero:
            return QStringLiteral("Division durch Null");
        case Outcome::Overflow:
            return QStringLiteral("Zahlenbereich überschritten");
        case Outcome::InvalidCode:
            return QStringLiteral("Ungültiger Code");
        // Success has no message and gives an empty string.
        case Outcome::Ok:
            break;
    }
    return {};
}
