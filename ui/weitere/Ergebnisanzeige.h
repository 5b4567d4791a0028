#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include "rechenweg/loesung/Element.h"
#include "ui/gemeinsam/Formelsatz.h"

// The live result of a task: its row set as the exercise book writes it
// (fractions stacked over their bars) in the palette's text colour, or,
// without a result, the reason in red, wrapped. What does not fit in the
// font asked for is drawn smaller, down to a legible minimum.
class Ergebnisanzeige : public QWidget {
    Q_OBJECT
public:
    static constexpr int MindestPixel = 7;

    explicit Ergebnisanzeige(QWidget* parent = nullptr);

    void setzeSchriftpixel(int pixel);
    void zeige(const Rechenweg::Zeile& zeile);
    void zeigeGrund(const QString& grund);

    bool zeigtGrund() const { return grund_; }
    // What is shown, as plain text.
    QString text() const { return text_; }
    // The font it is drawn in now, and where its ink goes.
    QFont zeichenSchrift() const;
    QRectF gezeichnet() const;
    // The colour of a reason in the window's palette.
    QColor grundfarbe() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QRect flaeche() const;
    Kasten gesetzt(const QFont& schrift) const;
    bool passt(const QFont& schrift) const;

    int pixel_ = 20;
    bool grund_ = false;
    QString text_;
    Rechenweg::Zeile zeile_;
};
