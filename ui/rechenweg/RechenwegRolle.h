#pragma once

#include <QScrollArea>

class RechenwegAnsicht;

// The scrolling part of the Rechenweg window: on one sheet the part `oben`
// (the verdict and the option below the answer) and under it the steps.
// Both are laid out at the width of the visible area, so the verdict and the
// sentences wrap there; only a written row wider than that makes the sheet
// wider and scrolls sideways. The steps take the keyboard focus, not the
// scroll area.
class RechenwegRolle : public QScrollArea {
    Q_OBJECT
public:
    RechenwegRolle(QWidget& oben, RechenwegAnsicht& ansicht, QWidget* parent = nullptr);

    // Scrolls so that the step's area is in view, its left end (with the
    // mark) first.
    void zeigeSchritt(int schritt);

    // Lays the sheet out again at once, e.g. after the verdict changed.
    void ordne();

protected:
    bool viewportEvent(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget& oben_;
    RechenwegAnsicht& ansicht_;
    QWidget* blatt_;
    bool ordnet_ = false;
};
