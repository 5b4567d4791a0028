#pragma once

#include <QString>
#include <cstdint>

#include "engine/Compiler.h"
#include "engine/Outcome.h"

// Texts of status panel 0 after a calculation panel ran.
namespace StatusText {
inline const QString OK = QStringLiteral("OK");
inline const QString Fehler = QStringLiteral("Fehler!");
inline const QString NennerNull = QStringLiteral("Nenner ist Null!");
inline const QString Vielfaches = QStringLiteral("Vielfaches!");
inline const QString DivisionDurchNull = QStringLiteral("Division durch Null!");
inline const QString Ueberlauf = QStringLiteral("Überlauf!");
}  // namespace StatusText

// The message of a compile error, e.g. "Operator erwartet".
QString compileFehlertext(MeinParserXY_Math::CompileError fehler);

// Why an evaluation did not deliver a value, e.g. "Division durch Null".
QString rechenfehlertext(MeinParserXY_Math::Outcome outcome);
