#pragma once

#include <QScrollArea>

class RechenwegAnsicht;

// The scrolling part of the Rechenweg window: on one sheet the part `oben`
// (the verdict and the option below the answer), under it the part `mitte`
// (the pupil's own lines) and then the steps. All are laid out at the width
// of the visible area, so the verdict and the sentences wrap there; only a
// written row wider than that makes the sheet wider and scrolls sideways.
// `mitte` scrolls with the steps. `oben` stays at the top of the visible area
// while the steps scroll under it, as long as it leaves the steps a third of
// the visible height; a higher one (a long verdict in a small window) scrolls
// with them and comes into view when it takes the keyboard focus. The steps
// take the keyboard focus, not the scroll area.
class RechenwegRolle : public QScrollArea {
    Q_OBJECT
public:
    RechenwegRolle(QWidget& oben, QWidget& mitte, RechenwegAnsicht& ansicht,
                   QWidget* parent = nullptr);

    // Scrolls so that the step's area is in view below `oben`, its left end
    // (with the mark) first.
    void zeigeSchritt(int schritt);
    // The same for an area of the sheet.
    void zeigeFlaeche(const QRect& flaeche);

    // Lays the sheet out again at once, e.g. after the verdict changed.
    void ordne();

    // Whether `oben` stays in place while the steps scroll.
    bool obenFest() const { return obenFest_; }

protected:
    bool viewportEvent(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Whether the step lies whole in the steps' part of a visible area of
    // that size.
    bool zeigtSchritt(int schritt, QSize sicht) const;
    void halteOben();
    void folgeFokus(QWidget* neu);

    QWidget& oben_;
    QWidget& mitte_;
    RechenwegAnsicht& ansicht_;
    QWidget* blatt_;
    int obenHoehe_ = 0;
    bool obenFest_ = false;
    bool ordnet_ = false;
};
