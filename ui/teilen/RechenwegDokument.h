#pragma once

#include <QString>

#include <memory>

#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {
struct Wegurteil;
}

class QTextDocument;
class QWidget;

// The worked solution on A4 pages: the task as heading, the steps with
// stacked fractions, the "Ergebnis:" line; with the pupil's checked path,
// after it "Mein Rechenweg" with the pupil's parts and their marks.
std::unique_ptr<QTextDocument> rechenwegDokument(const Rechenweg::Loesung& loesung,
                                                 const Rechenweg::Wegurteil* weg = nullptr);

// Writes the worked solution as PDF to `pfad`. Returns an empty string, or
// the German message when the file cannot be written.
QString speichereRechenwegAlsPdf(const Rechenweg::Loesung& loesung, const QString& pfad,
                                 const Rechenweg::Wegurteil* weg = nullptr);

// "Als PDF speichern…": the save dialog with a German file name proposed
// from the task, then the PDF; a file that cannot be written gets a message.
void rechenwegAlsPdfSpeichern(const Rechenweg::Loesung& loesung, QWidget* eltern,
                              const Rechenweg::Wegurteil* weg = nullptr);

// "Drucken…": the print dialog, then the pages.
void rechenwegDrucken(const Rechenweg::Loesung& loesung, QWidget* eltern,
                      const Rechenweg::Wegurteil* weg = nullptr);
