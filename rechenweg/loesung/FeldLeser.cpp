#include "rechenweg/loesung/FeldLeser.h"

#include "engine/Compiler.h"
#include "engine/Evaluators.h"
#include "engine/IntegerText.h"

namespace Rechenweg {

namespace mp = MeinParserXY_Math;

Feldwert liesTermfeld(mp::TermEngine& engine, std::string_view feldtext) {
    bool usesVar2 = false;
    const mp::CompileError fehler = mp::Compile(engine, feldtext, "X", "Y", usesVar2);
    if (engine.ErrPos != 0) return {false, 0, std::string(mp::fehlerText(fehler)), engine.ErrPos};
    std::int32_t wert = 0;
    const mp::Outcome outcome = mp::RechneInt(engine.CodeBuf, 0, 0, wert);
    if (outcome != mp::Outcome::Ok) return {false, 0, rechenfehlerText(outcome), 0};
    return {true, wert, {}, 0};
}

Feldwert liesGanzzahlfeld(std::string_view feldtext) {
    std::int32_t wert = 0;
    if (mp::LiesZahl(feldtext, wert)) return {false, 0, {}, 0};
    return {true, wert, {}, 0};
}

std::string rechenfehlerText(mp::Outcome outcome) {
    switch (outcome) {
        case mp::Outcome::DivisionByZero:
            return "Division durch Null";
        case mp::Outcome::Overflow:
            return "Zahlenbereich überschritten";
        case mp::Outcome::InvalidCode:
            return "Ungültiger Code";
        case mp::Outcome::Ok:
            break;
    }
    return {};
}

}  // namespace Rechenweg
