#pragma once

#include <QFont>
#include <QWidget>

#include "rechenweg/loesung/Element.h"
#include "ui/gemeinsam/Formelsatz.h"

// One written row, a task of the sheet, drawn as the Rechenweg draws its
// rows: fractions stacked over their bars, in the palette's text colour.
class Formelzeile : public QWidget {
    Q_OBJECT
public:
    explicit Formelzeile(QWidget* parent = nullptr);

    void zeige(const Rechenweg::Zeile& zeile);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QFont schrift_;
    Formelsatz satz_;
    Kasten kasten_;
};
