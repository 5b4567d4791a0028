#include "ui/hauptfenster/StatusTexte.h"

#include "engine/Compiler.h"

using MeinParserXY_Math::Outcome;

QString compileFehlertext(MeinParserXY_Math::CompileError fehler) {
    const std::string_view text = MeinParserXY_Math::fehlerText(fehler);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString rechenfehlertext(Outcome outcome) {
    switch (outcome) {
        case Outcome::DivisionByZero:
            return QStringLiteral("Division durch Null");
        case Outcome::Overflow:
            return QStringLiteral("Zahlenbereich überschritten");
        case Outcome::InvalidCode:
            return QStringLiteral("Ungültiger Code");
        case Outcome::Ok:
            break;
    }
    return {};
}
