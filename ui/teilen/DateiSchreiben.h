#pragma once

#include <QByteArray>
#include <QString>

// Writes the file whole or not at all: an existing file of that name stays
// as it was when writing fails, even when the disk fills only as the last
// bytes go out. Returns an empty string on success, else a German message
// for the user that names the file and the cause. Every file the user
// saves is written through here.
QString schreibeDatei(const QString& pfad, const QByteArray& inhalt);
