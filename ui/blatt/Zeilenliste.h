#pragma once

#include <QScrollArea>
#include <vector>

#include "blatt/Aufgabenblatt.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Loesung.h"

class BlattZeile;
class QLabel;
class QVBoxLayout;

// The rows of the sheet, one under the other, scrolling. Enter in a row goes
// on to the numerator of the next. One row is selected: the one whose field has or
// last had the focus, or that was clicked.
class Zeilenliste : public QScrollArea {
    Q_OBJECT
public:
    explicit Zeilenliste(QWidget* parent = nullptr);

    // Builds every row anew from the sheet and the solutions of its tasks,
    // one for each row; no row is selected afterwards.
    void zeige(const Blatt::Aufgabenblatt& blatt, const std::vector<Rechenweg::Loesung>& loesungen);
    // The new row is selected, without the focus.
    void haengeAn(const Blatt::Aufgabenzeile& zeile, const Rechenweg::Loesung& loesung);
    void entferne(int index);
    void verschiebe(int von, int nach);
    // The verdicts of the sheet's rows as they stand now, after a check: a
    // row without an answer says so.
    void zeigeBewertungen(const Blatt::Aufgabenblatt& blatt);

    // The answer fields of all rows, row by row, for the window's Tab order.
    std::vector<QWidget*> felder() const;
    // What the pupil typed in the row's fields.
    Rechenweg::Antwort antwort(int index) const;
    // The row shows no verdict of its own any longer.
    void vergissBewertung(int index);
    // The height of the list with room for `zeilen` checked rows and the
    // scroll bar below them.
    int hoeheFuer(int zeilen) const;

    int anzahl() const { return static_cast<int>(zeilen_.size()); }
    BlattZeile& zeile(int index) const { return *zeilen_.at(static_cast<std::size_t>(index)); }
    // -1 while none is.
    int gewaehlt() const { return gewaehlt_; }
    // Selects the row, gives its numerator field the focus and scrolls it
    // into view.
    void waehle(int index);
    // No row is selected any longer; the fields keep the focus they have.
    void waehleKeine();

signals:
    // Another row (-1: none) is selected.
    void gewaehltGeaendert(int index);
    void antwortGeaendert(int index);
    // Enter in the last row.
    void amEnde();

private:
    void nimmAuf(BlattZeile* zeile, int index);
    void markiere(int index);
    void nummeriere();
    int indexVon(const BlattZeile* zeile) const;

    QWidget* blatt_;
    QVBoxLayout* anordnung_;
    QLabel* leer_;
    std::vector<BlattZeile*> zeilen_;
    int gewaehlt_ = -1;
};
