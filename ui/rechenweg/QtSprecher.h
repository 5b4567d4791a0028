#pragma once

#include "ui/rechenweg/Sprecher.h"

class QTextToSpeech;

// The system's speech output through Qt TextToSpeech, with a German voice.
class QtSprecher : public Sprecher {
    Q_OBJECT
public:
    explicit QtSprecher(QObject* parent = nullptr);

    // Why no speech output can be had at all, before one is built; empty
    // when an engine is installed.
    static QString fehlendeAusgabe();

    QString hindernis() const override { return hindernis_; }
    void sage(const QString& text) override;
    void halt() override;

private:
    void zustandGeaendert();

    QTextToSpeech* ausgabe_ = nullptr;
    QString hindernis_;
    bool spricht_ = false;
};
