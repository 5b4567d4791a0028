#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks where to save a PDF, proposing the given file name in the user's
// documents folder, and saves it with `speichere`, which returns an empty
// string or the German message that is then shown. Nothing happens when the
// user cancels.
void pdfSpeichernMitDialog(QWidget* eltern, const QString& vorschlag,
                           const std::function<QString(const QString& pfad)>& speichere);
