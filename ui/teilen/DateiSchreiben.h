#pragma once

#include <QByteArray>
#include <QString>

// Writes the file whole or not at all: an existing file of that name stays
// as it was when writing fails. Returns an empty string on success, else a
// German message for the user that names the file and the cause.
QString schreibeDatei(const QString& pfad, const QByteArray& inhalt);
