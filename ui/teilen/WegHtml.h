#pragma once

#include <QString>

// Declared only: the mark of a part and the marks of a picture share their
// name, so a file drawing pictures cannot include both.
namespace Rechenweg {
struct Teilurteil;
struct Wegurteil;
}  // namespace Rechenweg

// The pupil's own checked path as a teacher corrects it in the exercise
// book, for Kopieren, the PDF and the corrected sheet: one row per part,
// from the second on after "=", the part as written fractions, beside it
// its mark as sign and word ("✓ richtig", "✗ falsch") with the note in the
// margin, then the teacher's line under it. A mark never rests on colour
// alone.

// The mark of a part in words with its note, as it stands in the margin:
// "✓ richtig: erweitert mit 3", "✗ falsch: Nenner addiert: der Nenner
// bleibt; richtig wäre 5/6", "✓ richtig weitergerechnet, gekürzt durch 2",
// "Aufgabe".
QString randnotiz(const Rechenweg::Teilurteil& urteil);

// The parts with their marks and the teacher's line, without a heading.
QString korrekturAlsHtml(const Rechenweg::Wegurteil& weg);

// "Mein Rechenweg" as a heading, then korrekturAlsHtml.
QString meinRechenwegAlsHtml(const Rechenweg::Wegurteil& weg);

// "Mein Rechenweg" and the corrected path as plain text: each part on a line
// of its own as typed, from the second on after "= ", three blanks and its
// randnotiz, then the teacher's line.
QString meinRechenwegAlsText(const Rechenweg::Wegurteil& weg);
