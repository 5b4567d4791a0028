#pragma once

#include <QString>

#include "ui/rechenweg/Sprecher.h"

class QThread;
class QTimer;
class Sprachausgabe;

// The system's speech output (Sprachausgabe in a thread of its own). The
// window never waits for it: a text asked for before it is ready is spoken
// once it is, and an output that does not get ready within a few seconds
// counts as missing.
class QtSprecher : public Sprecher {
    Q_OBJECT
public:
    explicit QtSprecher(QObject* parent = nullptr);
    ~QtSprecher() override;

    // Why no speech output can be had at all, before one is built; empty
    // when an engine is installed.
    static QString fehlendeAusgabe();

    QString hindernis() const override { return hindernis_; }
    void sage(const QString& text) override;
    void halt() override;

private:
    void bereit(const QString& hindernis);
    void gestoert(const QString& grund);

    QThread* faden_ = nullptr;
    Sprachausgabe* ausgabe_ = nullptr;
    QTimer* wartezeit_ = nullptr;
    QString hindernis_;
    bool bereit_ = false;
    QString ausstehend_;
    // The number of the text asked for last; a finish of an earlier one,
    // arriving after a stop, is ignored.
    int nummer_ = 0;
    bool spricht_ = false;
};
