#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Aufgabe.h"
#include "rechenweg/loesung/Loesung.h"

class Ergebnisanzeige;
class QGroupBox;
class QLineEdit;

namespace Ui {
class WeitereAufgabenFenster;
}

// The window "Weitere Aufgaben": one group per further kind of task
// ("Vergleichen", "Ordnen", "Bruchteil einer Größe", "Das Ganze bestimmen",
// "Anteil bestimmen"), fractions stacked over their bars as in the main
// window. Every keystroke solves the group's task again and shows its
// exact result, or in red why there is none. It is not modal, belongs to
// the main window and opens where it stood last, else beside the main
// window. "Aufs Blatt" (Ctrl+Shift+B) asks for the task of the group typed
// in last to go on the sheet, F2 for the Rechenweg; Escape closes it.
class WeitereAufgabenFenster : public QWidget {
    Q_OBJECT
public:
    WeitereAufgabenFenster(QWidget* hauptfenster, MeinParserXY_Math::TermEngine& engine);
    ~WeitereAufgabenFenster() override;

    // Shows the window, or raises it, with the keyboard in it.
    void oeffne();

    // The kind's task from its fields as they stand now.
    Rechenweg::Aufgabe aufgabe(Rechenweg::Panel panel) const;
    // The kind's fields in the order of its task's fields.
    std::vector<QLineEdit*> eingaben(Rechenweg::Panel panel) const;
    // The kind whose field `feld` is, none for any other widget.
    std::optional<Rechenweg::Panel> panelVon(const QWidget* feld) const;

    QGroupBox& gruppe(Rechenweg::Panel panel) const;
    Ergebnisanzeige& ergebnis(Rechenweg::Panel panel) const;
    // The sign between the two fractions of "Vergleichen".
    Ergebnisanzeige& vergleichszeichen() const;

signals:
    // A field of the kind changed and its result is shown anew.
    void geaendert(Rechenweg::Panel panel);
    void aufgabeAufsBlatt();
    void rechenwegVerlangt();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void richteEin();
    void richteTastenEin();
    void berechne(Rechenweg::Panel panel);
    void stelleHin();
    void merkeOrt();

    std::unique_ptr<Ui::WeitereAufgabenFenster> ui_;
    QWidget& hauptfenster_;
    MeinParserXY_Math::TermEngine& engine_;
    bool hingestellt_ = false;
};
