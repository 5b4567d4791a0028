#pragma once

#include <QColor>

// The colour `anteilB` of the way from a to b (0: a, 1: b).
QColor gemischt(const QColor& a, const QColor& b, qreal anteilB);
