#include "ui/StatusTexte.h"

using MeinParserXY_Math::Outcome;

QString RechenfehlerText(Outcome outcome) {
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
