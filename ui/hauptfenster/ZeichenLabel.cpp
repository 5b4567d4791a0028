#include "ui/hauptfenster/ZeichenLabel.h"

#include <QPainter>
#include <QPainterPath>

ZeichenLabel::ZeichenLabel(QWidget* parent) : QLabel(parent) {
    // Some glyphs lie over the buttons beside them; clicks must reach those.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ZeichenLabel::paintEvent(QPaintEvent*) {
    // The outline's bounds are the ink; font metrics only know the glyph box.
    QPainterPath umriss;
    umriss.addText(0, 0, font(), text());
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRectF(rect()).center() - umriss.boundingRect().center(), text());
}
