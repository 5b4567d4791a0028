#pragma once

#include <QString>

#include "rechenweg/loesung/Loesung.h"

struct Aufgabenform;

// The worked solution as HTML for pasting into office programs and mails and
// for printing. Every fraction is a small two-row table whose upper cell has
// a bottom border as the fraction bar, so it stays stacked wherever the HTML
// is pasted; a mixed number is its whole part in a cell beside that table.

// One written row as a table of cells, one cell per element.
QString zeileAlsHtml(const Rechenweg::Zeile& zeile);

// The task's row, "=" and an empty box to write the answer in.
QString zeileMitAntwortfeldAlsHtml(const Rechenweg::Zeile& aufgabe);

// A task of the window "Weitere Aufgaben" with an empty box where the
// answer goes: a small one for the sign between two fractions, one for a
// quantity or fraction, a line under the fractions for their order.
QString aufgabenformAlsHtml(const Aufgabenform& form);

// The steps, each its sentence above its row, then the "Ergebnis:" line.
// From `erstesBild` on (none when negative), each row has beside it the
// image named BildImDokument::bildname(erstesBild + step), for a document
// that draws the steps' pictures.
QString schritteAlsHtml(const Rechenweg::Loesung& loesung, int erstesBild = -1);

// "Ergebnis: " and the school's result stacked, below it the line about the
// main window's form where there is one; or "Kein Ergebnis: " and the reason.
QString ergebnisAlsHtml(const Rechenweg::Loesung& loesung);
