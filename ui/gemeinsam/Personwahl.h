#pragma once

#include <QString>
#include <QStringList>
#include <QToolButton>
#include <functional>

// The button "Es übt: Anna" in the windows where answers are checked: it
// names the person the answers are recorded for, and one click opens the
// menu of the persons known, then "(ohne Namen)", the empty name, for
// practising without a name, and "Andere Person…", which asks for a new
// name ("Wer übt?").
class Personwahl : public QToolButton {
    Q_OBJECT
public:
    // `personen` gives the menu's names each time it opens.
    Personwahl(std::function<QStringList()> personen, QWidget* eltern);

    void zeige(const QString& person);
    const QString& person() const { return person_; }
    // The person as the windows name it: "(ohne Namen)" for the empty name.
    static QString anzeige(const QString& person);

signals:
    // A person was chosen in the menu or named in "Wer übt?".
    void gewaehlt(const QString& person);

private:
    void fuelleMenue();
    void frageNachName();

    std::function<QStringList()> personen_;
    QString person_;
};
