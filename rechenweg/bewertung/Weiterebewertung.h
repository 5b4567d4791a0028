#pragma once

#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Bewertung.h"

// The judgement of the kinds of the window "Weitere Aufgaben", as bewerte
// judges the panels' answers: the form asked for, the typical mistakes
// named with the pupil's numbers, the step where the pupil's way left the
// right one.
namespace Rechenweg {

// Panel::Vergleichen and Panel::Ordnen.
Bewertung bewerteVergleich(const Loesung& loesung, const Antwort& antwort,
                           MeinParserXY_Math::TermEngine& engine);

// Panel::TeilVonGroesse, Panel::GanzesAusTeil and Panel::AnteilVonGroesse.
Bewertung bewerteGroessenaufgabe(const Loesung& loesung, const Antwort& antwort,
                                 MeinParserXY_Math::TermEngine& engine);

}  // namespace Rechenweg
