#pragma once

#include <QImage>
#include <QPainterPath>

// The main window's background: a flat field with three copies of `exercise`
// as a watermark, two colours only, in a picture of one bit a pixel. Returns a null image when a
// copy cannot be fitted to its box to the pixel.
QImage drawBackgroundPicture(const QPainterPath& exercise);
