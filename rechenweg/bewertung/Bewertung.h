#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/loesung/Element.h"
#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {

// The texts of the pupil's own result fields, in the order of
// antwortfelder(panel), in UTF-8. Each holds one whole number or nothing.
struct Antwort {
    std::vector<std::string> felder;
};

enum class Urteil {
    Richtig,
    FastRichtig,
    Falsch,
    NichtPruefbar,  // the task has no result
    Eingabefehler,  // a field of the answer could not be read
};

struct Bewertung {
    Urteil urteil = Urteil::NichtPruefbar;
    // The mistakes found, by their fixed labels, e.g. "Kehrwert".
    std::vector<std::string> fehlerbilder;
    // The whole verdict, beginning with "Richtig!", "Fast richtig:" or
    // "Leider falsch." when the answer was checked.
    std::string text;
    // Index into Loesung::schritte of the step where the pupil's way left
    // the right one; -1 when there is none to name.
    int schritt = -1;
    // Eingabefehler: the field (index into Antwort::felder), the message
    // and the 1-based position of the character at fault (0 for none).
    int feld = -1;
    std::string meldung;
    std::int32_t position = 0;
    // NichtPruefbar: why the task has no result.
    std::string grund;
    // Falsch: the panel's result and the pupil's answer as fractions with the
    // sign in front, each as written (15/20 and 4/10 stay so), so that both
    // can be drawn on one scale; none while the answer has no value.
    std::optional<Bruch> richtigerBruch;
    std::optional<Bruch> schuelerBruch;
};

// The sentence that ends a verdict naming a step: " Schau dir den markierten
// Schritt 3 im Rechenweg an." for the index 2.
std::string verweisAufSchritt(int schritt);

// The names of the answer fields: "ganze Zahl", "Zähler", "Nenner"; the
// expand panel asks only for the "Zähler" over its new denominator.
// Comparing asks for the "Zeichen" ("<", "=" or ">"), ordering for the
// "Reihenfolge" in one line ("-1/2 < 1/4 = 2/8 < 3/4"), a part or a whole
// of a quantity for the "Größe" ("15 €", "66 2/3 ct"); the fraction of a
// quantity is a (mixed) fraction.
std::vector<std::string> antwortfelder(Panel panel);

// Judges the pupil's answer to the task of the worked solution. An answer
// is right in any finished form a class writes it: 1 1/4 or 5/4, 0 or 0/16
// for a sum, and "2" alone for 6/3; -2/-15 for 2/15 is almost right. A task
// that rewrites a number is done only in the form it asks for: its own
// numbers given back, 12/18 expanded to 24/36 or 3 1/2 for "3 4/8 als
// Bruch" are wrong although the value is right. A numerator without its
// denominator is no answer yet.
Bewertung bewerte(const Loesung& loesung, const Antwort& antwort,
                  MeinParserXY_Math::TermEngine& engine);

}  // namespace Rechenweg
