#include "ui/hauptfenster/FeldLesen.h"

#include "engine/Compiler.h"
#include "engine/Evaluators.h"
#include "engine/IntegerText.h"
#include "ui/gemeinsam/FeldText.h"
#include "ui/hauptfenster/StatusLeiste.h"
#include "ui/hauptfenster/StatusTexte.h"

namespace FeldLesen {

namespace mp = MeinParserXY_Math;
using Art = TermWertErgebnis::Art;

TermWertErgebnis TermWert(mp::TermEngine& engine, const QString& feldText) {
    bool usesVar2 = false;
    const mp::CompileError fehler = mp::Compile(engine, engineText(feldText), "X", "Y", usesVar2);
    if (engine.ErrPos != 0) {
        return {Art::Termfehler, 0, engine.ErrPos, compileFehlertext(fehler)};
    }
    std::int32_t wert = 0;
    const mp::Outcome outcome = mp::RechneInt(engine.CodeBuf, 0, 0, wert);
    if (outcome != mp::Outcome::Ok) {
        return {Art::Rechenfehler, 0, 0, rechenfehlertext(outcome)};
    }
    return {Art::Gelesen, wert, 0, {}};
}

bool LiesFeld(mp::TermEngine& engine, StatusLeiste& status, const QString& feldText,
              std::int32_t& wert) {
    const TermWertErgebnis ergebnis = TermWert(engine, feldText);
    using Panel = StatusLeiste::Panel;
    switch (ergebnis.art) {
        case Art::Termfehler:
            status.setzeText(Panel::Meldung, ergebnis.meldung);
            status.setzeText(Panel::Position, QStringLiteral("Position %1").arg(ergebnis.position));
            return true;
        case Art::Rechenfehler:
            status.setzeText(Panel::Meldung, ergebnis.meldung);
            status.setzeText(Panel::Position, QString());
            return true;
        case Art::Gelesen:
            break;
    }
    wert = ergebnis.wert;
    status.setzeText(Panel::Meldung, QString());
    status.setzeText(Panel::Position, QString());
    return false;
}

bool LiesZahl(const QString& feldText, std::int32_t& wert) {
    return mp::LiesZahl(engineText(feldText), wert);
}

}  // namespace FeldLesen
