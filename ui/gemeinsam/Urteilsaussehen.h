#pragma once

#include <QColor>
#include <QString>

class QWidget;

#include "rechenweg/bewertung/Bewertung.h"

// How a verdict is shown: its background, its text colour, and a sign before
// its words, so that it never rests on its colour alone.
struct Urteilsaussehen {
    QColor grund;
    QColor schrift;
    QString zeichen;  // "✓", "≈", "✗", or empty
};

Urteilsaussehen urteilsaussehen(Rechenweg::Urteil urteil);

// Gives the widget the verdict's background and text colour, filled in.
void faerbeNachUrteil(QWidget& feld, Rechenweg::Urteil urteil);
