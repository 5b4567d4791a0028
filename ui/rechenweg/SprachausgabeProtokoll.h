#pragma once

#include <QString>
#include <vector>

// The log files that speech-dispatcher writes, read from a mark on: whether
// it failed to open the sound output since.
class SprachausgabeProtokoll {
public:
    // The log folder of a speech-dispatcher started for this user.
    static QString standardOrdner();

    explicit SprachausgabeProtokoll(QString ordner = standardOrdner());

    // Marks the present end of every log file in the folder.
    void merke();
    // Whether a log file tells since the mark that no sound output opened.
    bool ohneTonausgang() const;

private:
    struct Marke {
        QString pfad;
        qint64 ende;
    };

    qint64 markeVon(const QString& pfad) const;

    QString ordner_;
    std::vector<Marke> marken_;
};
