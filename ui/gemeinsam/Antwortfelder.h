#pragma once

#include <QWidget>
#include <vector>

#include "rechenweg/bewertung/Bewertung.h"

class QGridLayout;
class QLabel;
class Zahlenfeld;

// The pupil's answer to a panel's task, stacked as a (mixed) fraction: the
// fields of antwortfelder(panel), the whole number left of the numerator
// over the bar over the denominator; the expand panel asks only for the
// numerator over its given denominator, a label below the bar. An answer
// in words and signs is one line without a bar: the "Zeichen" of a
// comparison a small field, the "Größe" and the "Reihenfolge" as wide as
// the fields of a mixed number.
class Antwortfelder : public QWidget {
    Q_OBJECT
public:
    Antwortfelder(int feldbreite, QWidget* parent = nullptr);

    // The fields of the panel, in place of those there were. Where the old
    // fields had the keyboard focus is the caller's to look at before.
    void baue(Rechenweg::Panel panel);

    // Each field's name for screen readers is `vorsatz` and the field's
    // name ("Zähler"), also for fields built later.
    void benenne(const QString& vorsatz);

    // Fills the fields without reporting a change; fields beyond the answer
    // are emptied.
    void setzeAntwort(const Rechenweg::Antwort& antwort);
    Rechenweg::Antwort antwort() const;
    // Empties every field as the pupil could undo it.
    void leere();

    const std::vector<Zahlenfeld*>& felder() const { return felder_; }
    // The field a pupil fills first: the numerator; the whole number before
    // it is optional.
    Zahlenfeld* ersteEingabe() const;
    // The expand panel's given denominator, else none.
    QLabel* nenner() const { return nenner_; }

signals:
    // Enter in one of the fields.
    void bestaetigt();
    // The pupil changed a field.
    void bearbeitet();

private:
    int feldbreite_;
    QGridLayout* gitter_;
    QString vorsatz_;
    std::vector<Zahlenfeld*> felder_;
    std::vector<QString> feldnamen_;
    std::vector<QWidget*> bruchteile_;  // the bar and the given denominator
    QLabel* nenner_ = nullptr;
};
