#pragma once

#include <QDate>
#include <QString>

#include "blatt/Aufgabenblatt.h"
#include "engine/ByteCode.h"

class QWidget;

// The sheet's two PDFs. Both are headed by the sheet's title,
// "Übungsblatt Nr. 4711 · Stufe 2" for a generated sheet, else
// "Aufgabenblatt", and both leave the sheet as it is.

// "Arbeitsblatt als PDF…": the sheet's tasks with empty answer boxes, then
// their solutions with the Rechenweg, as arbeitsblattHtml lays them out.
// Returns an empty string, or the German message when the file cannot be
// written.
QString speichereBlattAlsArbeitsblatt(const Blatt::Aufgabenblatt& blatt,
                                      MeinParserXY_Math::TermEngine& engine, const QDate& datum,
                                      const QString& pfad);
void blattAlsArbeitsblattSpeichern(const Blatt::Aufgabenblatt& blatt,
                                   MeinParserXY_Math::TermEngine& engine, QWidget* eltern);

// "Korrigiertes Blatt als PDF…": the sheet checked as "Alle prüfen" does, the
// summary line at the top, then each row with its number, the task stacked,
// the pupil's answer stacked as typed and the verdict, marked "✓", "≈" or
// "✗" beside its first words so that it never rests on colour alone. Where
// the verdict names the step at which the pupil's way left the right one,
// that step is printed below it: "So geht Schritt 2: <its sentence>" and
// its row. A row whose own lines were checked shows them under it, "Mein
// Rechenweg:" with each part's mark as sign and word, its note and the
// teacher's line. A page begins only before a row's number.
QString korrigiertesBlattHtml(const Blatt::Aufgabenblatt& blatt,
                              MeinParserXY_Math::TermEngine& engine, const QDate& datum);
QString speichereKorrigiertesBlattAlsPdf(const Blatt::Aufgabenblatt& blatt,
                                         MeinParserXY_Math::TermEngine& engine, const QDate& datum,
                                         const QString& pfad);
void korrigiertesBlattAlsPdfSpeichern(const Blatt::Aufgabenblatt& blatt,
                                      MeinParserXY_Math::TermEngine& engine, QWidget* eltern);
