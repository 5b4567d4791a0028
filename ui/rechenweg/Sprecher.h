#pragma once

#include <QObject>
#include <QString>

// A voice that speaks one text at a time.
class Sprecher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Why a text asked for could not be heard.
    static inline const QString KeinTonausgang =
        QStringLiteral("Vorlesen geht nicht: Es ist kein Tonausgang da.");

    // Empty while it can speak; else why not, as a German sentence.
    virtual QString hindernis() const = 0;

    // Speaks the text: begonnen() follows when it starts to sound, fertig()
    // when it has been spoken.
    virtual void sage(const QString& text) = 0;
    // Stops at once; no fertig() follows for the text cut off.
    virtual void halt() = 0;

signals:
    void begonnen();
    void fertig();
    void hindernisGeaendert();
};
