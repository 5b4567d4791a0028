#pragma once

#include <QLabel>

// An operator glyph ("=", "+", "-", "·", ":") whose ink is centred in the
// label, whatever the font's ascent and side bearings, so the sign sits at
// the height of the fraction bars beside it. It takes no mouse input.
class ZeichenLabel : public QLabel {
    Q_OBJECT
public:
    explicit ZeichenLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
