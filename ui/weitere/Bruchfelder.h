#pragma once

#include <QWidget>
#include <vector>

class QFrame;
class Zahlenfeld;

// The fields of one (mixed) fraction as the main window stacks them: the
// numerator over a bar over the denominator, with the whole number in a
// larger font on their left unless it is left out.
class Bruchfelder : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool mitGanzerZahl READ mitGanzerZahl WRITE setMitGanzerZahl)
public:
    explicit Bruchfelder(QWidget* parent = nullptr);

    bool mitGanzerZahl() const { return ganz_ != nullptr; }
    void setMitGanzerZahl(bool mit);

    // Each field's name for screen readers is `vorsatz` and the field's name
    // ("ganze Zahl", "Zähler", "Nenner").
    void benenne(const QString& vorsatz);
    // Fills the fields: whole number (when there is one), numerator,
    // denominator.
    void setzeTexte(const QString& ganz, const QString& zaehler, const QString& nenner);

    // In the order of the task's fields: whole number (when there is one),
    // numerator, denominator.
    std::vector<Zahlenfeld*> felder() const;

private:
    void ordne();

    Zahlenfeld* ganz_;
    Zahlenfeld* zaehler_;
    Zahlenfeld* nenner_;
    QFrame* strich_;
};
