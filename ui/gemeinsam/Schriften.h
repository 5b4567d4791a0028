#pragma once

#include <QFont>

// The window's fonts by their design names, each falling back to the
// metric-compatible Liberation face where the named one is missing.
// Sizes are em heights in pixels.
namespace Schrift {
QFont sansSerif(int pixel, bool fett = false);  // MS Sans Serif
QFont arial(int pixel);
QFont courierNew(int pixel);
}  // namespace Schrift
