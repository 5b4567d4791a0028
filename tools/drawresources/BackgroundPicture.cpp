#include "BackgroundPicture.h"

#include <QPainter>
#include <QRect>
#include <QTransform>

#include <array>

namespace {

constexpr QSize kSize(690, 441);
constexpr QRgb kField = qRgb(217, 217, 217);
constexpr QRgb kWatermark = qRgb(200, 200, 200);

// Inclusive pixel boxes of the small, the middle and the large copy.
constexpr std::array<QRect, 3> kCopies = {
    QRect(QPoint(191, 26), QPoint(675, 118)),
    QRect(QPoint(15, 144), QPoint(597, 254)),
    QRect(QPoint(39, 288), QPoint(669, 408)),
};

QImage renderCopy(const QPainterPath& exercise, const QRectF& target) {
    const QRectF source = exercise.boundingRect();
    QTransform fit;
    fit.translate(target.left(), target.top());
    fit.scale(target.width() / source.width(), target.height() / source.height());
    fit.translate(-source.left(), -source.top());

    QImage mask(kSize, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(fit.map(exercise), Qt::black);
    return mask;
}

QRect inkBox(const QImage& mask) {
    QRect box;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    return box;
}

// Without antialiasing a pixel is inked when its centre lies inside the
// outline, so the ink rarely reaches the edges of the box the outline is
// scaled to. Widen that box edge by edge until the ink fills the wanted one.
QImage fitCopy(const QPainterPath& exercise, const QRect& wanted) {
    QRectF target(wanted.left(), wanted.top(), wanted.width(), wanted.height());
    for (int attempt = 0; attempt < 64; ++attempt) {
        QImage mask = renderCopy(exercise, target);
        const QRect ink = inkBox(mask);
        if (ink == wanted) return mask;
        const qreal step = 0.25;
        target.setLeft(target.left() + step * (wanted.left() - ink.left()));
        target.setTop(target.top() + step * (wanted.top() - ink.top()));
        target.setRight(target.right() + step * (wanted.right() - ink.right()));
        target.setBottom(target.bottom() + step * (wanted.bottom() - ink.bottom()));
    }
    return {};
}

}  // namespace

QImage drawBackgroundPicture(const QPainterPath& exercise) {
    QImage picture(kSize, QImage::Format_RGB888);
    picture.fill(QColor::fromRgb(kField));
    for (const QRect& box : kCopies) {
        const QImage mask = fitCopy(exercise, box);
        if (mask.isNull()) return {};
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (mask.pixel(x, y) != qRgb(255, 255, 255)) picture.setPixel(x, y, kWatermark);
    }
    // One bit a pixel: the main window reads the picture at every start.
    return picture.convertToFormat(QImage::Format_Mono, {kField, kWatermark}, Qt::ThresholdDither);
}
