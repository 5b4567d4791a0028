#pragma once

#include <QFont>
#include <QPalette>
#include <initializer_list>

#include "ui/gemeinsam/Eingabezeile.h"

// A field for one number. Without the focus it shows its whole text from the
// first character: a text wider than the field is drawn in a smaller font,
// down to a legible minimum, inside a frame that shows in any palette. With
// the focus it edits and scrolls as usual, framed by the style.
// A stale field, whose text no longer belongs to its panel's inputs, is drawn
// greyed out and described as "veraltet" to screen readers; a fresh one by
// what setzeBeschreibung() gave.
class Zahlenfeld : public Eingabezeile {
    Q_OBJECT
public:
    static constexpr int MindestPixel = 7;

    explicit Zahlenfeld(QWidget* parent = nullptr);

    // The font the text is drawn in now.
    [[nodiscard]] QFont zeichenSchrift() const;
    // Where the text is drawn, in the field's coordinates.
    [[nodiscard]] QRect textRechteck() const;

    void setVeraltet(bool veraltet);
    [[nodiscard]] bool istVeraltet() const { return veraltet_; }
    void setzeBeschreibung(const QString& beschreibung);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] bool passt(const QFont& schrift) const;
    void zeichneZuBreitenText();
    void zeichneRahmen();

    bool veraltet_ = false;
    QString beschreibung_;
    QPalette frischeFarben_;
};

void setzeVeraltet(std::initializer_list<Zahlenfeld*> felder, bool veraltet);
