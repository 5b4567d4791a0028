#pragma once

#include <QObject>
#include <chrono>
#include <memory>
#include <vector>

#include "rechenweg/sprache/Vorlesetext.h"

class QTimer;
class Sprecher;

// Reads pieces of text out one after the other. The system's speech output
// is built on the first reading, not before. A piece that does not start to
// sound within the start time stops the reading for good: there is no
// sound output.
class Vorleser : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds Startzeit{5000};

    explicit Vorleser(QObject* parent = nullptr);

    // Replaces the system's speech output, e.g. by one that records.
    void setzeSprecher(std::unique_ptr<Sprecher> sprecher);
    void setzeStartzeit(std::chrono::milliseconds zeit);

    // Empty while it can read; else why not, as a German sentence.
    QString hindernis() const;

    void lies(std::vector<Rechenweg::Vorlesezeile> zeilen);
    void halt();
    bool liest() const { return liest_; }

signals:
    // A piece begins; its step is the one to show (-1: none).
    void zeileBegonnen(int schritt);
    // Everything was read, or it was stopped.
    void beendet();
    void hindernisGeaendert();
    // The reading broke off because of `hindernis()`.
    void gescheitert();

private:
    void weiter();
    void sprecherGestoert();
    void bleibtStumm();
    void scheitere();

    Sprecher* sprecher_ = nullptr;
    QTimer* startuhr_;
    // Set when a piece never started to sound.
    QString stumm_;
    std::vector<Rechenweg::Vorlesezeile> zeilen_;
    std::size_t naechste_ = 0;
    bool liest_ = false;
};
