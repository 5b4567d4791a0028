#include "ui/rechenweg/RechenwegRolle.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "ui/rechenweg/RechenwegAnsicht.h"

RechenwegRolle::RechenwegRolle(QWidget& oben, QWidget& mitte, RechenwegAnsicht& ansicht,
                               QWidget* parent)
    : QScrollArea(parent), oben_(oben), mitte_(mitte), ansicht_(ansicht), blatt_(new QWidget) {
    setObjectName(QStringLiteral("RechenwegRolle"));
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    oben_.setParent(blatt_);
    mitte_.setParent(blatt_);
    ansicht_.setParent(blatt_);
    // The steps scrolled under it stay hidden.
    oben_.setAutoFillBackground(true);
    oben_.raise();
    setWidget(blatt_);
    setWidgetResizable(false);
    // The view repaints what it shows as the layout changes.
    blatt_->installEventFilter(this);
    oben_.installEventFilter(this);
    mitte_.installEventFilter(this);
    for (QScrollBar* leiste : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(leiste, &QScrollBar::valueChanged, this, &RechenwegRolle::halteOben);
        // The focus frame follows the visible part.
        connect(leiste, &QScrollBar::valueChanged, &ansicht_, [this] {
            if (ansicht_.hasFocus()) ansicht_.update();
        });
    }
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* neu) { folgeFokus(neu); });
    oben_.show();
    mitte_.show();
    ansicht_.show();
    ordne();
}

void RechenwegRolle::zeigeSchritt(int schritt) {
    zeigeFlaeche(ansicht_.schrittRechteck(schritt).translated(ansicht_.pos()));
}

void RechenwegRolle::zeigeFlaeche(const QRect& flaeche) {
    if (flaeche.isEmpty()) return;
    const int kopf = obenFest_ ? obenHoehe_ : 0;
    QScrollBar& senkrecht = *verticalScrollBar();
    senkrecht.setValue(
        std::min(std::max(senkrecht.value(), flaeche.bottom() + 1 - viewport()->height()),
                 flaeche.top() - kopf));
    QScrollBar& waagrecht = *horizontalScrollBar();
    waagrecht.setValue(std::min(
        std::max(waagrecht.value(), flaeche.right() + 1 - viewport()->width()), flaeche.left()));
}

// A marked step in view stays in view as the visible area changes, e.g.
// when the picture below grows.
bool RechenwegRolle::viewportEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::Resize) {
        const int schritt = ansicht_.hervorgehoben();
        const bool imBlick =
            schritt >= 0 && zeigtSchritt(schritt, static_cast<QResizeEvent*>(ereignis)->oldSize());
        ordne();
        if (imBlick) zeigeSchritt(schritt);
    }
    return QScrollArea::viewportEvent(ereignis);
}

bool RechenwegRolle::zeigtSchritt(int schritt, QSize sicht) const {
    const QRect flaeche = ansicht_.schrittRechteck(schritt).translated(ansicht_.pos());
    const int oben = verticalScrollBar()->value() + (obenFest_ ? obenHoehe_ : 0);
    return !flaeche.isEmpty() && flaeche.top() >= oben &&
           flaeche.bottom() < verticalScrollBar()->value() + sicht.height();
}

bool RechenwegRolle::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::LayoutRequest ||
        ((objekt == &oben_ || objekt == &mitte_) &&
         (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Hide)))
        ordne();
    return QScrollArea::eventFilter(objekt, ereignis);
}

// The verdict at the visible width, the steps below it at least as wide and
// reaching at least to the bottom of the visible area.
void RechenwegRolle::ordne() {
    if (ordnet_) return;
    ordnet_ = true;
    const int breite = viewport()->width();
    ansicht_.setzeUmbruchbreite(breite);
    if (oben_.layout() != nullptr) oben_.layout()->activate();
    obenHoehe_ =
        oben_.hasHeightForWidth() ? oben_.heightForWidth(breite) : oben_.sizeHint().height();
    obenFest_ = obenHoehe_ * 3 <= viewport()->height() * 2;
    oben_.resize(breite, obenHoehe_);
    if (mitte_.layout() != nullptr) mitte_.layout()->activate();
    const int mitteHoehe =
        mitte_.hasHeightForWidth() ? mitte_.heightForWidth(breite) : mitte_.sizeHint().height();
    mitte_.setGeometry(0, obenHoehe_, breite, mitteHoehe);
    const int darueber = obenHoehe_ + mitteHoehe;
    const QSize inhalt = ansicht_.sizeHint();
    const QSize schritte(std::max(breite, inhalt.width()),
                         std::max(viewport()->height() - darueber, inhalt.height()));
    ansicht_.setGeometry(QRect(QPoint(0, darueber), schritte));
    blatt_->resize(schritte.width(), darueber + schritte.height());
    halteOben();
    ordnet_ = false;
}

// Always at the visible width's left end; at the visible top while it stays
// in place.
void RechenwegRolle::halteOben() {
    oben_.move(horizontalScrollBar()->value(), obenFest_ ? verticalScrollBar()->value() : 0);
}

// A widget of `mitte` taking the focus comes into view below `oben`.
void RechenwegRolle::folgeFokus(QWidget* neu) {
    if (neu == nullptr) return;
    if (!obenFest_ && oben_.isAncestorOf(neu)) ensureWidgetVisible(neu, 0, 0);
    if (mitte_.isAncestorOf(neu)) zeigeFlaeche(QRect(neu->mapTo(blatt_, QPoint()), neu->size()));
}
