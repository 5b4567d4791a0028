#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

#include "rechenweg/loesung/Loesung.h"
#include "rechenweg/sprache/Sprechtext.h"
#include "ui/gemeinsam/Formelsatz.h"

// Draws a worked solution: per step its sentence and below it the written
// row, then the result line. Sentences and a line without result wrap at the
// width set by setzeUmbruchbreite(); only a written row may be wider. Below
// the result line, where the main window's fields hold the result in another
// form, a plain line says so. Drawn in the palette's text colour on its base
// colour. To a screen reader it is the list "Rechenweg" (see RechenwegZugang)
// whose items are the lines drawn, in spoken German: the steps, the
// highlighted one selected, the result line and that plain line, or only the
// hint while covered.
class RechenwegAnsicht : public QWidget {
    Q_OBJECT
public:
    explicit RechenwegAnsicht(QWidget* parent = nullptr);

    void zeige(const Rechenweg::Loesung& loesung);

    // Shows only the sentence `hinweis` in place of the solution, also to
    // screen readers, until the next zeige().
    void verdecke(const QString& hinweis);
    bool verdeckt() const { return verdeckt_; }

    // Marks step `schritt` (an index into the solution's steps) with a
    // background, a frame and an arrow in the margin; -1 marks none. A click
    // on a step marks it, a click elsewhere marks none; the arrow keys Up
    // and Down move the mark from step to step.
    void hebeHervor(int schritt);
    int hervorgehoben() const { return hervorgehoben_; }

    // The area of a step in the view's coordinates; empty for no such step.
    QRect schrittRechteck(int schritt) const;

    // The solution last shown, also while it is covered.
    const Rechenweg::Loesung& loesung() const { return loesung_; }

    // All lines as plain text, one after the other.
    const QString& klartext() const { return klartext_; }

    // The steps as plain text, one per step, in order; none while covered.
    int schrittzahl() const { return static_cast<int>(schrittTexte_.size()); }
    QString schrittText(int schritt) const;

    // The lines drawn: the steps, then the result line and the line about the
    // main window's form, or the hint.
    int zeilenzahl() const { return schrittzahl() + 1 + (hauptfensterText_.isEmpty() ? 0 : 1); }
    QString zeilenText(int zeile) const;
    // The line in spoken German, as screen readers are told it.
    QString zeilenSprechtext(int zeile) const;
    void setzeSprechweise(Rechenweg::Sprechweise weise);
    QRect zeilenRechteck(int zeile) const;

    // Sentences wrap to fit this width (in pixels, margins included); 0 keeps
    // every sentence on one line.
    void setzeUmbruchbreite(int breite);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The solution was covered by a hint (true) or shown again (false).
    void verdecktGeaendert(bool verdeckt);
    // Another step (-1: none) is marked, by hebeHervor() or by the user.
    void hervorhebungGeaendert(int schritt);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void setzeVerdeckt(bool verdeckt);
    struct Block {
        QRectF rechteck;
        std::vector<Zug> satz;
        std::vector<Zug> zeile;
    };

    Block setzeBlock(const QString& satz, Kasten zeile, qreal& y) const;
    Kasten umbrochen(const Formelsatz& satz, const QString& text, qreal einzug) const;
    void setzeAlles();
    void zeichneMarke(QPainter& maler, const Block& block) const;
    void meldeHervorhebung();
    void spricheZeilen();

    QFont zeilenSchrift_;
    QFont satzSchrift_;
    Formelsatz zeilenSatz_;
    Formelsatz satzSatz_;
    Rechenweg::Loesung loesung_;
    QString hinweis_;  // shown in place of the solution while covered
    int umbruchbreite_ = 0;
    std::vector<Block> schritte_;
    std::vector<std::string> saetze_;
    std::vector<QString> schrittTexte_;
    std::vector<QString> sprechTexte_;
    Rechenweg::Sprechweise sprechweise_ = Rechenweg::Sprechweise::Schule;
    Block ergebnis_;
    Block hauptfenster_;
    QString hauptfensterText_;  // empty while covered and where the forms agree
    QSize inhalt_;
    int hervorgehoben_ = -1;
    bool verdeckt_ = false;
    QString klartext_;
};
