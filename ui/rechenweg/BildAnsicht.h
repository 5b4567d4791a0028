#pragma once

#include <QWidget>

#include "rechenweg/bild/Bild.h"
#include "rechenweg/sprache/Sprechtext.h"

// The picture of a step, drawn by Bildmaler in the palette's colours and as
// high as it needs at the width it is given. To a screen reader it is a
// graphic whose name is what the picture shows in spoken German, with its
// note.
class BildAnsicht : public QWidget {
    Q_OBJECT
public:
    explicit BildAnsicht(QWidget* parent = nullptr);

    void zeige(const Rechenweg::Bild& bild);
    const Rechenweg::Bild& bild() const { return bild_; }
    void setzeSprechweise(Rechenweg::Sprechweise weise);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void benenne();

    Rechenweg::Bild bild_;
    Rechenweg::Sprechweise sprechweise_ = Rechenweg::Sprechweise::Schule;
};
