#pragma once

#include <QDate>
#include <QString>

#include "lernstand/Auswertung.h"

class QWidget;

// The overview of a profile's Lernstand for the teacher, on A4: the heading
// "Lernstand von <profil> – <Datum>" ("Lernstand (ohne Namen) – <Datum>"
// without a name), the table of the mistakes with their
// counts for the last 7 and 30 days and in total, their weeks as small bars
// across the column "Verlauf nach Kalenderwochen", this week at its right
// end, each week's count and calendar week under its bar, and "wird
// seltener" or "–", then the table
// of the kinds of task with how many were right at the first try, almost
// right or wrong. Without any entry a sentence says that nothing was
// recorded yet.
QString lernstandHtml(const Lernstand::Auswertung& auswertung, const QString& profil,
                      const QDate& datum);

// Returns an empty string, or the German message when the file cannot be
// written.
QString speichereLernstandAlsPdf(const Lernstand::Auswertung& auswertung, const QString& profil,
                                 const QDate& datum, const QString& pfad);

// Asks where to save it, proposing "Lernstand <profil> <yyyy-MM-dd>.pdf".
void lernstandAlsPdfSpeichern(const Lernstand::Auswertung& auswertung, const QString& profil,
                              QWidget* eltern);
