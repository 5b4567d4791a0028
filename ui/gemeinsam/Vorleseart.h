#pragma once

#include <QObject>
#include <optional>

#include "rechenweg/Sprechtext.h"

// How the program reads fractions out, for its "Vorlesen" button and for
// what screen readers are told; remembered in the settings, read there on
// first use.
class Vorleseart : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Rechenweg::Sprechweise weise() const;
    void setze(Rechenweg::Sprechweise weise);

signals:
    void geaendert(Rechenweg::Sprechweise weise);

private:
    mutable std::optional<Rechenweg::Sprechweise> weise_;
};
