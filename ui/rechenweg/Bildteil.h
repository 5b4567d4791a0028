#pragma once

#include <QWidget>
#include <vector>

#include "rechenweg/bild/Bild.h"

class BildAnsicht;
class QCheckBox;
class QComboBox;
class QScrollArea;

// The picture part of the Rechenweg window: "Bilder zeigen" and the shape
// ("Balken", "Kreis", "Zahlenstrahl"), both remembered, and below them the
// picture, scrolling when it is higher than its room.
class Bildteil : public QWidget {
    Q_OBJECT
public:
    explicit Bildteil(QWidget* parent = nullptr);

    bool bilderAn() const;
    Rechenweg::Bildform form() const;

    void zeige(const Rechenweg::Bild& bild);
    BildAnsicht& ansicht() { return *bild_; }

    // The check box and the shape chooser, in the Tab order.
    std::vector<QWidget*> einstellungen() const;

signals:
    // The picture was switched on or off, or another shape was chosen.
    void einstellungGeaendert();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void passeHoeheAn();

    QCheckBox* zeigen_;
    QComboBox* form_;
    QScrollArea* rolle_;
    BildAnsicht* bild_;
};
