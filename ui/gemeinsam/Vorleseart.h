#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string_view>

#include "rechenweg/sprache/Sprechtext.h"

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

// One of the program's sentences in spoken German, as screen readers get it.
QString gesprochen(std::string_view satz, Rechenweg::Sprechweise weise);
QString gesprochen(const QString& satz, Rechenweg::Sprechweise weise);
