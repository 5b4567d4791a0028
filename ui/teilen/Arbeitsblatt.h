#pragma once

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

#include "rechenweg/loesung/Loesung.h"

class QTextDocument;
class QWidget;

// A worksheet of the given tasks: a heading line with its name and the date
// ("Arbeitsblatt Brüche – 18. März 2024" unless named otherwise), then the
// page "Aufgaben" with each task laid out as fractions beside an empty box
// for the answer, then "Lösungen" with each task's worked solution and
// result. A task without a result is left out, with a note saying why.
QString arbeitsblattHtml(const std::vector<Rechenweg::Loesung>& loesungen, const QDate& datum,
                         const QString& name = QStringLiteral("Arbeitsblatt Brüche"));

std::unique_ptr<QTextDocument> arbeitsblattDokument(
    const std::vector<Rechenweg::Loesung>& loesungen, const QDate& datum,
    const QString& name = QStringLiteral("Arbeitsblatt Brüche"));

// Writes the worksheet as PDF to `pfad`. Returns an empty string, or the
// German message when the file cannot be written.
QString speichereArbeitsblattAlsPdf(const std::vector<Rechenweg::Loesung>& loesungen,
                                    const QDate& datum, const QString& pfad,
                                    const QString& name = QStringLiteral("Arbeitsblatt Brüche"));

// "Arbeitsblatt als PDF…": today's worksheet, saved where the user says.
void arbeitsblattAlsPdfSpeichern(const std::vector<Rechenweg::Loesung>& loesungen, QWidget* eltern);
