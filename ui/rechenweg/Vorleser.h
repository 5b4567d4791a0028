#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "rechenweg/Vorlesetext.h"

class Sprecher;

// Reads pieces of text out one after the other. The system's speech output
// is built on the first reading, not before.
class Vorleser : public QObject {
    Q_OBJECT
public:
    explicit Vorleser(QObject* parent = nullptr);

    // Replaces the system's speech output, e.g. by one that records.
    void setzeSprecher(std::unique_ptr<Sprecher> sprecher);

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

private:
    void weiter();
    void sprecherGestoert();

    Sprecher* sprecher_ = nullptr;
    std::vector<Rechenweg::Vorlesezeile> zeilen_;
    std::size_t naechste_ = 0;
    bool liest_ = false;
};
