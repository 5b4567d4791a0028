#include "ui/hauptfenster/ZeichenLabel.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {

// The outline's bounds are the ink; font metrics only know the glyph box.
// Outlines are slow to make, and the main window's eight "=" share one.
QRectF tinte(const QFont& schrift, const QString& text) {
    static QHash<QString, QRectF> gemerkt;
    const QString schluessel = schrift.key() + QLatin1Char('\n') + text;
    if (const auto bekannt = gemerkt.constFind(schluessel); bekannt != gemerkt.constEnd())
        return *bekannt;
    QPainterPath umriss;
    umriss.addText(0, 0, schrift, text);
    return *gemerkt.insert(schluessel, umriss.boundingRect());
}

}  // namespace

ZeichenLabel::ZeichenLabel(QWidget* parent) : QLabel(parent) {
    // Some glyphs lie over the buttons beside them; clicks must reach those.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ZeichenLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRectF(rect()).center() - tinte(font(), text()).center(), text());
}
