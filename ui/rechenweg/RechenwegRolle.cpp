/*
 * Puts the verdict widget and the view of the steps on one sheet in a scroll area, so that both
 * scroll together. Their places and the sheet's size are computed only in ordne(), which runs at
 * construction and again when the viewport, a layout or the verdict's visibility changes.
 * zeigeSchritt() scrolls by the positions ordne() last set.
 */
#include "ui/rechenweg/RechenwegRolle.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <algorithm>

#include "ui/rechenweg/RechenwegAnsicht.h"

RechenwegRolle::RechenwegRolle(QWidget& oben, RechenwegAnsicht& ansicht, QWidget* parent)
    : QScrollArea(parent), oben_(oben), ansicht_(ansicht), blatt_(new QWidget) {
    setObjectName(QStringLiteral("RechenwegRolle"));
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // A new parent hides a widget, hence the show() calls below; the sheet now owns both.
    oben_.setParent(blatt_);
    ansicht_.setParent(blatt_);
    setWidget(blatt_);
    setWidgetResizable(false);
    // The view repaints what it shows as the layout changes.
    blatt_->installEventFilter(this);
    oben_.installEventFilter(this);
    // The focus frame follows the visible part.
    for (QScrollBar* leiste : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(leiste, &QScrollBar::valueChanged, &ansicht_, [this] {
            if (ansicht_.hasFocus()) ansicht_.update();
        });
    }
    oben_.show();
    ansicht_.show();
    ordne();
}

void RechenwegRolle::zeigeSchritt(int schritt) {
    // Scrolling needs sheet coordinates, hence the shift by the view's position. No such step (-1)
    // gives an empty area and leaves the scroll position alone.
    const QRect flaeche = ansicht_.schrittRechteck(schritt).translated(ansicht_.pos());
    if (flaeche.isEmpty()) return;
    ensureVisible(flaeche.center().x(), flaeche.center().y(),
                  std::min(flaeche.width(), viewport()->width()) / 2, flaeche.height() / 2);
    // A step wider than the viewport shows its start: 800 wide from 0 in a viewport of 500, the
    // first call scrolls to about 150, this one back to 0.
    ensureVisible(flaeche.left(), flaeche.center().y(), 0, flaeche.height() / 2);
}

bool RechenwegRolle::viewportEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::Resize) ordne();
    return QScrollArea::viewportEvent(ereignis);
}

bool RechenwegRolle::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::LayoutRequest ||
        (objekt == &oben_ &&
         (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Hide)))
        ordne();
    return QScrollArea::eventFilter(objekt, ereignis);
}

// The verdict at the visible width, the steps below it at least as wide and
// reaching at least to the bottom of the visible area.
void RechenwegRolle::ordne() {
    // Resizing below can send events that lead back here; the flag drops such nested calls.
    if (ordnet_) return;
    ordnet_ = true;
    const int breite = viewport()->width();
    ansicht_.setzeUmbruchbreite(breite);
    if (oben_.layout() != nullptr) oben_.layout()->activate();
    const int hoehe =
        oben_.hasHeightForWidth() ? oben_.heightForWidth(breite) : oben_.sizeHint().height();
    oben_.setGeometry(0, 0, breite, hoehe);
    const QSize inhalt = ansicht_.sizeHint();
    // With a viewport of 500 x 400, a verdict 80 high and a hint of 620 x 200, the view gets 620 x
    // 320 and the sheet 620 x 400.
    const QSize schritte(std::max(breite, inhalt.width()),
                         std::max(viewport()->height() - hoehe, inhalt.height()));
    ansicht_.setGeometry(QRect(QPoint(0, hoehe), schritte));
    blatt_->resize(schritte.width(), hoehe + schritte.height());
    ordnet_ = false;
}
