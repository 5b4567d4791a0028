#pragma once

#include <QToolButton>

class QAction;
class Vorleser;
class Vorleseart;

// "Vorlesen" (F3): starts reading, and while reading reads "Anhalten" and
// stops it. Its menu chooses how fractions are read. Without a speech
// output it is disabled and its tooltip says why; when a reading breaks
// off, the reason also shows beside it for a while.
class Vorleseknopf : public QToolButton {
    Q_OBJECT
public:
    Vorleseknopf(Vorleser& vorleser, Vorleseart& art, QWidget* parent = nullptr);

    // Starts reading, or stops it: the button's click and F3.
    void betaetige();

signals:
    // Pressed while nothing is read.
    void vorlesenGewuenscht();

private:
    void richteMenueEin();
    void aktualisiere();
    void meldeAbbruch();

    Vorleser& vorleser_;
    Vorleseart& art_;
};
