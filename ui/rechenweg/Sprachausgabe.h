#pragma once

#include <QObject>
#include <QString>

#include "ui/rechenweg/SprachausgabeProtokoll.h"

class QTextToSpeech;

// Qt TextToSpeech with a German voice, run in a thread of its own: the
// speech-dispatcher engine connects, and may start its server, inside
// calls that can take seconds or not return at all. speech-dispatcher tells
// a text begun even when no sound output opens, and writes that only to
// its log: that is looked up when a text begins.
class Sprachausgabe : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void starte();
    // Text `nummer`; begonnen(nummer) follows when it starts to sound,
    // fertig(nummer) once it has been spoken.
    void sage(int nummer, const QString& text);
    void halt();

signals:
    // The output is built; `hindernis` is empty when it can speak.
    void bereit(const QString& hindernis);
    void begonnen(int nummer);
    void fertig(int nummer);
    void gestoert(const QString& grund);

private:
    void zustandGeaendert();
    void pruefeTonausgang(int nummer);

    QTextToSpeech* ausgabe_ = nullptr;
    int nummer_ = -1;  // the text being spoken, -1 for none
    bool begonnen_ = false;
    bool speechd_ = false;
    SprachausgabeProtokoll protokoll_;
};
