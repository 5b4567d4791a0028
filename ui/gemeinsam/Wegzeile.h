#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/schreibweise/Schulterm.h"
#include "ui/gemeinsam/Formelsatz.h"

// One checked part of the pupil's own path: the part as written fractions
// (from the second part on after "="), and beside it, or below it where the
// width does not suffice, its mark as a sign and words with the note
// ("✗ falsch: Nenner addiert: der Nenner bleibt") on the verdict's colours.
// A part too wide for the width breaks before its operators, its mark then
// below it; a number in the mark too long for the width breaks anywhere.
// What it says is its accessible name, set by its owner.
namespace Rechenweg {
struct Teilurteil;
}  // namespace Rechenweg

class Wegzeile : public QWidget {
    Q_OBJECT
public:
    Wegzeile(const Rechenweg::Schulteil& teil, const Rechenweg::Teilurteil& urteil, bool erster,
             QWidget* parent = nullptr);

    // The mark as shown: sign, words and note.
    const QString& markenText() const { return markenText_; }
    // Whether the mark is a cross: wrong, not readable or not the task.
    bool gekreuzt() const { return farbe_ == Rechenweg::Urteil::Falsch; }

    // Where the part's fractions and its mark are drawn at the current width.
    QRectF formelRechteck() const;
    QRectF markenRechteck() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    struct Stueck {
        const Kasten* kasten;
        QPointF ort;  // left end on the axis
    };
    struct Plan {
        std::vector<Stueck> stuecke;
        QRectF formel;
        QRectF marke;  // the badge
        bool markeDaneben = true;
        int hoehe = 0;
    };
    Plan plane(int breite) const;

    QFont formelSchrift_;
    QFont markenSchrift_;
    Formelsatz satz_;
    Kasten ganz_;
    std::vector<Kasten> stuecke_;  // the part broken before its operators
    QString markenText_;
    Rechenweg::Urteil farbe_;
};
