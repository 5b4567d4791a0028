/*
 * Turns the text of an input field into a number by compiling it as a term and running the result.
 * TermWert reports the outcome as a value, and LiesFeld passes it on to the status bar and the
 * caller.
 */
#include "ui/FeldLesen.h"

#include "engine/Compiler.h"
#include "engine/Evaluators.h"
#include "engine/IntegerText.h"
#include "ui/FeldText.h"
#include "ui/StatusLeiste.h"
#include "ui/StatusTexte.h"

namespace Feldlesen {

namespace mp = MeinParserXY_Math;
using Art = TermWertErgebnis::Art;

TermWertErgebnis TermWert(mp::TermEngine& engine, const QString& feldText) {
    bool usesVar2 = false;
    const mp::CompileError fehler = mp::Compile(engine, EngineText(feldText), "X", "Y", usesVar2);
    // ErrPos decides whether compiling failed; 0 stands for no error. Only after this check may
    // CodeBuf be run.
    if (engine.ErrPos != 0) {
        return {Art::Termfehler, 0, engine.ErrPos, CompileFehlerText(fehler)};
    }
    std::int32_t wert = 0;
    const mp::Outcome outcome = mp::RechneInt(engine.CodeBuf, 0, 0, wert);
    if (outcome != mp::Outcome::Ok) {
        return {Art::Rechenfehler, 0, 0, RechenfehlerText(outcome)};
    }
    return {Art::Gelesen, wert, 0, {}};
}

// Returns true when the field could not be read; `wert` is then left as it was. Success clears
// both panels, so no older message stays behind.
bool LiesFeld(mp::TermEngine& engine, StatusLeiste& status, const QString& feldText,
              std::int32_t& wert) {
    const TermWertErgebnis ergebnis = TermWert(engine, feldText);
    using Panel = StatusLeiste::Panel;
    switch (ergebnis.art) {
        case Art::Termfehler:
            status.setPanelText(Panel::Meldung, ergebnis.meldung);
            status.setPanelText(Panel::Position,
                                QStringLiteral("Position %1").arg(ergebnis.position));
            return true;
        case Art::Rechenfehler:
            status.setPanelText(Panel::Meldung, ergebnis.meldung);
            // A calculation error has no place in the text, so an earlier position must go.
            status.setPanelText(Panel::Position, QString());
            return true;
        case Art::Gelesen:
            break;
    }
    wert = ergebnis.wert;
    status.setPanelText(Panel::Meldung, QString());
    status.setPanelText(Panel::Position, QString());
    return false;
}

bool LiesZahl(const QString& feldText, std::int32_t& wert) {
    return mp::LiesZahl(EngineText(feldText), wert);
}

}  // namespace Feldlesen
