#pragma once

#include <QObject>
#include <QString>

class QTextToSpeech;

// Qt TextToSpeech with a German voice, run in a thread of its own: the
// speech-dispatcher engine connects, and may start its server, inside
// calls that can take seconds or not return at all.
class Sprachausgabe : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void starte();
    // Text `nummer`; fertig(nummer) follows once it has been spoken.
    void sage(int nummer, const QString& text);
    void halt();

signals:
    // The output is built; `hindernis` is empty when it can speak.
    void bereit(const QString& hindernis);
    void fertig(int nummer);
    void gestoert(const QString& grund);

private:
    void zustandGeaendert();

    QTextToSpeech* ausgabe_ = nullptr;
    int nummer_ = -1;  // the text being spoken, -1 for none
    bool begonnen_ = false;
};
