#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// What a sheet file was when this program last read or wrote it, to tell
// before writing over it whether it was changed since: its size, the time of
// its last change and a hash of its content.
struct Dateistand {
    qint64 groesse = 0;
    qint64 geaendertMs = 0;  // milliseconds since 1970
    QByteArray pruefsumme;   // SHA-256 of the content

    bool operator==(const Dateistand&) const = default;

    // The file as it is now on disk with this content.
    static Dateistand von(const QString& pfad, const QByteArray& inhalt);

    // Kept in the settings for the file, so that a sheet recovered after a
    // crash still knows what its file was; only for the files in `behalten`.
    void merke(const QString& pfad, const QStringList& behalten) const;
    static std::optional<Dateistand> gemerkt(const QString& pfad);
};

// A file's text, read only when it is a regular file (never a FIFO or a
// device, whose opening can block) and only up to one byte beyond the
// largest sheet; or the German message why it cannot be read.
struct Dateitext {
    QByteArray text;
    QString fehler;
    Dateistand stand;
};

Dateitext liesDateitext(const QString& pfad);
