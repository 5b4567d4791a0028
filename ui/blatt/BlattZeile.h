#pragma once

#include <QFrame>
#include <optional>
#include <vector>

#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Loesung.h"

class Antwortfelder;
class Formelzeile;
class QLabel;
class Zahlenfeld;

// One row of the sheet: its number with the instruction the worksheet gives
// ("Kürze:"), below it the task as written in the exercise book, "=", the
// pupil's answer fields stacked as a (mixed) fraction, and the verdict as a
// sign with its first words ("✓ Richtig"); the whole verdict is its tooltip
// and, for screen readers, its description.
class BlattZeile : public QFrame {
    Q_OBJECT
public:
    explicit BlattZeile(const Rechenweg::Loesung& loesung, QWidget* parent = nullptr);

    void setzeNummer(int nummer);
    int nummer() const { return nummer_; }

    // Fills the fields without reporting a change.
    void setzeAntwort(const Rechenweg::Antwort& antwort);
    Rechenweg::Antwort antwort() const;

    // A row whose task has no result shows "Nicht prüfbar" with why also
    // without a verdict of its own.
    void setzeBewertung(const std::optional<Rechenweg::Bewertung>& bewertung);
    // Checked without an answer.
    void zeigeOhneAntwort();

    // The selected row stands out in the palette's highlight colour.
    void setzeGewaehlt(bool gewaehlt);

    const std::vector<Zahlenfeld*>& felder() const;
    // The field a pupil fills first: the numerator; the whole number before
    // it is optional.
    Zahlenfeld* ersteEingabe() const;
    QLabel& urteil() const { return *urteil_; }

signals:
    // The pupil changed a field.
    void antwortGeaendert();
    // A field took the focus, or the row was clicked.
    void gewaehlt();
    // Enter in one of the fields.
    void weiter();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueAntwortfelder(const Rechenweg::Loesung& loesung);
    void benenne();

    int nummer_ = 0;
    QLabel* nummerText_;
    QLabel* anweisung_;
    Formelzeile* aufgabe_;
    Antwortfelder* felder_ = nullptr;
    QLabel* urteil_;
    QString aufgabentext_;
    QString urteilsworte_;  // "Richtig", "nicht geprüft", …
    // "Nicht prüfbar" with why, for a task without a result.
    std::optional<Rechenweg::Bewertung> ohneErgebnis_;
};
